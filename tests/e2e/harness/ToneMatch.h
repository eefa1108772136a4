// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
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

} // namespace sonaveld::harness
