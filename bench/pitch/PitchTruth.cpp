// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PitchTruth.h"

#include "Biquad.h"
#include "Correlation.h"
#include "PeakPicking.h"
#include "PeriodRefinement.h"
#include "RealFft.h"

#include <algorithm>
#include <cmath>

namespace sonaveld::bench {

namespace {
// Samples per analysis window; each window is centred on its instant, so it reaches 2048 samples
// to either side.
constexpr std::size_t Window = 4096;
}

PitchTruth::PitchTruth(double frequency) : m_steady(frequency) {}

PitchTruth::PitchTruth(std::span<const float> samples, double sampleRate, double nominal,
                       double from, double to, double lowPassHz)
    : m_from(from)
{
    // Zero phase (forwards, then backwards), so the band takes no time.
    std::vector<float> filtered(samples.begin(), samples.end());
    // With lowPassHz 0 the copy is left unfiltered.
    if (lowPassHz > 0.0) {
        // Each pass runs two low-pass sections over the signal and then reverses it. After two
        // passes it has been reversed twice, so it is back in its original order, and the delay of
        // the forward pass cancels that of the backward one.
        for (int pass = 0; pass < 2; ++pass) {
            pitch::Biquad a = pitch::Biquad::lowPass(lowPassHz, sampleRate, 0.5412);
            pitch::Biquad b = pitch::Biquad::lowPass(lowPassHz, sampleRate, 1.3066);
            for (float& x : filtered)
                x = float(b.process(a.process(x)));
            std::reverse(filtered.begin(), filtered.end());
        }
    }
    // The span now views the local filtered copy, which lives until the constructor returns.
    samples = filtered;
    // The expected period in samples. At 44100 Hz and a nominal 82.41 Hz, lag is about 535.1, lags
    // is 642 + 2 = 644, and the peak tolerance below is int(32.1) + 1 = 33.
    const double lag = sampleRate / nominal;
    const std::size_t lags = std::size_t(lag * 1.2) + 2;
    pitch::RealFft fft(2 * Window);
    std::vector<float> frame(Window), acf(lags), nsdf(lags);
    // Each instant pushes exactly one value, 0 when unclear. That keeps entry k at from + k·Step,
    // which at() relies on.
    for (double t = from; t <= to; t += Step) {
        // For t = 1.0 s at 44100 Hz the window starts at 44100 − 2048 = 42052.
        const long start = std::lround(t * sampleRate) - long(Window / 2);
        double hz = 0.0;
        // Windows that run past either end of the file leave hz at 0.
        if (start >= 0 && std::size_t(start) + Window <= samples.size()) {
            // The DC of the window away, as the detector's high-pass does it.
            double mean = 0.0;
            for (std::size_t i = 0; i < Window; ++i)
                mean += samples[std::size_t(start) + i];
            mean /= Window;
            for (std::size_t i = 0; i < Window; ++i)
                frame[i] = float(samples[std::size_t(start) + i] - mean);
            pitch::autocorrelation(frame, fft, acf);
            pitch::normalizedSquareDifference(frame, acf, nsdf);
            if (const auto peak = pitch::peakNear(nsdf, lag, int(lag * 0.06) + 1)) {
                const pitch::Peak exact = pitch::refinePeriod(frame, peak->position);
                // A refined peak of 0.8 or less counts as no clear pitch.
                if (exact.value > 0.8)
                    hz = sampleRate / exact.position;
            }
        }
        m_hz.push_back(hz);
    }
}

double PitchTruth::at(double seconds, double cents) const
{
    const double ratio = std::exp2(cents / 1200.0);
    if (m_steady > 0.0)
        return m_steady * ratio;
    // Sped up by `ratio`, the detuned file reaches the source's instant t at t / ratio.
    const double position = (seconds * ratio - m_from) / Step;
    if (position < 0.0 || position > double(m_hz.size() - 1))
        return 0.0;
    const auto i = std::size_t(position);
    // At the last entry, j stays on it, so f is 0 there.
    const std::size_t j = std::min(i + 1, m_hz.size() - 1);
    // An unclear neighbour gives 0 instead of a value interpolated towards 0.
    if (m_hz[i] <= 0.0 || m_hz[j] <= 0.0)
        return 0.0;
    const double f = position - double(i);
    return (m_hz[i] * (1.0 - f) + m_hz[j] * f) * ratio;
}

} // namespace sonaveld::bench
