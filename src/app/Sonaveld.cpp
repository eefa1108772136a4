// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guitar Sonaveld: the program's entry. Creates the main window (the About window when it is
// first opened) and runs the event loop.

#include "Accessibility.h"
#include "AudioModule.h"
#include "DeferredDeviceVolume.h"
#include "DeferredSoundCapture.h"
#include "DeferredSoundService.h"
#include "DesktopLinkOpener.h"
#include "FontStandIns.h"
#include "FontWarmUp.h"
#include "Translations.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowDecoration.h"
#include "WindowFrame.h"
#include "WindowManager.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Without a display to open (none set, a wrong one, or one that is gone) Qt ends the program
// with abort() and a core dump, after several lines about platform plug-ins. A user gets one
// plain line and the exit status of a failed start instead. This handler is in place only while
// the application object is made; the messages it holds back are passed on once that worked.
struct HeldMessage
{
    QtMsgType type;
    QString category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

// `text` in double quotes, for a terminal: control characters, quotes, backslashes and bytes
// beyond ASCII written as C escapes, so that what a variable holds cannot move the cursor, clear
// the screen or break the line.
QByteArray quotedForTerminal(const QByteArray& text)
{
    QByteArray quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// The line in the user's language: the translations are looked up only on this way out.
QString cannotOpenDisplay()
{
    const char* const line = QT_TRANSLATE_NOOP("main", "cannot open a display (DISPLAY is %1): "
                                                       "run it on a desktop");
    const char* const notSet = QT_TRANSLATE_NOOP("main", "not set");
    const std::unique_ptr<QTranslator> translator = sonaveld::Translations::loadForSystemLocale();
    const auto translated = [&](const char* source) {
        const QString text = translator ? translator->translate("main", source) : QString();
        return text.isEmpty() ? QString::fromUtf8(source) : text;
    };
    const QByteArray display = qgetenv("DISPLAY");
    return translated(line).arg(
        display.isEmpty() ? translated(notSet) : QString::fromLatin1(quotedForTerminal(display)));
}

void whileOpeningDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "sonaveld: %s\n", cannotOpenDisplay().toLocal8Bit().constData());
        std::_Exit(1);
    }
    heldMessages.push_back({type, QString::fromUtf8(context.category), text});
}

void passOnHeldMessages(QtMessageHandler handler)
{
    for (const HeldMessage& held : heldMessages) {
        const QByteArray category = held.category.toUtf8();
        handler(held.type, QMessageLogContext(nullptr, 0, nullptr, category.constData()),
                held.text);
    }
    heldMessages.clear();
}

} // namespace

int main(int argc, char** argv)
{
#if defined(__GLIBC__)
    // A few threads that allocate little (fonts, the sound server's loop, tone making; the
    // real-time path allocates nothing): one malloc arena for all. A thread's own arena keeps
    // the pages of what it once held (the font thread's, half a megabyte resident).
    mallopt(M_ARENA_MAX, 1);
#endif
    // The fonts of the first frame are prepared beside the rest of start-up.
    sonaveld::FontWarmUp fonts;
    const QtMessageHandler defaultHandler = qInstallMessageHandler(whileOpeningDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(defaultHandler);
    passOnHeldMessages(defaultHandler);
    // Before any window: they take their texts when they are made. In the C and English
    // locales nothing is looked up.
    sonaveld::Translations::installForSystemLocale();
    sonaveld::installFontStandIns();
    fonts.warm(
        {sonaveld::windowFont(), sonaveld::WindowDecoration::captionFont(sonaveld::windowFont())});
    // The desktop entry and icons go by this id; the task bar's text stays the executable's name.
    QGuiApplication::setDesktopFileName(QStringLiteral(SONAVELD_APP_ID));
    sonaveld::installAccessibility();

    // The sound server's client (libpulse and a dozen libraries) is loaded only once the first
    // frame is shown; until then the windows' calls are held. The module outlives the services.
    sonaveld::AudioModule audio;
    sonaveld::DeferredSoundService sound;
    sonaveld::DeferredDeviceVolume volume;
    // The tuning meter's input: nothing is opened until the meter first listens.
    sonaveld::DeferredSoundCapture capture;

    TForm1 form1({sound, volume, &capture});
    QObject::connect(form1.frame(), &sonaveld::WindowFrame::firstFrameDrawn, &form1, [&] {
        sonaveld::AudioBackend* backend = audio.load();
        sound.attach(backend ? backend->createSoundService() : nullptr);
        volume.attach(backend ? backend->createDeviceVolume() : nullptr);
        capture.attach(backend ? backend->createSoundCapture() : nullptr);
    });
    // Qt's own texts are needed only once a line edit's menu or the like is opened: its
    // translation is read after the first frame (and, in C and English, not at all).
    QObject::connect(form1.frame(), &sonaveld::WindowFrame::firstFrameDrawn, &form1,
                     &sonaveld::Translations::installQtForSystemLocale, Qt::QueuedConnection);
    Form1 = &form1;
    sonaveld::DesktopLinkOpener links;
    // The About window is built when About is first pressed, not on the way to the first frame.
    std::unique_ptr<TForm2> form2;
    form1.setAboutWindowMaker([&] {
        form2 = std::make_unique<TForm2>(form1.sSkinManager1, links, &form1);
        Form2 = form2.get();
    });

    fonts.finish();
    form1.show();
    // Where no window manager runs, nobody gives the new window the focus: it takes it itself,
    // and starts active with the About button focused, as under a manager.
    sonaveld::windowmanager::activateWhereUnmanaged(form1.windowHandle());
    const int result = app.exec();
    Form2 = nullptr;
    Form1 = nullptr;
    return result;
}
