// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TunerChoice.h"

#include <QString>

namespace sonaveld::tones {

/// The player's choice, remembered across runs in the desktop's usual place for settings:
/// $XDG_CONFIG_HOME/com.example.Sonaveld/sonaveld.conf (QSettings' INI format; where
/// XDG_CONFIG_HOME is not set, ~/.config), as QSettings names the file of the organisation
/// "com.example.Sonaveld" and the application "sonaveld".
///
/// Only what differs from the default is written; the default leaves no file. A file that
/// cannot be read, or values in it that are out of range or unknown, give the default for
/// those values and are left as they are until the player chooses again.
class ChoiceStore
{
public:
    /// The store in `filePath`; by default the usual place.
    explicit ChoiceStore(QString filePath = usualPath());

    static QString usualPath();
    QString filePath() const { return m_filePath; }

    /// True when a file is there (the only look at the disk while nothing was chosen).
    bool exists() const;

    /// The remembered choice, value by value; the default where there is none or it is bad.
    TunerChoice load() const;

    /// Remembers `choice`: its values that differ from the default, or, for the default, no
    /// file at all. False when the file could not be written or removed.
    bool save(const TunerChoice& choice) const;

private:
    QString m_filePath;
};

} // namespace sonaveld::tones
