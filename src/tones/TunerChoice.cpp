// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TunerChoice.h"

#include "Notes.h"

#include <QCoreApplication>

namespace sonaveld::tones {

namespace {

// Ties each tone colour to the key ChoiceStore writes and to its untranslated title.
struct ColourInfo
{
    ToneColour colour;
    QStringView key;
    // QT_TRANSLATE_NOOP only marks the text for extraction; toneColourTitle translates it when it
    // is shown.
    const char* title; // English, the source of its translations
};

// The first row is also what colourInfo returns for a colour missing from the table.
constexpr ColourInfo kColours[] = {
    {ToneColour::StoredRecordings, u"stored",
     QT_TRANSLATE_NOOP("TunerChoice", "Stored recordings")},
    {ToneColour::Soft, u"soft", QT_TRANSLATE_NOOP("TunerChoice", "Soft")},
    {ToneColour::Plucked, u"plucked", QT_TRANSLATE_NOOP("TunerChoice", "Plucked string")},
};

// The names the string buttons have always had.
// (The main window's own names for them, so one translation serves both.)
constexpr const char* kStandardNames[] = {
    QT_TRANSLATE_NOOP("TForm1", "String 1, high E, 329.63 Hz"),
    QT_TRANSLATE_NOOP("TForm1", "String 2, B, 246.94 Hz"),
    QT_TRANSLATE_NOOP("TForm1", "String 3, G, 196.00 Hz"),
    QT_TRANSLATE_NOOP("TForm1", "String 4, D, 146.83 Hz"),
    QT_TRANSLATE_NOOP("TForm1", "String 5, A, 110.00 Hz"),
    QT_TRANSLATE_NOOP("TForm1", "String 6, low E, 82.41 Hz")};

QString hertzText(double frequency)
{
    // The format is itself translatable, so a language may place or spell the unit differently.
    return QCoreApplication::translate("TunerChoice", "%1 Hz").arg(frequencyText(frequency));
}

const ColourInfo& colourInfo(ToneColour colour)
{
    for (const ColourInfo& c : kColours) {
        if (c.colour == colour)
            return c;
    }
    return kColours[0];
}

StringPitch listedPitch(Tuning tuning, int string, int referencePitch)
{
    const TuningInfo* info = tuningInfo(tuning);
    // A tuning with no listed info plays the standard tuning's notes.
    if (!info)
        info = tuningInfo(Tuning::Standard);
    // Listed tunings are kept as note names and turned into hertz at the current reference pitch,
    // so they follow it.
    const std::optional<Note> note = parseNote(info->notes[size_t(string - 1)]);
    return {note->name, note->frequency(referencePitch)};
}

} // namespace

std::optional<ToneColour> toneColourByKey(QStringView key)
{
    for (const ColourInfo& c : kColours) {
        if (c.key == key)
            return c.colour;
    }
    return std::nullopt;
}

QStringView toneColourKey(ToneColour colour)
{
    return colourInfo(colour).key;
}

QString toneColourTitle(ToneColour colour)
{
    return QCoreApplication::translate("TunerChoice", colourInfo(colour).title);
}

// Text is tried as a note before a frequency: "E2" gives the note E2 at the reference pitch,
// "82.41" gives 82.41 Hz with an empty note name, which stringDescription relies on.
std::optional<StringPitch> readStringEntry(QStringView entry, int referencePitch, QString* error)
{
    StringPitch pitch;
    if (const std::optional<Note> note = parseNote(entry)) {
        pitch = {note->name, note->frequency(referencePitch)};
    } else if (const std::optional<double> hertz = parseFrequency(entry)) {
        pitch = {QString(), *hertz};
    } else {
        // `error` may be null; when it is given, an empty entry gets a prompt and anything else is
        // quoted back trimmed.
        if (error)
            *error = entry.trimmed().isEmpty()
                         ? QCoreApplication::translate(
                               "TunerChoice", "Enter a note (E2, F#3) or a frequency in Hz.")
                         : QCoreApplication::translate("TunerChoice",
                                                       "\"%1\" is neither a note (E2, F#3) nor a "
                                                       "frequency in Hz.")
                               .arg(entry.trimmed());
        return std::nullopt;
    }
    // Rounded as shown, so that what is shown in range is accepted.
    const double shown = frequencyText(pitch.frequency).toDouble();
    // The check uses the rounded value: 59.996 Hz shows as "60.00" and is accepted, while 59.994
    // shows as "59.99" and is refused.
    if (shown < kLowestFrequency || shown > kHighestFrequency) {
        if (error) {
            // A note is named with its frequency, as "B1 (61.74 Hz)"; a bare frequency is shown
            // alone.
            const QString what = pitch.note.isEmpty() ? hertzText(pitch.frequency)
                                                      : pitch.note + QStringLiteral(" (") +
                                                            hertzText(pitch.frequency) + u')';
            *error =
                QCoreApplication::translate(
                    "TunerChoice", "%1 is outside the tones the tuner plays, 60 Hz to 1.5 kHz.")
                    .arg(what);
        }
        return std::nullopt;
    }
    return pitch;
}

bool TunerChoice::isDefault() const
{
    // customStrings are not looked at here, so stored custom entries do not stop a choice from
    // being the default.
    return referencePitch == kDefaultReferencePitch && tuning == Tuning::Standard &&
           colour == ToneColour::StoredRecordings;
}

StringPitch TunerChoice::stringPitch(int string) const
{
    if (tuning == Tuning::Custom) {
        // A custom entry that no longer reads, for example one pushed out of range by a new
        // reference pitch, plays the standard tuning's note for that string.
        if (auto pitch = readStringEntry(customStrings[size_t(string - 1)], referencePitch))
            return *pitch;
        return listedPitch(Tuning::Standard, string, referencePitch);
    }
    return listedPitch(tuning, string, referencePitch);
}

QString TunerChoice::stringDescription(int string) const
{
    if (tuning == Tuning::Standard && referencePitch == kDefaultReferencePitch)
        return QCoreApplication::translate("TForm1", kStandardNames[string - 1]);
    const StringPitch pitch = stringPitch(string);
    const QString hertz = hertzText(pitch.frequency);
    // An entry given in hertz has no note name, giving e.g. "String 2, 250.00 Hz".
    if (pitch.note.isEmpty())
        return QCoreApplication::translate("TunerChoice", "String %1, %2").arg(string).arg(hertz);
    // The two-argument arg() fills %2 and %3 in one pass, so a '%' inside the note text is not
    // substituted again.
    return QCoreApplication::translate("TunerChoice", "String %1, %2, %3")
        .arg(string)
        .arg(pitch.note, hertz);
}

} // namespace sonaveld::tones
