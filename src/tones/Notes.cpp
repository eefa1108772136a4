// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Notes.h"

#include <cmath>

namespace sonaveld::tones {

namespace {

// Semitones of the natural notes above C.
int naturalFromC(QChar letter)
{
    // Letters are upper-cased first, so "e2" reads as E2; -1 for any other letter makes parseNote
    // reject the name.
    switch (letter.toUpper().unicode()) {
    case u'C':
        return 0;
    case u'D':
        return 2;
    case u'E':
        return 4;
    case u'F':
        return 5;
    case u'G':
        return 7;
    case u'A':
        return 9;
    case u'B':
        return 11;
    default:
        return -1;
    }
}

} // namespace

double Note::frequency(double referencePitch) const
{
    // For example, -12 semitones at 440 Hz gives 440 × 2^-1 = 220 Hz.
    return referencePitch * std::exp2(semitonesFromA4 / 12.0);
}

std::optional<Note> parseNote(QStringView text)
{
    const QStringView s = text.trimmed();
    // At least a letter and one octave digit are needed.
    if (s.size() < 2)
        return std::nullopt;
    const int natural = naturalFromC(s[0]);
    if (natural < 0)
        return std::nullopt;
    qsizetype at = 1;
    int accidental = 0;
    QString spelling(s[0].toUpper());
    if (s[at] == u'#' || s[at] == u'♯') {
        accidental = 1;
        spelling += u'#';
        ++at;
    } else if (s[at] == u'b' || s[at] == u'♭') {
        accidental = -1;
        spelling += u'b';
        ++at;
    }
    const QStringView digits = s.sliced(at);
    if (digits.isEmpty() || digits.size() > 2)
        return std::nullopt;
    for (QChar c : digits) {
        // isDigit also accepts digits of other scripts; the code-point check keeps only ASCII 0 to
        // 9.
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    }
    const int octave = digits.toInt();
    // F#3: 12 × (3 - 4) + 5 + 1 - 9 = -15 semitones from A4; C4: -12 + 12 + 0 - 9 = -9.
    return Note{12 * (octave - 4) + natural + accidental - 9, spelling + digits.toString()};
}

std::optional<double> parseFrequency(QStringView text)
{
    QString s = text.trimmed().toString();
    // "82,41 Hz" and "82.41hz" both become "82.41".
    if (s.endsWith(QLatin1String("hz"), Qt::CaseInsensitive))
        s = s.chopped(2).trimmed();
    s.replace(u',', u'.');
    if (s.isEmpty())
        return std::nullopt;
    for (QChar c : s) {
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.')
            return std::nullopt;
    }
    bool ok = false;
    const double value = s.toDouble(&ok);
    // Zero is refused as well as negative values.
    if (!ok || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

QString frequencyText(double frequency)
{
    // QString::number always uses '.', whatever the locale, and rounds: 82.4069 gives "82.41".
    return QString::number(frequency, 'f', 2);
}

} // namespace sonaveld::tones
