// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <complex>
#include <cstddef>
#include <span>

namespace sonaveld::pitch {

/// A real-to-complex FFT of one fixed size and its inverse, on buffers of its own (FFTW, single
/// precision). Planning allocates and is serialised across threads; the transforms allocate
/// nothing and take no lock.
class RealFft
{
public:
    explicit RealFft(std::size_t size); ///< `size`: even, at least 2
    ~RealFft();
    RealFft(const RealFft&) = delete;
    RealFft& operator=(const RealFft&) = delete;

    std::size_t size() const { return m_size; }
    std::span<float> real() { return {m_real, m_size}; }
    std::span<std::complex<float>> spectrum() { return {m_spectrum, m_size / 2 + 1}; }

    /// real() to spectrum(): X[k] = sum of x[n] e^(-2 pi i k n / size).
    void forward();
    /// spectrum() to real(), unscaled (size times the true inverse); spectrum() is overwritten.
    void inverse();

private:
    std::size_t m_size;
    float* m_real;
    std::complex<float>* m_spectrum;
    void* m_forwardPlan;
    void* m_inversePlan;
};

} // namespace sonaveld::pitch
