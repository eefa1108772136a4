// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToneMatch.h"

#include "RiffWave.h"

#include <algorithm>
#include <optional>

namespace sonaveld::harness {

std::vector<qint16> toneAsPlayed(QByteArrayView wave)
{
    const std::optional<RiffWave> parsed = RiffWave::read(wave);
    if (!parsed || parsed->channels() != 1 || parsed->bitsPerSample() != 8)
        return {};
    const QByteArrayView bytes = parsed->samples();
    std::vector<qint16> samples(static_cast<size_t>(bytes.size()));
    for (qsizetype i = 0; i < bytes.size(); ++i)
        samples[size_t(i)] = qint16((int(quint8(bytes[i])) - 128) * 256);
    return samples;
}

qint64 loopRun(const std::vector<qint16>& recorded, qint64 at, const std::vector<qint16>& tone)
{
    if (tone.empty() || at < 0)
        return 0;
    const qint64 size = qint64(recorded.size());
    const qint64 period = qint64(tone.size());
    qint64 k = 0;
    while (at + k < size && recorded[size_t(at + k)] == tone[size_t(k % period)])
        ++k;
    return k;
}

qint64 findLoopStart(const std::vector<qint16>& recorded, qint64 from, qint64 to,
                     const std::vector<qint16>& tone, qint64 minRun)
{
    for (qint64 at = std::max<qint64>(from, 0); at <= to && at < qint64(recorded.size()); ++at) {
        if (loopRun(recorded, at, tone) >= minRun)
            return at;
    }
    return -1;
}

qint64 firstSound(const std::vector<qint16>& recorded, qint64 from)
{
    for (qint64 at = std::max<qint64>(from, 0); at < qint64(recorded.size()); ++at) {
        if (recorded[size_t(at)] != 0)
            return at;
    }
    return -1;
}

} // namespace sonaveld::harness
