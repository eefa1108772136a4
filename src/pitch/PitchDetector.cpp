// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plain detector (YIN's cumulative mean normalised difference), kept until the engine lands.

#include "PitchDetector.h"

#include <algorithm>
#include <cmath>

namespace sonaveld::pitch {

namespace {

// A dip of the normalised difference below this is a period.
constexpr double kThreshold = 0.15;
// Quieter than this (RMS, full scale 1) is silence: no reading.
constexpr double kSilence = 1e-3;

} // namespace

Detector::Detector(double sampleRate, double minFrequency, double maxFrequency)
    : m_rate(sampleRate), m_minLag(std::max(2, int(std::floor(sampleRate / maxFrequency)))),
      m_maxLag(int(std::ceil(sampleRate / minFrequency)) + 2), m_window(m_maxLag),
      m_hop(std::max(1, int(sampleRate / 50))), m_history(size_t(m_window + m_maxLag), 0.0f),
      m_difference(size_t(m_maxLag + 1), 0.0)
{
    m_readings.reserve(64);
}

void Detector::reset()
{
    m_filled = 0;
    m_sinceReading = 0;
}

std::span<const Reading> Detector::push(std::span<const float> samples)
{
    m_readings.clear();
    const int capacity = int(m_history.size());
    while (!samples.empty()) {
        // Fill the history, then slide it on by a hop at a time; a reading is due each time it
        // is full and has moved on by a hop (or has just become full).
        const bool full = m_filled == capacity;
        const int room = full ? m_hop - m_sinceReading : capacity - m_filled;
        const int take = std::min<int>(room, int(samples.size()));
        if (full) {
            std::copy(m_history.begin() + take, m_history.end(), m_history.begin());
            std::copy_n(samples.begin(), take, m_history.end() - take);
            m_sinceReading += take;
        } else {
            std::copy_n(samples.begin(), take, m_history.begin() + m_filled);
            m_filled += take;
            if (m_filled == capacity)
                m_sinceReading = m_hop;
        }
        m_samplesSeen += take;
        samples = samples.subspan(size_t(take));
        if (m_filled == capacity && m_sinceReading >= m_hop) {
            m_sinceReading = 0;
            Reading reading{};
            if (analyse(reading))
                m_readings.push_back(reading);
        }
    }
    return m_readings;
}

bool Detector::analyse(Reading& reading)
{
    const float* x = m_history.data();
    double energy = 0.0;
    for (int j = 0; j < m_window; ++j)
        energy += double(x[j]) * x[j];
    if (std::sqrt(energy / m_window) < kSilence)
        return false;

    // d(tau): how much the stretch differs from itself shifted by tau, normalised by its mean
    // over the shorter shifts (d'(0) = 1).
    m_difference[0] = 1.0;
    double sum = 0.0;
    for (int tau = 1; tau <= m_maxLag; ++tau) {
        // Four sums side by side, which the processor runs at once.
        float partial[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        const float* y = x + tau;
        int j = 0;
        for (; j + 4 <= m_window; j += 4)
            for (int k = 0; k < 4; ++k) {
                const float delta = x[j + k] - y[j + k];
                partial[k] += delta * delta;
            }
        for (; j < m_window; ++j) {
            const float delta = x[j] - y[j];
            partial[0] += delta * delta;
        }
        const float d = (partial[0] + partial[1]) + (partial[2] + partial[3]);
        sum += d;
        m_difference[size_t(tau)] = sum > 0.0 ? d * tau / sum : 1.0;
    }

    // The first dip below the threshold, followed down to its bottom.
    int best = -1;
    for (int tau = m_minLag; tau < m_maxLag; ++tau) {
        if (m_difference[size_t(tau)] < kThreshold) {
            while (tau + 1 < m_maxLag && m_difference[size_t(tau + 1)] < m_difference[size_t(tau)])
                ++tau;
            best = tau;
            break;
        }
    }
    if (best < 0)
        return false;

    // The bottom between samples: the parabola through the three values around it.
    const double before = m_difference[size_t(best - 1)];
    const double at = m_difference[size_t(best)];
    const double after = m_difference[size_t(best + 1)];
    const double curve = before - 2.0 * at + after;
    const double shift = curve > 0.0 ? 0.5 * (before - after) / curve : 0.0;
    const double period = best + std::clamp(shift, -0.5, 0.5);
    reading = {double(m_samplesSeen) / m_rate, m_rate / period, std::clamp(1.0 - at, 0.0, 1.0)};
    return true;
}

} // namespace sonaveld::pitch
