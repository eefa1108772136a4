// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChoiceStore.h"

#include "Notes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace sonaveld::tones {

namespace {

// Keys written as "Group/Name" are stored by QSettings' INI format as a key under a [Group]
// section, so the file holds [Tuning] and [Tone] sections.
const QString kReferencePitch = QStringLiteral("Tuning/ReferencePitch");
const QString kTuning = QStringLiteral("Tuning/Name");
const QString kColour = QStringLiteral("Tone/Colour");

// Gives "Tuning/String1" to "Tuning/String6"; load and save both count strings 1 to 6 and index
// customStrings with string - 1.
QString stringKey(int string)
{
    return QStringLiteral("Tuning/String%1").arg(string);
}

} // namespace

ChoiceStore::ChoiceStore(QString filePath) : m_filePath(std::move(filePath)) {}

QString ChoiceStore::usualPath()
{
    // The file sits in a directory named by SONAVELD_APP_ID under the generic config location; the
    // macro is joined to the neighbouring literals at compile time, so it must expand to a string
    // literal.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/" SONAVELD_APP_ID "/sonaveld.conf");
}

bool ChoiceStore::exists() const
{
    return QFileInfo::exists(m_filePath);
}

TunerChoice ChoiceStore::load() const
{
    TunerChoice choice;
    // With no file, the default comes back without QSettings ever opening the path.
    if (!exists())
        return choice;
    const QSettings file(m_filePath, QSettings::IniFormat);

    bool ok = false;
    // Read as trimmed text and then as an int, so " 442 " is accepted; a non-integer like "440.5"
    // or a pitch outside the allowed range leaves the default.
    const int pitch = file.value(kReferencePitch).toString().trimmed().toInt(&ok);
    if (ok && pitch >= kLowestReferencePitch && pitch <= kHighestReferencePitch)
        choice.referencePitch = pitch;
    if (auto tuning = tuningByKey(file.value(kTuning).toString().trimmed()))
        choice.tuning = *tuning;
    if (auto colour = toneColourByKey(file.value(kColour).toString().trimmed()))
        choice.colour = *colour;
    for (int string = 1; string <= 6; ++string) {
        const QVariant entry = file.value(stringKey(string));
        // Only a plain string entry counts: an INI value with an unquoted comma comes back from
        // QSettings as a string list and is skipped. The reference pitch is read above first,
        // because a note entry's frequency, and so whether it is in range, depends on it.
        if (entry.typeId() == QMetaType::QString &&
            readStringEntry(entry.toString(), choice.referencePitch))
            choice.customStrings[size_t(string - 1)] = entry.toString().trimmed();
    }
    return choice;
}

bool ChoiceStore::save(const TunerChoice& choice) const
{
    const TunerChoice defaults;
    // Saving the default returns true when there is no file or it was removed.
    if (choice == defaults)
        return !exists() || QFile::remove(m_filePath);

    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return false;
    QSettings file(m_filePath, QSettings::IniFormat);
    // Clearing first drops keys from an earlier save that now equal the default, and any bad
    // values, so the file holds only the current differences.
    file.clear();
    if (choice.referencePitch != defaults.referencePitch)
        file.setValue(kReferencePitch, choice.referencePitch);
    if (choice.tuning != defaults.tuning)
        file.setValue(kTuning, tuningKey(choice.tuning).toString());
    if (choice.colour != defaults.colour)
        file.setValue(kColour, toneColourKey(choice.colour).toString());
    for (int string = 1; string <= 6; ++string) {
        const QString& entry = choice.customStrings[size_t(string - 1)];
        // Each custom string is written whenever it differs from the default, whatever the chosen
        // tuning.
        if (entry != defaults.customStrings[size_t(string - 1)])
            file.setValue(stringKey(string), entry);
    }
    file.sync();
    // sync() writes the file now, so status() reports whether that write failed.
    return file.status() == QSettings::NoError;
}

} // namespace sonaveld::tones
