// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace sonaveld {

namespace {

// As gettext has it, a messages locale of C or POSIX (LC_ALL, else LC_MESSAGES, else LANG; none
// set is C) means the texts as written, whatever LANGUAGE lists.
bool messagesAsWritten()
{
    QByteArray messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(variable);
        if (!messages.isEmpty())
            break;
    }
    return messages.isEmpty() || messages == "C" || messages == "POSIX" ||
           messages.startsWith("C.");
}

void installForever(std::unique_ptr<QTranslator> translator)
{
    if (!translator)
        return;
    // Owned by the application: texts are translated for as long as it runs.
    QTranslator* installed = translator.release();
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
}

} // namespace

bool Translations::isSourceLanguage(const QLocale& locale)
{
    // The language of messages comes first (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), not that of
    // numbers: the first of the user's languages decides.
    const QStringList languages = locale.uiLanguages();
    const QLocale first = languages.isEmpty() ? locale : QLocale(languages.first());
    return first.language() == QLocale::C || first.language() == QLocale::English;
}

std::unique_ptr<QTranslator> Translations::load(const QLocale& locale)
{
    if (isSourceLanguage(locale))
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("sonaveld"), QStringLiteral("_"),
                          QStringLiteral(":/i18n")))
        return nullptr;
    return translator;
}

std::unique_ptr<QTranslator> Translations::loadForSystemLocale()
{
    return messagesAsWritten() ? nullptr : load(QLocale::system());
}

void Translations::installForSystemLocale()
{
    installForever(loadForSystemLocale());
}

std::unique_ptr<QTranslator> Translations::loadQt(const QLocale& locale, const QString& folder)
{
    if (isSourceLanguage(locale))
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                           : folder))
        return nullptr;
    return translator;
}

void Translations::installQtForSystemLocale()
{
    if (!messagesAsWritten())
        installForever(loadQt(QLocale::system()));
}

} // namespace sonaveld
