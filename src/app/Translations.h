// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

namespace sonaveld {

/// The program's texts in the user's language, from the translations compiled into it
/// (translations/*.ts, as ":/i18n/sonaveld_<language>.qm"), and Qt's own texts (the line edits'
/// context menus, standard buttons) from Qt's translations on the system (qtbase_<language>.qm in
/// Qt's translations folder; Debian's qt6-translations-l10n). The texts in the code are English.
class Translations
{
public:
    /// Whether `locale` reads the texts as written: C, POSIX and English. Nothing is looked up
    /// for it.
    static bool isSourceLanguage(const QLocale& locale);

    /// The translator for the first of the user's languages (`locale`'s uiLanguages) that we
    /// have, or nothing: for the source language, or a language we do not have.
    static std::unique_ptr<QTranslator> load(const QLocale& locale);

    /// The translator for the system locale, or nothing. As gettext does, a messages locale of
    /// C or POSIX (LC_ALL, else LC_MESSAGES, else LANG; none set is C) means the texts as
    /// written, whatever LANGUAGE lists.
    static std::unique_ptr<QTranslator> loadForSystemLocale();

    /// Installs the system locale's translator, if any, for the application's lifetime. Call
    /// it before any window is made: windows take their texts when they are made.
    static void installForSystemLocale();

    /// Qt's own translation for `locale`, from `folder` (by default Qt's translations folder), or
    /// nothing: for the source language, or where it is not installed.
    static std::unique_ptr<QTranslator> loadQt(const QLocale& locale, const QString& folder = {});

    /// Installs Qt's own translation for the system locale, if any, for the application's
    /// lifetime. Qt makes its texts when they are shown (a line edit's context menu), so this
    /// may come after the first frame; windows already shown are told of the new language.
    static void installQtForSystemLocale();
};

} // namespace sonaveld
