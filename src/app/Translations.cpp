// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>

namespace sonaveld {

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
    QByteArray messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(variable);
        if (!messages.isEmpty())
            break;
    }
    if (messages.isEmpty() || messages == "C" || messages == "POSIX" || messages.startsWith("C."))
        return nullptr;
    return load(QLocale::system());
}

void Translations::installForSystemLocale()
{
    std::unique_ptr<QTranslator> translator = loadForSystemLocale();
    if (!translator)
        return;
    // Owned by the application: texts are translated for as long as it runs.
    QTranslator* installed = translator.release();
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
}

} // namespace sonaveld
