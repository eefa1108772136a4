// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <vector>

namespace sonaveld::pitch {

/// One pitch heard: when (seconds from the first sample pushed, at the end of the stretch it was
/// heard in), its frequency in Hz and how clearly periodic the stretch was (0 to 1).
struct Reading
{
    double seconds;
    double frequency;
    double clarity;
};

/// Finds the pitch of a stream of mono samples, block by block.
///
/// All memory is taken at construction: push() allocates nothing (unless one push completes
/// more readings than it has room for) and takes no lock, so it may run on a real-time thread.
class Detector
{
public:
    explicit Detector(double sampleRate, double minFrequency = 60.0, double maxFrequency = 1500.0);

    /// The readings completed by these samples; valid until the next push() or reset().
    std::span<const Reading> push(std::span<const float> samples);

    /// Forgets everything heard so far (a gap in the stream); time goes on.
    void reset();

private:
    bool analyse(Reading& reading);

    double m_rate;
    int m_minLag;
    int m_maxLag;
    int m_window;                 // samples compared at each lag
    int m_hop;                    // samples between readings
    std::vector<float> m_history; // the newest m_window + m_maxLag samples, oldest first
    int m_filled = 0;
    int m_sinceReading = 0;
    long long m_samplesSeen = 0;
    std::vector<double> m_difference;
    std::vector<Reading> m_readings;
};

} // namespace sonaveld::pitch
