// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Detector.h"

#include "Correlation.h"
#include "OctaveCheck.h"
#include "PeakPicking.h"
#include "PeriodRefinement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sonaveld::pitch {

namespace {

// A note at either end of the range is heard even when it is a little out of tune (a quarter
// of a semitone) or its estimate strays past the end.
constexpr double RangeMargin = 1.015;

// Hands the settings back unchanged so the constructor can check them in its initialiser list,
// before any member is derived from them. Each test is written as !(a op b) so that a NaN fails it
// as well.
const DetectorSettings& checked(double sampleRate, const DetectorSettings& settings)
{
    // The refinement's kernel needs eight samples either side of the shortest period.
    if (!(sampleRate > 0.0) || !std::isfinite(sampleRate) || !(settings.minFrequency > 0.0) ||
        !(settings.minFrequency < settings.maxFrequency) ||
        !(settings.maxFrequency <= sampleRate / 10.0) || !(settings.hopSeconds > 0.0) ||
        settings.windowSize < 0)
        throw std::invalid_argument("Detector: needs 0 < minimum < maximum <= sample rate / 10");
    return settings;
}

// The smallest power of two that is at least n, or 1 for n <= 1. At 44100 Hz with a 60 Hz minimum,
// m_maxLag is 748, and 2.5 * 748 = 1870 gives a 2048-sample window.
std::size_t powerOfTwoAtLeast(double n)
{
    std::size_t size = 1;
    while (double(size) < n)
        size *= 2;
    return size;
}

DetectorSettings withRange(double minFrequency, double maxFrequency)
{
    DetectorSettings settings;
    settings.minFrequency = minFrequency;
    settings.maxFrequency = maxFrequency;
    return settings;
}

} // namespace

Detector::Detector(double sampleRate, double minFrequency, double maxFrequency)
    : Detector(sampleRate, withRange(minFrequency, maxFrequency))
{
}

// The lag range reaches a sample or so past both ends of the margin-widened pitch range: at 44100
// Hz with a 1500 Hz maximum, m_minLag is floor(29.4 / 1.015) - 1 = 27. The FFT holds the window
// plus m_acf's m_maxLag + 2 lags, which meets autocorrelation's size rule; 2048 + 750 = 2798
// rounds up to 4096. The default hop there is lround(255.78) = 256 samples.
Detector::Detector(double sampleRate, const DetectorSettings& settings)
    : m_sampleRate(sampleRate), m_settings(checked(sampleRate, settings)),
      m_minLag(std::max(8, int(std::floor(sampleRate / settings.maxFrequency / RangeMargin)) - 1)),
      m_maxLag(int(std::ceil(sampleRate / settings.minFrequency * RangeMargin)) + 1),
      m_hop(std::max(1, int(std::lround(settings.hopSeconds * sampleRate)))),
      m_highPass(Biquad::highPass(settings.minFrequency * 0.5, sampleRate)),
      m_lowPass1(
          Biquad::lowPass(std::min(settings.lowPassHz, 0.45 * sampleRate), sampleRate, 0.5412)),
      m_lowPass2(
          Biquad::lowPass(std::min(settings.lowPassHz, 0.45 * sampleRate), sampleRate, 1.3066)),
      m_lowPassOn(settings.lowPassHz > 0.0 && settings.lowPassHz < 0.45 * sampleRate),
      m_smoother(settings.smoothing),
      m_fft(
          powerOfTwoAtLeast((settings.windowSize > 0 ? settings.windowSize
                                                     : double(powerOfTwoAtLeast(2.5 * m_maxLag))) +
                            m_maxLag + 2)),
      m_silence(std::pow(10.0, settings.silenceDb / 20.0))
{
    // This must choose the same size as m_fft's initialiser did. Refinement reads whole kernels
    // beside the longest lag, hence the check below.
    const std::size_t window = settings.windowSize > 0 ? std::size_t(settings.windowSize)
                                                       : powerOfTwoAtLeast(2.5 * m_maxLag);
    if (window < std::size_t(m_maxLag) + 2 * FractionalLagCurve::Taps)
        throw std::invalid_argument("Detector: window too short for the lowest pitch");
    m_history.assign(window, 0.0f);
    m_window.assign(window, 0.0f);
    // Two lags beyond m_maxLag, so that a maximum at m_maxLag still has the right-hand neighbour
    // that peak picking needs.
    m_acf.assign(std::size_t(m_maxLag) + 2, 0.0f);
    m_nsdf.assign(std::size_t(m_maxLag) + 2, 0.0f);
    // A second of input at once completes this many readings.
    m_readings.reserve(std::size_t(sampleRate / m_hop) + 2);
}

// m_window needs no clearing, because analyse rebuilds it from m_history before each use.
void Detector::reset()
{
    std::fill(m_history.begin(), m_history.end(), 0.0f);
    m_highPass.reset();
    m_lowPass1.reset();
    m_lowPass2.reset();
    m_smoother.reset();
    m_readings.clear();
    m_writeAt = 0;
    m_sinceAnalysis = 0;
    m_samples = 0;
}

std::span<const Reading> Detector::push(std::span<const float> samples)
{
    m_readings.clear();
    for (const float sample : samples) {
        // A non-finite sample would poison the filter's state for good.
        double x = m_highPass.process(std::isfinite(sample) ? sample : 0.0f);
        if (m_lowPassOn)
            x = m_lowPass2.process(m_lowPass1.process(x));
        // After the increment, m_writeAt indexes the oldest sample, and analyse relies on this.
        m_history[m_writeAt] = float(x);
        if (++m_writeAt == m_history.size())
            m_writeAt = 0;
        ++m_samples;
        // Until a window's worth of samples has arrived, the analysed window still holds zeros
        // from construction or reset.
        if (++m_sinceAnalysis == m_hop) {
            m_sinceAnalysis = 0;
            analyse();
        }
    }
    return m_readings;
}

void Detector::analyse()
{
    // Unrolls the ring into time order: with 8 samples and m_writeAt 3, history[3..7] become
    // window[0..4] and history[0..2] become window[5..7].
    const auto oldest = std::ptrdiff_t(m_writeAt);
    std::copy(m_history.begin() + oldest, m_history.end(), m_window.begin());
    std::copy(m_history.begin(), m_history.begin() + oldest, m_window.end() - oldest);

    double energy = 0.0;
    for (const float x : m_window)
        energy += double(x) * x;
    if (std::sqrt(energy / double(m_window.size())) < m_silence) {
        m_smoother.gap();
        return;
    }

    autocorrelation(m_window, m_fft, m_acf);
    normalizedSquareDifference(m_window, m_acf, m_nsdf);
    std::optional<Peak> peak = pickPeriodPeak(m_nsdf, m_minLag, m_settings.pickRatio);
    // The looser bar lets a whole-lag peak that falls just short through to refinement; the
    // refined value must then meet the full threshold below.
    if (!peak || peak->value < m_settings.clarityThreshold - 0.05) {
        m_smoother.gap();
        return;
    }
    const double coarse = octaveCheck(m_nsdf, *peak, m_settings.octaveMargin).position;
    const Peak period = refinePeriod(m_window, coarse);
    // The same measure on the newest few periods alone: it sees a moving pitch sooner.
    double recent = 0.0;
    if (m_settings.recentPeriods > 0.0) {
        // At least 512 samples: four periods of 100 samples give 400 + 16, so 512 is used; four
        // periods of 300 samples give 1216.
        const std::size_t wanted =
            std::max<std::size_t>(512, std::size_t(m_settings.recentPeriods * period.position) +
                                           FractionalLagCurve::Taps);
        // A stretch at least as long as the window would only repeat the measure above.
        if (wanted < m_window.size()) {
            const Peak newest =
                refinePeriod(std::span<const float>(m_window).last(wanted), period.position);
            // recent stays 0 when the newest stretch repeats less clearly than the threshold.
            if (newest.value >= m_settings.clarityThreshold)
                recent = m_sampleRate / newest.position;
        }
    }
    const double frequency = m_sampleRate / period.position;
    // The range check keeps the margin: with a 60 Hz minimum, estimates down to about 59.1 Hz
    // pass.
    if (period.value < m_settings.clarityThreshold ||
        frequency < m_settings.minFrequency / RangeMargin ||
        frequency > m_settings.maxFrequency * RangeMargin) {
        m_smoother.gap();
        return;
    }
    // The time of the newest sample analysed, counted from construction or the last reset.
    const double seconds = double(m_samples) / m_sampleRate;
    if (const std::optional<Reading> reading =
            m_smoother.add({seconds, frequency, period.value}, recent))
        m_readings.push_back(*reading);
}

} // namespace sonaveld::pitch
