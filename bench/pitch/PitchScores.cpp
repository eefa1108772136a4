// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PitchScores.h"

#include <algorithm>
#include <cmath>

namespace sonaveld::bench {

namespace {

// The window of aubio's defaults; half of it is taken off the reading times of every tool alike.
constexpr double AnalysisWindow = 2048.0;
// The sustain span, in seconds after the pluck, used for jitter and detuning so that the attack is
// left out.
constexpr double SustainFrom = 0.3;
constexpr double SustainTo = 1.3;

double cents(double frequency, double reference)
{
    return 1200.0 * std::log2(frequency / reference);
}

} // namespace

// The centre of the window a reading analysed: at 44100 Hz, a reading at 1.000 s stands for about
// 0.977 s of audio.
double contentTime(const ToolReading& reading, double sampleRate)
{
    return reading.seconds - AnalysisWindow / 2.0 / sampleRate;
}

// Any reading reported before the pluck counts as gross. Readings whose content lies outside
// pluck..noteEnd are ignored, and the rest count when they are more than 50 cents, half a
// semitone, from the truth.
int grossErrors(const HeardFile& file)
{
    int errors = 0;
    for (const ToolReading& r : file.readings) {
        const double t = contentTime(r, file.sampleRate);
        if (r.seconds < file.pluck) {
            ++errors;
            continue;
        }
        if (t < file.pluck || t > file.noteEnd)
            continue;
        const double truth = file.truth->at(t, file.detune);
        if (truth > 0.0 && std::abs(cents(r.frequency, truth)) > 50.0)
            ++errors;
    }
    return errors;
}

// Walks back from the last reading within the horizon for as long as each stays within 1 cent of
// the truth; the earliest reading of that unbroken run gives the time. For example, errors of 3,
// 0.5 and 0.8 cents at 0.1, 0.2 and 0.3 s give 0.2 s. If the last reading is already off, the file
// never settled.
std::optional<double> settleTime(const HeardFile& file, double horizon)
{
    std::optional<double> settled;
    bool keptSince = false;
    for (auto r = file.readings.rbegin(); r != file.readings.rend(); ++r) {
        const double t = contentTime(*r, file.sampleRate);
        if (t > file.pluck + horizon)
            continue;
        if (r->seconds < file.pluck)
            break;
        const double truth = file.truth->at(t, file.detune);
        if (truth <= 0.0)
            continue; // no clear truth here (the very attack): it neither settles nor breaks
        if (std::abs(cents(r->frequency, truth)) > 1.0)
            break;
        keptSince = true;
        // The time is the reported time, so it includes the tool's delay, while the horizon test
        // uses content time.
        settled = r->seconds - file.pluck;
    }
    return keptSince ? settled : std::nullopt;
}

// For each reading in the sustain span, a line is fitted to the readings within 50 ms around it,
// including that reading itself.
void collectJitter(const HeardFile& file, std::vector<double>& jitter)
{
    const auto& rs = file.readings;
    for (std::size_t j = 0; j < rs.size(); ++j) {
        const double tj = contentTime(rs[j], file.sampleRate);
        if (tj < file.pluck + SustainFrom || tj > file.pluck + SustainTo)
            continue;
        // Least squares line through the neighbours' cents against time.
        double n = 0, st = 0, sc = 0, stt = 0, stc = 0;
        // Cents are taken against 1 Hz and made relative to this reading, so the line's value at
        // dt = 0 is the reading's distance from the line.
        const double cj = cents(rs[j].frequency, 1.0);
        for (const ToolReading& r : rs) {
            const double dt = contentTime(r, file.sampleRate) - tj;
            if (std::abs(dt) > 0.05)
                continue;
            const double c = cents(r.frequency, 1.0) - cj;
            if (std::abs(c) > 50.0)
                continue; // a gross error is counted as such, not as jitter
            n += 1;
            st += dt;
            sc += c;
            stt += dt * dt;
            stc += dt * c;
        }
        // A reading with fewer than five usable neighbours gives no jitter value.
        if (n < 5)
            continue;
        const double slope = (n * stc - st * sc) / (n * stt - st * st);
        const double intercept = (sc - slope * st) / n;
        jitter.push_back(std::abs(intercept)); // the reading against the line at its own time
    }
}

// Needs the source readings ordered by time for lower_bound. Each sustain reading is compared with
// the source pitch interpolated at the matching moment, and the median difference in cents is
// returned, or nothing when there are fewer than 20 pairs.
std::optional<double> heardDetuning(const HeardFile& detuned, const HeardFile& source)
{
    const double ratio = std::exp2(detuned.detune / 1200.0);
    std::vector<double> differences;
    const auto& ref = source.readings;
    for (const ToolReading& r : detuned.readings) {
        const double t = contentTime(r, detuned.sampleRate);
        if (t < detuned.pluck + SustainFrom || t > detuned.pluck + SustainTo)
            continue;
        // The same moment of the note in the source: the detuned file is sped up by `ratio`.
        const double ts = t * ratio;
        const auto after =
            std::lower_bound(ref.begin(), ref.end(), ts, [&](const ToolReading& x, double v) {
                return contentTime(x, source.sampleRate) < v;
            });
        if (after == ref.begin() || after == ref.end())
            continue;
        const auto before = after - 1;
        const double t0 = contentTime(*before, source.sampleRate);
        const double t1 = contentTime(*after, source.sampleRate);
        if (t1 - t0 > 0.02)
            continue; // a gap in the source's readings
        const double c0 = cents(before->frequency, 1.0);
        const double c1 = cents(after->frequency, 1.0);
        if (std::abs(c1 - c0) > 50.0)
            continue;
        // f is the share of the way from before to after; a ts halfway between them gives 0.5 and
        // so the mean of c0 and c1.
        const double f = (ts - t0) / (t1 - t0);
        differences.push_back(cents(r.frequency, 1.0) - (c0 + (c1 - c0) * f));
    }
    if (differences.size() < 20)
        return std::nullopt;
    return quantile(differences, 0.5);
}

// Works on a copy and interpolates linearly between ranks; for example, {1,2,3,4} at 0.95 gives
// position 2.85 and the value 3.85. An empty input gives 0.
double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const double position = q * double(values.size() - 1);
    const auto i = std::size_t(position);
    const std::size_t j = std::min(i + 1, values.size() - 1);
    return values[i] + (values[j] - values[i]) * (position - double(i));
}

} // namespace sonaveld::bench
