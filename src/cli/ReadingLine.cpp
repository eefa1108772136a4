// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadingLine.h"

#include "EqualTemperament.h"

#include <cstdio>

namespace sonaveld {

std::string readingLine(const pitch::Reading& reading)
{
    const pitch::Note note = pitch::nearestNote(reading.frequency);
    // snprintf truncates rather than writes past the 96 bytes if a field is unexpectedly long.
    char line[96];
    // The + flag always prints the sign of the cents, so a reading 3.1 cents flat shows -3.10 and
    // one sharp shows +3.10.
    std::snprintf(line, sizeof line, "%.4f\t%.4f\t%s\t%+.2f", reading.seconds, reading.frequency,
                  pitch::noteName(note.midi).c_str(), note.cents);
    return line;
}

} // namespace sonaveld
