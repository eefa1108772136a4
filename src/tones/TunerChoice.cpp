// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TunerChoice.h"

#include "Notes.h"

namespace sonaveld::tones {

namespace {

struct ColourInfo
{
    ToneColour colour;
    QStringView key;
    QStringView title;
};

constexpr ColourInfo kColours[] = {
    {ToneColour::StoredRecordings, u"stored", u"Stored recordings"},
    {ToneColour::Soft, u"soft", u"Soft"},
    {ToneColour::Plucked, u"plucked", u"Plucked string"},
};

// The names the string buttons have always had.
constexpr QStringView kStandardNames[] = {
    u"String 1, high E, 329.63 Hz", u"String 2, B, 246.94 Hz", u"String 3, G, 196.00 Hz",
    u"String 4, D, 146.83 Hz",      u"String 5, A, 110.00 Hz", u"String 6, low E, 82.41 Hz"};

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
    if (!info)
        info = tuningInfo(Tuning::Standard);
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

QStringView toneColourTitle(ToneColour colour)
{
    return colourInfo(colour).title;
}

std::optional<StringPitch> readStringEntry(QStringView entry, int referencePitch, QString* error)
{
    StringPitch pitch;
    if (const std::optional<Note> note = parseNote(entry)) {
        pitch = {note->name, note->frequency(referencePitch)};
    } else if (const std::optional<double> hertz = parseFrequency(entry)) {
        pitch = {QString(), *hertz};
    } else {
        if (error)
            *error = entry.trimmed().isEmpty()
                         ? QStringLiteral("Enter a note (E2, F#3) or a frequency in Hz.")
                         : QStringLiteral("\"%1\" is neither a note (E2, F#3) nor a frequency "
                                          "in Hz.")
                               .arg(entry.trimmed());
        return std::nullopt;
    }
    // Rounded as shown, so that what is shown in range is accepted.
    const double shown = frequencyText(pitch.frequency).toDouble();
    if (shown < kLowestFrequency || shown > kHighestFrequency) {
        if (error) {
            const QString what = pitch.note.isEmpty()
                                     ? frequencyText(pitch.frequency) + QStringLiteral(" Hz")
                                     : pitch.note + QStringLiteral(" (") +
                                           frequencyText(pitch.frequency) + QStringLiteral(" Hz)");
            *error = QStringLiteral("%1 is outside the tones the tuner plays, 60 Hz to 1.5 kHz.")
                         .arg(what);
        }
        return std::nullopt;
    }
    return pitch;
}

bool TunerChoice::isDefault() const
{
    return referencePitch == kDefaultReferencePitch && tuning == Tuning::Standard &&
           colour == ToneColour::StoredRecordings;
}

StringPitch TunerChoice::stringPitch(int string) const
{
    if (tuning == Tuning::Custom) {
        if (auto pitch = readStringEntry(customStrings[size_t(string - 1)], referencePitch))
            return *pitch;
        return listedPitch(Tuning::Standard, string, referencePitch);
    }
    return listedPitch(tuning, string, referencePitch);
}

QString TunerChoice::stringDescription(int string) const
{
    if (tuning == Tuning::Standard && referencePitch == kDefaultReferencePitch)
        return kStandardNames[string - 1].toString();
    const StringPitch pitch = stringPitch(string);
    const QString hertz = frequencyText(pitch.frequency) + QStringLiteral(" Hz");
    if (pitch.note.isEmpty())
        return QStringLiteral("String %1, %2").arg(string).arg(hertz);
    return QStringLiteral("String %1, %2, %3").arg(string).arg(pitch.note, hertz);
}

} // namespace sonaveld::tones
