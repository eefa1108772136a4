// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace sonaveld::harness {

/// The samples of an 8-bit mono tone file as the sound server plays them: 16-bit,
/// (x - 128) * 256. Empty when `wave` is not such a RIFF/WAVE file.
std::vector<qint16> toneAsPlayed(QByteArrayView wave);

/// How many samples of `recorded` from `at` on follow `tone` looping from its first sample:
/// recorded[at + k] == tone[k mod tone.size()]. Stops at the first difference or at the end of
/// the recording.
qint64 loopRun(const std::vector<qint16>& recorded, qint64 at, const std::vector<qint16>& tone);

/// The first index in [from, to] at which `tone` starts looping from its first sample and keeps
/// going for at least `minRun` samples, or -1.
qint64 findLoopStart(const std::vector<qint16>& recorded, qint64 from, qint64 to,
                     const std::vector<qint16>& tone, qint64 minRun);

/// The first index in [from, end of recording) holding a non-zero sample, or -1.
qint64 firstSound(const std::vector<qint16>& recorded, qint64 from);

/// Where a recording that holds `tone` looping from its first sample at some frame stops being
/// that, and what followed.
struct LoopBreak
{
    qint64 at = -1;           ///< the first frame that is not the tone; -1: it ran to the end
    qint64 expectedPhase = 0; ///< the tone's sample that belonged at `at`
    qint64 silence = 0;       ///< frames of silence from `at` on
    qint64 resumedPhase = -1; ///< the tone's sample it went on with after the silence, or -1

    bool broke() const { return at >= 0; }
    /// Frames of the tone the silence swallowed: what the sink skipped (0: it went on where it
    /// had stopped, only late).
    qint64 skipped(qint64 toneFrames) const
    {
        return resumedPhase < 0 ? -1 : (resumedPhase - expectedPhase + toneFrames) % toneFrames;
    }
};

/// The sound server's graph runs in cycles of whole multiples of this many frames (PipeWire's
/// shortest for the tuner's streams; its cycles at the tones' rate are powers of two).
constexpr qint64 kServerCycleUnit = 256;

/// How `recorded` from `start` on departs from `tone` looping from its first sample.
LoopBreak findLoopBreak(const std::vector<qint16>& recorded, qint64 start,
                        const std::vector<qint16>& tone);

/// A dropout of the server, not of the player: silence from the start of a server cycle on,
/// for whole cycles, after which the same tone went on. A graph cycle that misses its deadline
/// plays silence; the player's stream never ends a tone that way. With `silenceFollows` (the
/// recording, `recordedFrames` long, ends in an action's silence, such as a mute) silence that
/// lasts to its end counts as well: the action came during the dropout.
bool isServerDropout(const LoopBreak& loopBreak, qint64 recordedFrames, bool silenceFollows = false,
                     qint64 cycleUnit = kServerCycleUnit);

/// For messages: "the tone broke at frame F (loop L, sample S): N frames of silence, then ..."
QString describeLoopBreak(const LoopBreak& loopBreak, qint64 start, const std::vector<qint16>& tone,
                          const std::vector<qint16>& recorded);

/// The smallest shift by which `tone`, looped, equals itself: its size when no restart at
/// another sample can be mistaken for one at its first.
qint64 loopPeriod(const std::vector<qint16>& tone);

} // namespace sonaveld::harness
