// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's texts in the user's language: which locales get a translation, and the windows
// made under one. The window menu keeps its Russian captions and the product name and links
// stay as they are in every language; in C and English every text is the source text.

#include "Translations.h"
#include "ContextMenu.h"
#include "CustomTuningDialog.h"
#include "EffectLabel.h"
#include "MeterWindow.h"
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

#include <cmath>

using namespace sonaveld;
using namespace sonaveld::testing;

namespace {

/// The translators of `localeName`, ours and Qt's, installed while it lives (none for the
/// source language).
struct InstalledLanguage
{
    // Our own translator for the locale. It stays null where Translations::load returns none,
    // which the tests expect for the source language and for a language we do not have.
    std::unique_ptr<QTranslator> translator;
    // Qt's own translator for the same locale. It can exist where ours does not, as for Japanese,
    // and is null when Qt's translation files are not found.
    std::unique_ptr<QTranslator> qtTranslator;
    // Both translators are loaded in the member initialisers before the body installs anything, so
    // a locale with only one of the two still gets that one installed.
    explicit InstalledLanguage(const QString& localeName)
        : translator(Translations::load(QLocale(localeName))),
          qtTranslator(Translations::loadQt(QLocale(localeName)))
    {
        // Null translators are skipped, so QCoreApplication is given only what was loaded; the C
        // locale installs nothing and the source texts show.
        for (QTranslator* t : {translator.get(), qtTranslator.get()}) {
            if (t)
                QCoreApplication::installTranslator(t);
        }
    }
    // Removal runs in the destructor body, before the unique_ptr members delete the translators,
    // so the application is never left holding a pointer to a deleted translator.
    ~InstalledLanguage()
    {
        // This is the same null check as at install, so only the translators that were installed
        // are removed.
        for (QTranslator* t : {translator.get(), qtTranslator.get()}) {
            if (t)
                QCoreApplication::removeTranslator(t);
        }
    }
};

// Collects a menu's entry captions in their order, leaving separators out. Any tab and shortcut
// stay in the text, so a whole list can be compared at once.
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

// The test has two parts. The first checks what the Translations loaders pick for a locale. The
// second checks what the main window, the About window, the tuner menu, the custom tuning dialog
// and the tuning meter show when they are built with those translators installed.
class TranslationsTest : public QObject
{
    Q_OBJECT
private slots:
    void languageComesFromTheLocale_data();
    void languageComesFromTheLocale();
    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
};

// Each row gives a locale name and whether it counts as the source language. It also gives our
// translation of the About caption and Qt's translation of a line edit's Undo entry; an empty text
// means that translator must not load.
void TranslationsTest::languageComesFromTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("source");
    QTest::addColumn<QString>("about"); // empty: no translator
    QTest::addColumn<QString>("undo");  // Qt's own, of a line edit's menu; empty: none loaded

    // C and both English locales are the source language. Neither our translator nor Qt's loads
    // for them, so every text stays as written.
    QTest::newRow("C") << QStringLiteral("C") << true << QString() << QString();
    QTest::newRow("English, US") << QStringLiteral("en_US") << true << QString() << QString();
    QTest::newRow("English, GB") << QStringLiteral("en_GB") << true << QString() << QString();
    // Qt has Japanese: its own texts are in the user's language even where ours are not.
    QTest::newRow("a language we do not have")
        << QStringLiteral("ja_JP") << false << QString() << QStringLiteral("元に戻す(&U)");
    QTest::newRow("German") << QStringLiteral("de_DE") << false << QStringLiteral("Über")
                            << QStringLiteral("&Rückgängig");
    // de_AT must give the same texts as de_DE, ours and Qt's. This means the loader falls back
    // from language and territory to the language alone.
    QTest::newRow("German, Austria: the language's file")
        << QStringLiteral("de_AT") << false << QStringLiteral("Über")
        << QStringLiteral("&Rückgängig");
    // French for Canada and Spanish for Mexico likewise resolve to their language's texts, in both
    // catalogues.
    QTest::newRow("French, Canada") << QStringLiteral("fr_CA") << false
                                    << QStringLiteral("À propos") << QStringLiteral("&Annuler");
    QTest::newRow("Spanish, Mexico") << QStringLiteral("es_MX") << false
                                     << QStringLiteral("Acerca de") << QStringLiteral("&Deshacer");
    QTest::newRow("Russian") << QStringLiteral("ru_RU") << false << QStringLiteral("О программе")
                             << QStringLiteral("&Отменить действие");
}

// isSourceLanguage and the presence of a translator are checked separately, because ja_JP is not
// the source language yet has no translator of ours.
void TranslationsTest::languageComesFromTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, source);
    QFETCH(QString, about);
    QFETCH(QString, undo);
    QCOMPARE(Translations::isSourceLanguage(QLocale(locale)), source);
    const std::unique_ptr<QTranslator> translator = Translations::load(QLocale(locale));
    // A translator exists exactly when the row gives an About text. When it does, the TForm1
    // context's About message must translate to that text.
    QCOMPARE(bool(translator), !about.isEmpty());
    if (translator)
        QCOMPARE(translator->translate("TForm1", "About"), about);
    // Qt's translations as Debian installs them (qt6-translations-l10n).
    const std::unique_ptr<QTranslator> qt = Translations::loadQt(QLocale(locale));
    // This check fails both ways: a Qt translator loaded where none is expected, or none loaded
    // where one is. The message names the distribution package the comment above refers to.
    QVERIFY2(bool(qt) == !undo.isEmpty(),
             "Qt's translations are missing: install qt6-translations-l10n");
    // The QLineEdit context and the &Undo source text belong to Qt, so this line checks Qt's
    // catalogue and not ours.
    if (qt)
        QCOMPARE(qt->translate("QLineEdit", "&Undo"), undo);
}

// Both lists are compared whole, in the order the comments below give. An entry added on one side
// must be added at the same place on the other.
void TranslationsTest::windowsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    // About button, Volume, Synchronize, string 1's name, Mute's name, key 1's tool tip,
    // the About window's version, its first caption, the context menu's first submenu, the
    // custom tuning dialog's caption and Cancel.
    QTest::addColumn<QStringList>("texts");
    // The tuning meter's menu entry and caption, what it says while connecting and without a sound
    // input, its status and what it says at rest while listening, and what it says of a B string
    // 3 cents flat and of a C sharp in tune.
    QTest::addColumn<QStringList>("meter");

    // The C row gives the source texts, written with a decimal point (329.63 Hz). The other rows
    // expect the locale's comma, so the number format follows the language too.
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
                       QStringLiteral("Cancel")}
        << QStringList{QStringLiteral("Tuning meter\tL"),
                       QStringLiteral("Tuning meter"),
                       QStringLiteral("Connecting to the sound input…"),
                       QStringLiteral("No sound input: connect a microphone"),
                       QStringLiteral("Listening to Monitor of tuner"),
                       QStringLiteral("No note heard"),
                       QStringLiteral("B3, 3 cents flat"),
                       QStringLiteral("C sharp 3, in tune")};
    // This locale name carries a codeset suffix and still selects German. The meter then names B
    // as H and C sharp as Cis, as German note names do.
    QTest::newRow("German")
        << QStringLiteral("de_DE.UTF-8")
        << QStringList{QStringLiteral("Über"),        QStringLiteral("Lautstärke"),
                       QStringLiteral("Synchron"),    QStringLiteral("Saite 1, hohes E, 329,63 Hz"),
                       QStringLiteral("Stumm"),       QStringLiteral("Taste 1"),
                       QStringLiteral("Version 1.0"), QStringLiteral("Adresse für Ihre Hinweise:"),
                       QStringLiteral("Kammerton"),   QStringLiteral("Eigene Stimmung"),
                       QStringLiteral("Abbrechen")}
        << QStringList{QStringLiteral("Stimmanzeige\tL"),
                       QStringLiteral("Stimmanzeige"),
                       QStringLiteral("Verbindung zum Audioeingang wird hergestellt…"),
                       QStringLiteral("Kein Audioeingang: bitte ein Mikrofon anschließen"),
                       QStringLiteral("Hört zu: Monitor of tuner"),
                       QStringLiteral("Kein Ton zu hören"),
                       QStringLiteral("H3, 3 Cent zu tief"),
                       QStringLiteral("Cis 3, gestimmt")};
    // French and Spanish name the notes with solfège syllables (si, do). French also puts a space
    // before its colons.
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
                                           QStringLiteral("Annuler")}
                            << QStringList{
                                   QStringLiteral("Accordeur\tL"),
                                   QStringLiteral("Accordeur"),
                                   QStringLiteral("Connexion à l’entrée audio…"),
                                   QStringLiteral("Aucune entrée audio : branchez un micro"),
                                   QStringLiteral("À l’écoute de Monitor of tuner"),
                                   QStringLiteral("Aucune note entendue"),
                                   QStringLiteral("si 3, 3 cents trop bas"),
                                   QStringLiteral("do dièse 3, juste")};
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
                                            QStringLiteral("Cancelar")}
                             << QStringList{QStringLiteral("Afinador\tL"),
                                            QStringLiteral("Afinador"),
                                            QStringLiteral("Conectando con la entrada de sonido…"),
                                            QStringLiteral(
                                                "No hay entrada de sonido: conecte un micrófono"),
                                            QStringLiteral("Escuchando Monitor of tuner"),
                                            QStringLiteral("No se oye ninguna nota"),
                                            QStringLiteral("si 3, 3 cents por debajo"),
                                            QStringLiteral("do sostenido 3, afinada")};
    // As in every row, the capture source's name "Monitor of tuner" passes through untranslated
    // inside the translated sentences.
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
                                            QStringLiteral("Отмена")}
                             << QStringList{
                                    QStringLiteral("Тюнер\tL"),
                                    QStringLiteral("Тюнер"),
                                    QStringLiteral("Подключение к звуковому входу…"),
                                    QStringLiteral("Нет звукового входа: подключите микрофон"),
                                    QStringLiteral("Слушаю: Monitor of tuner"),
                                    QStringLiteral("Нота не слышна"),
                                    QStringLiteral("си 3, ниже на 3 цента"),
                                    QStringLiteral("до-диез 3, настроено")};
}

void TranslationsTest::windowsSpeakTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, meter);
    // The language is installed before any window is made, because the windows take their texts as
    // they are built. Being declared first, it is destroyed last, after both forms and the meter
    // readout.
    const InstalledLanguage language(locale);
    // Of the locales in the rows, only C loads no translator of ours.
    QCOMPARE(bool(language.translator), locale != u"C");

    RecordingSound sound;
    RecordingVolume volume;
    ScriptedCapture capture;
    RecordingLinkOpener links;
    // The scripted capture is passed into the main window so the test can later report capture
    // states to the meter window.
    TForm1 form1({sound, volume, &capture});
    TForm2 form2(form1.sSkinManager1, links, &form1);
    // The dialog is read without being shown, because its texts exist from construction.
    CustomTuningDialog* custom = form1.tunerMenu()->customDialog();

    // The order matches the texts column: the About button, the Volume group, the Synchronize
    // check box, the names of string 1 and Mute, and key 1's tool tip. Then come the About
    // window's version and first caption, the tuner menu's third action, the dialog's caption and
    // its Cancel button.
    const QStringList shown{
        form1.sButton7->text(), form1.sGroupBox1->title(), form1.sCheckBox1->text(),
        form1.ToolButton1->accessibleName(), form1.ToolButton7->accessibleName(),
        form1.ToolButton1->toolTip(), form2.sLabelFX2->text(), form2.Label5->text(),
        // Below the tuning meter's entry and its separator.
        form1.tunerMenu()->menu()->actions().value(2)->text(), custom->frame()->caption(),
        custom->findChild<ThemedButton*>(QStringLiteral("CancelButton"))->text()};
    QCOMPARE(shown, texts);
    QCOMPARE(form2.frame()->caption(), texts.first()); // the About window is called as its button

    // The tuning meter, made under the language as the program makes it.
    form1.toggleMeter();
    // toggleMeter makes the meter window under the installed language. The QVERIFY stops the test
    // before any use of a null window.
    MeterWindow* window = form1.meter();
    QVERIFY(window);
    // The tuner menu's first action is the meter's entry, with its L shortcut after a tab. The
    // caption and the connecting text are read before any capture report arrives.
    QStringList said{form1.tunerMenu()->menu()->actions().value(0)->text(),
                     window->frame()->caption(), window->spokenText()};
    // A NoSource report switches the spoken text to the no-input message.
    capture.report(SoundCapture::Status::NoSource);
    said << window->spokenText();
    // A Listening report with a source name gives a status that names the source. Since nothing
    // has been heard yet, the spoken text is the at-rest message.
    capture.report(SoundCapture::Status::Listening, QStringLiteral("Monitor of tuner"));
    said << window->statusText() << window->spokenText();
    // The frequency is 3 cents below 246.9417 Hz. exp2(-3/1200) ≈ 0.998269, so the meter hears
    // about 246.514 Hz and must report B3, 3 cents flat.
    window->hear({246.9417 * std::exp2(-3.0 / 1200.0), 0.9});
    said << window->spokenText();
    // The meter window is closed before the readout check and before the forms go out of scope.
    window->close();
    // A TuningReadout made on its own gives the same wording without any window. At 138.5913 Hz it
    // must report the C sharp in tune that the rows expect.
    TuningReadout readout;
    readout.hear({138.5913, 0.9}, 0);
    said << readout.spokenText();
    QCOMPARE(said, meter);

    // The product's name and the addresses are the same in every language.
    QCOMPARE(form1.frame()->caption(), QStringLiteral("Guitar Sonaveld 1.0"));
    // The product name, the contact address and the link stay untranslated in every row. An @ and
    // an http prefix are enough to recognise the last two.
    QCOMPARE(form2.sLabelFX1->text(), QStringLiteral("Guitar Sonaveld"));
    QVERIFY(form2.Label1->text().contains(u'@'));
    QVERIFY(form2.Label2->text().startsWith(u"http"));

    // The window menu keeps the theme's Russian captions.
    const QStringList russian{QStringLiteral("Восстановить"), QStringLiteral("Переместить"),
                              QStringLiteral("Размер"), QStringLiteral("Свернуть"),
                              QStringLiteral("Закрыть\tAlt+F4")};
    // Whatever the locale, the main window's window menu lists five Russian entries, the last with
    // Alt+F4 after a tab. The About window's menu has only the Move and Size entries.
    QCOMPARE(entryTexts(form1.frame()->windowMenu()), russian);
    QCOMPARE(entryTexts(form2.frame()->windowMenu()),
             (QStringList{QStringLiteral("Переместить"), QStringLiteral("Размер")}));
}

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
