// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Correlation.h"

#include "RealFft.h"

#include <algorithm>
#include <cassert>

namespace sonaveld::pitch {

void autocorrelation(std::span<const float> frame, RealFft& fft, std::span<float> acf)
{
    // The transform must be at least frame + acf - 1 long so the circular correlation does not
    // wrap into the lags read back.
    assert(fft.size() + 1 >= frame.size() + acf.size());
    const std::span<float> real = fft.real();
    std::copy(frame.begin(), frame.end(), real.begin());
    // Zero padding beyond the frame is what keeps the circular result equal to the linear
    // autocorrelation.
    std::fill(real.begin() + std::ptrdiff_t(frame.size()), real.end(), 0.0f);
    fft.forward();
    // The power spectrum's inverse transform is the autocorrelation (Wiener-Khinchin).
    for (std::complex<float>& bin : fft.spectrum())
        bin = std::norm(bin);
    fft.inverse();
    const float scale = 1.0f / float(fft.size());
    for (std::size_t lag = 0; lag < acf.size(); ++lag)
        acf[lag] = real[lag] * scale;
}

void normalizedSquareDifference(std::span<const float> frame, std::span<const float> acf,
                                std::span<float> nsdf)
{
    assert(nsdf.size() <= acf.size() && acf.size() <= frame.size());
    const std::size_t size = frame.size();
    // m starts as the lag-0 denominator, the sum of x squared plus x squared over the frame.
    double m = 0.0;
    for (const float x : frame)
        m += 2.0 * double(x) * double(x);
    for (std::size_t lag = 0; lag < nsdf.size(); ++lag) {
        if (lag > 0) {
            // One pair fewer: x[lag - 1] leaves the start, x[size - lag] the end.
            const double first = frame[lag - 1];
            const double last = frame[size - lag];
            m -= first * first + last * last;
        }
        // For frame {1, 1}: m = 4, nsdf[0] = 2 x 2 / 4 = 1; then m = 2, nsdf[1] = 2 x 1 / 2 = 1.
        // The clamp absorbs rounding, and a near-silent frame gives 0 instead of dividing by
        // almost zero.
        nsdf[lag] = m > 1e-20 ? float(std::clamp(2.0 * acf[lag] / m, -1.0, 1.0)) : 0.0f;
    }
}

} // namespace sonaveld::pitch
