// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Biquad.h"
#include "Reading.h"
#include "ReadingSmoother.h"
#include "RealFft.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sonaveld::pitch {

/// How a Detector listens. The defaults are the ones BENCHMARKS.md measures.
struct DetectorSettings
{
    double minFrequency = 60.0;
    double maxFrequency = 1500.0;
    /// Content above this is filtered out before analysis (0: none).
    double lowPassHz = 5000.0;
    /// Samples analysed at once; 0 picks the smallest power of two that holds 2.5 periods of
    /// the lowest pitch.
    int windowSize = 0;
    /// The exact period is also measured on the newest this many periods (at least 512
    /// samples; 0: not): the smoother shows it while the pitch moves.
    double recentPeriods = 4.0;
    /// Time between analyses, in seconds (rounded to whole samples).
    double hopSeconds = 0.0058;
    /// An estimate counts only where the sound repeats at least this closely (0 to 1).
    double clarityThreshold = 0.85;
    /// McLeod's choice: the first maximum reaching this share of the highest.
    double pickRatio = 0.9;
    double octaveMargin = 0.03;
    /// Frames quieter than this (RMS, dB below full scale) are silence.
    double silenceDb = -65.0;
    ReadingSmoother::Settings smoothing{};
};

/// Hears the pitch of a monophonic instrument in a stream of mono samples.
///
/// Every hop it analyses the latest window of samples (high-passed below the lowest pitch):
/// the normalised square difference through an FFT autocorrelation, McLeod's choice of its
/// period peak, a check against octave slips, and the exact maximum at a fractional lag with a
/// band-limited interpolation; estimates that repeat clearly enough are smoothed into readings.
/// Everything it needs is allocated at construction: push() allocates nothing and takes no
/// lock, so it may run in an audio callback.
class Detector
{
public:
    /// Throws std::invalid_argument unless 0 < minFrequency < maxFrequency <= sampleRate / 10.
    explicit Detector(double sampleRate, double minFrequency = 60.0, double maxFrequency = 1500.0);
    Detector(double sampleRate, const DetectorSettings& settings);

    /// Feeds mono samples; returns the readings they completed, in time order. The span is
    /// valid until the next call. Blocks longer than a second may allocate once.
    std::span<const Reading> push(std::span<const float> samples);
    /// Forgets all samples and the note held, as for a new stream; times start again at 0.
    void reset();

    double sampleRate() const { return m_sampleRate; }
    int windowSize() const { return int(m_window.size()); }
    int hopSize() const { return m_hop; }

private:
    void analyse();

    double m_sampleRate;
    DetectorSettings m_settings;
    int m_minLag;
    int m_maxLag;
    int m_hop;
    Biquad m_highPass;
    Biquad m_lowPass1;
    Biquad m_lowPass2;
    bool m_lowPassOn;
    ReadingSmoother m_smoother;
    RealFft m_fft;
    std::vector<float> m_history; // ring buffer of the latest window
    std::vector<float> m_window;  // the window in time order
    std::vector<float> m_acf;
    std::vector<float> m_nsdf;
    std::vector<Reading> m_readings;
    std::size_t m_writeAt = 0;
    int m_sinceAnalysis = 0;
    std::uint64_t m_samples = 0;
    double m_silence;
};

} // namespace sonaveld::pitch
