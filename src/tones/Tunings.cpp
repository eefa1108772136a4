// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tunings.h"

#include <QCoreApplication>

#include <algorithm>

namespace sonaveld::tones {

namespace {

// Each row gives a tuning, its English title marked for translation in the "Tunings" context, its
// settings key and its six notes with string 1 first. The rows' order is the order listedTunings
// hands out, and Custom has no row.
constexpr TuningInfo kTunings[] = {
    {Tuning::Standard,
     QT_TRANSLATE_NOOP("Tunings", "Standard"),
     u"standard",
     {u"E4", u"B3", u"G3", u"D3", u"A2", u"E2"}},
    {Tuning::DropD,
     QT_TRANSLATE_NOOP("Tunings", "Drop D"),
     u"drop-d",
     {u"E4", u"B3", u"G3", u"D3", u"A2", u"D2"}},
    {Tuning::DoubleDropD,
     QT_TRANSLATE_NOOP("Tunings", "Double drop D"),
     u"double-drop-d",
     {u"D4", u"B3", u"G3", u"D3", u"A2", u"D2"}},
    {Tuning::Dadgad,
     QT_TRANSLATE_NOOP("Tunings", "DADGAD"),
     u"dadgad",
     {u"D4", u"A3", u"G3", u"D3", u"A2", u"D2"}},
    {Tuning::OpenD,
     QT_TRANSLATE_NOOP("Tunings", "Open D"),
     u"open-d",
     {u"D4", u"A3", u"F#3", u"D3", u"A2", u"D2"}},
    {Tuning::OpenG,
     QT_TRANSLATE_NOOP("Tunings", "Open G"),
     u"open-g",
     {u"D4", u"B3", u"G3", u"D3", u"G2", u"D2"}},
    {Tuning::OpenE,
     QT_TRANSLATE_NOOP("Tunings", "Open E"),
     u"open-e",
     {u"E4", u"B3", u"G#3", u"E3", u"B2", u"E2"}},
    {Tuning::HalfStepDown,
     QT_TRANSLATE_NOOP("Tunings", "Half step down"),
     u"half-step-down",
     {u"Eb4", u"Bb3", u"Gb3", u"Db3", u"Ab2", u"Eb2"}},
    {Tuning::WholeStepDown,
     QT_TRANSLATE_NOOP("Tunings", "Whole step down"),
     u"whole-step-down",
     {u"D4", u"A3", u"F3", u"C3", u"G2", u"D2"}},
};

constexpr QStringView kCustomKey = u"custom";

} // namespace

// The span views the static table directly, so it stays valid for the whole run of the program.
std::span<const TuningInfo> listedTunings()
{
    return kTunings;
}

QString tuningTitle(const TuningInfo& info)
{
    // The context must be "Tunings", as in the QT_TRANSLATE_NOOP marks above, or no translation is
    // found and the English title comes back.
    return QCoreApplication::translate("Tunings", info.title);
}

const TuningInfo* tuningInfo(Tuning tuning)
{
    // This is a linear search over nine rows. Custom has no row, so it ends at std::end and gives
    // nullptr.
    const auto* found = std::find_if(std::begin(kTunings), std::end(kTunings),
                                     [&](const TuningInfo& t) { return t.tuning == tuning; });
    return found == std::end(kTunings) ? nullptr : found;
}

std::optional<Tuning> tuningByKey(QStringView key)
{
    // Custom is checked on its own because its key is not in the table.
    if (key == kCustomKey)
        return Tuning::Custom;
    for (const TuningInfo& t : kTunings) {
        if (t.key == key)
            return t.tuning;
    }
    return std::nullopt;
}

QStringView tuningKey(Tuning tuning)
{
    const TuningInfo* info = tuningInfo(tuning);
    // Any tuning without a row, which means Custom, falls back to "custom", so
    // tuningByKey(tuningKey(Custom)) gives Custom back.
    return info ? info->key : kCustomKey;
}

} // namespace sonaveld::tones
