// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sonaveld::pitch {

/// A second-order IIR section (direct form I, double state). Being linear and time-invariant,
/// the input filters leave a periodic signal periodic with the same period: they change what
/// the detector weighs, never the pitch.
class Biquad
{
public:
    /// Butterworth high-pass: below the lowest pitch it takes away a DC offset, rumble and hum
    /// that would keep the difference curve from crossing zero.
    static Biquad highPass(double cutoff, double sampleRate);
    /// Low-pass of quality `q` (Butterworth sections: 0.5412 and 1.3066 make a fourth order):
    /// above the harmonics that carry the pitch, it takes away hiss and the highest partials,
    /// which the fractional-lag interpolation cannot follow exactly.
    static Biquad lowPass(double cutoff, double sampleRate, double q);

    double process(double x)
    {
        const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }
    void reset() { m_x1 = m_x2 = m_y1 = m_y2 = 0.0; }

private:
    Biquad(double b0, double b1, double b2, double a1, double a2)
        : m_b0(b0), m_b1(b1), m_b2(b2), m_a1(a1), m_a2(a2)
    {
    }
    double m_b0, m_b1, m_b2, m_a1, m_a2;
    double m_x1 = 0.0, m_x2 = 0.0, m_y1 = 0.0, m_y2 = 0.0;
};

} // namespace sonaveld::pitch
