// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RealFft.h"

#include <fftw3.h>

#include <mutex>
#include <new>
#include <stdexcept>

namespace sonaveld::pitch {

namespace {
// FFTW's planner is not thread-safe; detectors may be made on any thread.
std::mutex plannerMutex;
} // namespace

RealFft::RealFft(std::size_t size) : m_size(size)
{
    if (size < 2 || size % 2 != 0)
        throw std::invalid_argument("RealFft: size must be even and at least 2");
    const std::lock_guard lock(plannerMutex);
    m_real = fftwf_alloc_real(size);
    m_spectrum = reinterpret_cast<std::complex<float>*>(fftwf_alloc_complex(size / 2 + 1));
    if (!m_real || !m_spectrum) {
        fftwf_free(m_real);
        fftwf_free(m_spectrum);
        throw std::bad_alloc();
    }
    // Estimated plans: measuring would cost start-up time and give results that vary by run.
    auto* spectrum = reinterpret_cast<fftwf_complex*>(m_spectrum);
    m_forwardPlan = fftwf_plan_dft_r2c_1d(int(size), m_real, spectrum, FFTW_ESTIMATE);
    m_inversePlan = fftwf_plan_dft_c2r_1d(int(size), spectrum, m_real, FFTW_ESTIMATE);
}

RealFft::~RealFft()
{
    const std::lock_guard lock(plannerMutex);
    fftwf_destroy_plan(static_cast<fftwf_plan>(m_forwardPlan));
    fftwf_destroy_plan(static_cast<fftwf_plan>(m_inversePlan));
    fftwf_free(m_real);
    fftwf_free(m_spectrum);
}

void RealFft::forward()
{
    fftwf_execute(static_cast<fftwf_plan>(m_forwardPlan));
}

void RealFft::inverse()
{
    fftwf_execute(static_cast<fftwf_plan>(m_inversePlan));
}

} // namespace sonaveld::pitch
