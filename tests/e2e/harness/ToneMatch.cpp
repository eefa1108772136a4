#include "ToneMatch.h"

#include <QtEndian>

#include <algorithm>

namespace sonaveld::harness {

namespace {

quint32 le32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

quint16 le16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

} // namespace

std::vector<qint16> toneAsPlayed(QByteArrayView wave)
{
    if (wave.size() < 12 || wave.first(4) != QByteArrayView("RIFF") ||
        wave.sliced(8, 4) != QByteArrayView("WAVE"))
        return {};
    bool monoEightBit = false;
    for (qsizetype at = 12; at + 8 <= wave.size();) {
        const QByteArrayView id = wave.sliced(at, 4);
        const qsizetype length = qsizetype(le32(wave, at + 4));
        const qsizetype body = at + 8;
        if (length > wave.size() - body)
            return {};
        if (id == QByteArrayView("fmt ") && length >= 16) {
            monoEightBit = le16(wave, body) == 1 && le16(wave, body + 2) == 1 &&
                           le16(wave, body + 14) == 8;
        } else if (id == QByteArrayView("data")) {
            if (!monoEightBit)
                return {};
            std::vector<qint16> samples(static_cast<size_t>(length));
            for (qsizetype i = 0; i < length; ++i)
                samples[size_t(i)] = qint16((int(quint8(wave[body + i])) - 128) * 256);
            return samples;
        }
        at = body + length + (length & 1);
    }
    return {};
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

qint64 firstSilence(const std::vector<qint16>& recorded, qint64 from)
{
    for (qint64 at = std::max<qint64>(from, 0); at < qint64(recorded.size()); ++at) {
        if (recorded[size_t(at)] == 0)
            return at;
    }
    return -1;
}

} // namespace sonaveld::harness
