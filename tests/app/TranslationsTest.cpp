// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's texts in the user's language: which locales get a translation, and the windows
// made under one. The window menu keeps its Russian captions and the product name and links
// stay as they are in every language; in C and English every text is the source text.

#include "Translations.h"
#include "ContextMenu.h"
#include "CustomTuningDialog.h"
#include "EffectLabel.h"
#include "RecordingServices.h"
#include "StringKeys.h"
#include "TextLabel.h"
#include "ThemedButton.h"
#include "ThemedCheckBox.h"
#include "ThemedGroupBox.h"
#include "ThemedToolBar.h"
#include "ThemedTrackBar.h"
#include "ToolButton.h"
#include "TunerMenu.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowFrame.h"
#include "WindowMenu.h"

#include <QTest>

using namespace sonaveld;
using namespace sonaveld::testing;

namespace {

/// The translator of `localeName` installed while it lives (none for the source language).
struct InstalledLanguage
{
    std::unique_ptr<QTranslator> translator;
    explicit InstalledLanguage(const QString& localeName)
        : translator(Translations::load(QLocale(localeName)))
    {
        if (translator)
            QCoreApplication::installTranslator(translator.get());
    }
    ~InstalledLanguage()
    {
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
    }
};

QStringList entryTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT
private slots:
    void languageComesFromTheLocale_data();
    void languageComesFromTheLocale();
    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
};

void TranslationsTest::languageComesFromTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("source");
    QTest::addColumn<QString>("about"); // empty: no translator

    QTest::newRow("C") << QStringLiteral("C") << true << QString();
    QTest::newRow("English, US") << QStringLiteral("en_US") << true << QString();
    QTest::newRow("English, GB") << QStringLiteral("en_GB") << true << QString();
    QTest::newRow("a language we do not have") << QStringLiteral("ja_JP") << false << QString();
    QTest::newRow("German") << QStringLiteral("de_DE") << false << QStringLiteral("Über");
    QTest::newRow("German, Austria: the language's file")
        << QStringLiteral("de_AT") << false << QStringLiteral("Über");
    QTest::newRow("French, Canada")
        << QStringLiteral("fr_CA") << false << QStringLiteral("À propos");
    QTest::newRow("Spanish, Mexico")
        << QStringLiteral("es_MX") << false << QStringLiteral("Acerca de");
    QTest::newRow("Russian") << QStringLiteral("ru_RU") << false << QStringLiteral("О программе");
}

void TranslationsTest::languageComesFromTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, source);
    QFETCH(QString, about);
    QCOMPARE(Translations::isSourceLanguage(QLocale(locale)), source);
    const std::unique_ptr<QTranslator> translator = Translations::load(QLocale(locale));
    QCOMPARE(bool(translator), !about.isEmpty());
    if (translator)
        QCOMPARE(translator->translate("TForm1", "About"), about);
}

void TranslationsTest::windowsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    // About button, Volume, Synchronize, string 1's name, Mute's name, key 1's tool tip,
    // the About window's version, its first caption, the context menu's first submenu, the
    // custom tuning dialog's caption and Cancel.
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("C: the texts as written")
        << QStringLiteral("C")
        << QStringList{QStringLiteral("About"),
                       QStringLiteral("Volume"),
                       QStringLiteral("Synchronize"),
                       QStringLiteral("String 1, high E, 329.63 Hz"),
                       QStringLiteral("Mute"),
                       QStringLiteral("Key 1"),
                       QStringLiteral("version 1.0"),
                       QStringLiteral("Address for your remarks:"),
                       QStringLiteral("Reference pitch"),
                       QStringLiteral("Custom tuning"),
                       QStringLiteral("Cancel")};
    QTest::newRow("German")
        << QStringLiteral("de_DE.UTF-8")
        << QStringList{QStringLiteral("Über"),        QStringLiteral("Lautstärke"),
                       QStringLiteral("Synchron"),    QStringLiteral("Saite 1, hohes E, 329,63 Hz"),
                       QStringLiteral("Stumm"),       QStringLiteral("Taste 1"),
                       QStringLiteral("Version 1.0"), QStringLiteral("Adresse für Ihre Hinweise:"),
                       QStringLiteral("Kammerton"),   QStringLiteral("Eigene Stimmung"),
                       QStringLiteral("Abbrechen")};
    QTest::newRow("French") << QStringLiteral("fr_FR")
                            << QStringList{QStringLiteral("À propos"),
                                           QStringLiteral("Volume"),
                                           QStringLiteral("Lier"),
                                           QStringLiteral("Corde 1, mi aigu, 329,63 Hz"),
                                           QStringLiteral("Silence"),
                                           QStringLiteral("Touche 1"),
                                           QStringLiteral("version 1.0"),
                                           QStringLiteral("Adresse pour vos remarques :"),
                                           QStringLiteral("Diapason"),
                                           QStringLiteral("Accordage personnalisé"),
                                           QStringLiteral("Annuler")};
    QTest::newRow("Spanish") << QStringLiteral("es_ES")
                             << QStringList{QStringLiteral("Acerca de"),
                                            QStringLiteral("Volumen"),
                                            QStringLiteral("Vincular"),
                                            QStringLiteral("Cuerda 1, mi agudo, 329,63 Hz"),
                                            QStringLiteral("Silencio"),
                                            QStringLiteral("Tecla 1"),
                                            QStringLiteral("versión 1.0"),
                                            QStringLiteral("Dirección para sus comentarios:"),
                                            QStringLiteral("Diapasón"),
                                            QStringLiteral("Afinación personalizada"),
                                            QStringLiteral("Cancelar")};
    QTest::newRow("Russian") << QStringLiteral("ru_RU")
                             << QStringList{QStringLiteral("О программе"),
                                            QStringLiteral("Громкость"),
                                            QStringLiteral("Связать"),
                                            QStringLiteral("Струна 1, ми высокая, 329,63 Гц"),
                                            QStringLiteral("Без звука"),
                                            QStringLiteral("Клавиша 1"),
                                            QStringLiteral("версия 1.0"),
                                            QStringLiteral("Адрес для ваших замечаний:"),
                                            QStringLiteral("Камертон"),
                                            QStringLiteral("Свой строй"),
                                            QStringLiteral("Отмена")};
}

void TranslationsTest::windowsSpeakTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, texts);
    const InstalledLanguage language(locale);
    QCOMPARE(bool(language.translator), locale != u"C");

    RecordingSound sound;
    RecordingVolume volume;
    RecordingLinkOpener links;
    TForm1 form1({sound, volume});
    TForm2 form2(form1.sSkinManager1, links, &form1);
    CustomTuningDialog* custom = form1.tunerMenu()->customDialog();

    const QStringList shown{
        form1.sButton7->text(), form1.sGroupBox1->title(), form1.sCheckBox1->text(),
        form1.ToolButton1->accessibleName(), form1.ToolButton7->accessibleName(),
        form1.ToolButton1->toolTip(), form2.sLabelFX2->text(), form2.Label5->text(),
        // Below the tuning meter's entry and its separator.
        form1.tunerMenu()->menu()->actions().value(2)->text(), custom->frame()->caption(),
        custom->findChild<ThemedButton*>(QStringLiteral("CancelButton"))->text()};
    QCOMPARE(shown, texts);
    QCOMPARE(form2.frame()->caption(), texts.first()); // the About window is called as its button

    // The product's name and the addresses are the same in every language.
    QCOMPARE(form1.frame()->caption(), QStringLiteral("Guitar Sonaveld 1.0"));
    QCOMPARE(form2.sLabelFX1->text(), QStringLiteral("Guitar Sonaveld"));
    QVERIFY(form2.Label1->text().contains(u'@'));
    QVERIFY(form2.Label2->text().startsWith(u"http"));

    // The window menu keeps the theme's Russian captions.
    const QStringList russian{QStringLiteral("Восстановить"), QStringLiteral("Переместить"),
                              QStringLiteral("Размер"), QStringLiteral("Свернуть"),
                              QStringLiteral("Закрыть\tAlt+F4")};
    QCOMPARE(entryTexts(form1.frame()->windowMenu()), russian);
    QCOMPARE(entryTexts(form2.frame()->windowMenu()),
             (QStringList{QStringLiteral("Переместить"), QStringLiteral("Размер")}));
}

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
