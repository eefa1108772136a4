// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LoopLength.h"
#include "TunerChoice.h"

#include <QByteArray>

namespace sonaveld::tones {

/// Sample rate of the tones made here, as of the stored ones.
constexpr int kToneRate = 44100;

/// Loops last one to four seconds: about as long as the stored tones, long enough to find a
/// length of any pitch in range within tolerance, short enough to be made in a millisecond or
/// two.
constexpr int kShortestLoop = kToneRate;
constexpr int kLongestLoop = 4 * kToneRate;

/// The loop a tone of `frequency` Hz is made of.
LoopLength toneLoop(double frequency);

/// A complete RIFF/WAVE file (PCM, mono, 44100 Hz) that, looped from its first sample, sounds
/// `frequency` Hz (kLowestFrequency to kHighestFrequency) in `colour` without a break:
/// - StoredRecordings: as the stored tones are made, a square wave of amplitude 9 around 128 in
///   8-bit samples that starts with a high half-period, each half-period 0 or 1 sample longer
///   than the others so that the loop holds a whole number of periods;
/// - Soft: 16-bit, the fundamental with weak second and third harmonics;
/// - Plucked: 16-bit, the harmonics of a string plucked near the bridge, each of them slowly
///   swelling and fading as a ringing string's do, once per loop.
QByteArray makeTone(double frequency, ToneColour colour);

} // namespace sonaveld::tones
