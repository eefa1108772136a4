// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToneMatch.h"

#include "RiffWave.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace sonaveld::harness {

std::vector<qint16> toneAsPlayed(QByteArrayView wave)
{
    // Only 8-bit mono files pass; a parse failure or any other format gives an empty vector.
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
    // An empty tone would make the modulo below divide by zero. A negative `at` also gives 0.
    if (tone.empty() || at < 0)
        return 0;
    const qint64 size = qint64(recorded.size());
    const qint64 period = qint64(tone.size());
    qint64 k = 0;
    // The tone is wrapped by k % period, so with a 100-sample tone, recorded[at + 250] is compared
    // with tone[50]. An `at` at or past the end gives 0.
    while (at + k < size && recorded[size_t(at + k)] == tone[size_t(k % period)])
        ++k;
    return k;
}

qint64 findLoopStart(const std::vector<qint16>& recorded, qint64 from, qint64 to,
                     const std::vector<qint16>& tone, qint64 minRun)
{
    // Each start from max(from, 0) up to `to`, or the last recorded index if that is lower, is
    // tried in turn. A minRun of 0 accepts the first candidate.
    for (qint64 at = std::max<qint64>(from, 0); at <= to && at < qint64(recorded.size()); ++at) {
        if (loopRun(recorded, at, tone) >= minRun)
            return at;
    }
    return -1;
}

qint64 firstSound(const std::vector<qint16>& recorded, qint64 from)
{
    for (qint64 at = std::max<qint64>(from, 0); at < qint64(recorded.size()); ++at) {
        // Only an exact zero counts as silence; any non-zero sample, however small, is sound.
        if (recorded[size_t(at)] != 0)
            return at;
    }
    return -1;
}

namespace {

// Whether `recorded` from `at` on follows `tone` looping from sample `phase` for `count` frames.
bool followsFrom(const std::vector<qint16>& recorded, qint64 at, const std::vector<qint16>& tone,
                 qint64 phase, qint64 count)
{
    const qint64 period = qint64(tone.size());
    // There is no bounds check here. Callers keep at + count within `recorded` and the tone
    // non-empty.
    for (qint64 k = 0; k < count; ++k) {
        if (recorded[size_t(at + k)] != tone[size_t((phase + k) % period)])
            return false;
    }
    return true;
}

} // namespace

LoopBreak findLoopBreak(const std::vector<qint16>& recorded, qint64 start,
                        const std::vector<qint16>& tone)
{
    LoopBreak result;
    const qint64 run = loopRun(recorded, start, tone);
    const qint64 size = qint64(recorded.size());
    // When the loop runs to the end of the recording, or the tone is empty, `at` stays -1 and
    // broke() is false.
    if (tone.empty() || start + run >= size)
        return result;
    const qint64 period = qint64(tone.size());
    result.at = start + run;
    // For a 1000-sample tone and a run of 2500, the break is at start + 2500 with expected phase
    // 500.
    result.expectedPhase = run % period;
    const qint64 sound = firstSound(recorded, result.at);
    // Silence counts to the next non-zero sample, or to the end of the recording when none comes,
    // and then no resumption is looked for.
    result.silence = (sound < 0 ? size : sound) - result.at;
    if (sound < 0)
        return result;
    // The same tone again, at whichever sample, for a stretch that tells it from another tone
    // (1024 frames hold a few of the lowest string's periods). Not the whole of a long loop: an
    // action's silence (a mute) or a second dropout may come before its end.
    const qint64 confirm = std::min<qint64>(1024, size - sound);
    // Fewer than 64 samples after the sound returns are too few to identify a phase, so
    // resumedPhase stays -1.
    if (confirm < 64)
        return result;
    // Where a server goes on after a dropout first (where it had stopped, or past the frames
    // it lost), since a window this short may match a long loop at more than one sample.
    for (const qint64 phase :
         {result.expectedPhase, (result.expectedPhase + result.silence) % period}) {
        if (followsFrom(recorded, sound, tone, phase, confirm)) {
            result.resumedPhase = phase;
            return result;
        }
    }
    // Otherwise every phase is tried in order and the lowest match is taken. With no match,
    // resumedPhase stays -1.
    for (qint64 phase = 0; phase < period; ++phase) {
        if (followsFrom(recorded, sound, tone, phase, confirm)) {
            result.resumedPhase = phase;
            break;
        }
    }
    return result;
}

bool isServerDropout(const LoopBreak& loopBreak, qint64 recordedFrames, bool silenceFollows,
                     qint64 cycleUnit)
{
    // A break with no silence, or one off a cycle boundary, is never a dropout. With the unit 256,
    // a break at 1024 passes and one at 1000 does not.
    if (!loopBreak.broke() || loopBreak.silence == 0 || loopBreak.at % cycleUnit != 0)
        return false;
    // Silence that lasts to the end cannot show the tone coming back, so it counts only when the
    // caller expects silence there.
    if (loopBreak.at + loopBreak.silence >= recordedFrames)
        return silenceFollows;
    // Otherwise the tone must have come back after whole cycles of silence: 512 frames pass, 500
    // do not.
    return loopBreak.resumedPhase >= 0 && loopBreak.silence % cycleUnit == 0;
}

QString describeLoopBreak(const LoopBreak& loopBreak, qint64 start, const std::vector<qint16>& tone,
                          const std::vector<qint16>& recorded)
{
    if (!loopBreak.broke())
        return QStringLiteral("the tone ran to the end");
    const qint64 period = qint64(tone.size());
    // With start 0, a 1000-sample tone and a break at 2500, this reads "2500 frames in: loop 2,
    // sample 500".
    QString text = QStringLiteral("the tone broke at frame %1 (%2 frames in: loop %3, sample %4)")
                       .arg(loopBreak.at)
                       .arg(loopBreak.at - start)
                       .arg((loopBreak.at - start) / period)
                       .arg(loopBreak.expectedPhase);
    if (loopBreak.silence > 0) {
        // This note tests kServerCycleUnit, not a unit given by the caller.
        text += QStringLiteral(": %1 frames of silence%2")
                    .arg(loopBreak.silence)
                    .arg(loopBreak.at % kServerCycleUnit == 0 &&
                                 loopBreak.silence % kServerCycleUnit == 0
                             ? QStringLiteral(" (on the server's cycles)")
                             : QString());
    }
    if (loopBreak.at + loopBreak.silence >= qint64(recorded.size()))
        return text + QStringLiteral(" to the end");
    if (loopBreak.resumedPhase >= 0) {
        return text + QStringLiteral(", then the tone went on from its sample %1 (%2 of it "
                                     "skipped)")
                          .arg(loopBreak.resumedPhase)
                          .arg(loopBreak.skipped(period));
    }
    QStringList values;
    const qint64 from = loopBreak.at + loopBreak.silence;
    // When the tone did not come back, up to 12 samples after the silence show what played
    // instead.
    for (qint64 i = from; i < std::min<qint64>(qint64(recorded.size()), from + 12); ++i)
        values << QString::number(recorded[size_t(i)]);
    return text + QStringLiteral(", then something else: %1 ...").arg(values.join(u' '));
}

qint64 loopPeriod(const std::vector<qint16>& tone)
{
    const qint64 size = qint64(tone.size());
    // Tones made of four copies of a 250-sample cycle give 250. An empty or one-sample tone gives
    // its own size.
    for (qint64 shift = 1; shift < size; ++shift) {
        if (followsFrom(tone, 0, tone, shift, size))
            return shift;
    }
    return size;
}

} // namespace sonaveld::harness
