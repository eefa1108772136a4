// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the program's two windows, built and themed exactly as the program builds them, to
// PNG files: the pictures of the README, the docs and the AppStream metainfo.
//
//   sonaveld_screenshot <output folder>
//
// Writes main.png, about.png and meter.png at the device pixel ratio the environment gives (run it
// with QT_SCALE_FACTOR=1.5 or 2 for HiDPI pictures, which get "@1.5x" or "@2x" in their names). It
// draws offscreen: no display, no sound server. The main window is shown playing string 5 with
// both volume bars at 70 %; the tuning meter hearing an A string 17 cents flat. The texts are in
// the locale's language, as the program shows them (LANG=de_DE.UTF-8 for German).

#include "Accessibility.h"
#include "DeviceVolume.h"
#include "FontStandIns.h"
#include "LinkOpener.h"
#include "MeterWindow.h"
#include "SoundCapture.h"
#include "SoundService.h"
#include "ToolButton.h"
#include "Translations.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QWindow>

#include <cstdio>

namespace {

using namespace sonaveld;

class Silence final : public SoundService
{
public:
    void playLooping(QByteArrayView) override {}
    void playLoopingShared(const QByteArray&) override {}
    void stop() override {}
};

class FixedVolume final : public DeviceVolume
{
public:
    void read(std::function<void(quint32)> done) override
    {
        done(volumeWord(45900, 45900)); // 70 % of 65535, as the bars show it
    }
    void write(quint32) override {}
};

// Hears the A string a little flat, from a microphone.
class FixedPitch final : public SoundCapture
{
public:
    void start(Handlers handlers) override
    {
        handlers.status(Status::Listening, QStringLiteral("Built-in Audio Analog Stereo"));
        handlers.pitch({108.9, 0.97});
    }
    void stop() override {}
};

class NoLinks final : public LinkOpener
{
public:
    void open(const QString&) override {}
};

// "" at ratio 1, else "@<ratio>x", as HiDPI pictures are named.
QString ratioSuffix(qreal ratio)
{
    return ratio == 1.0 ? QString() : QStringLiteral("@%1x").arg(ratio);
}

bool render(QWidget& window, const QString& path)
{
    window.show();
    const QDeadlineTimer deadline(5000);
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    const bool ok = window.grab().save(path, "PNG");
    std::printf("%s %s\n", qPrintable(path), ok ? "" : "WRITE FAILED");
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontStandIns();
    installAccessibility();
    Translations::installForSystemLocale();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path()))
        return 1;
    const QString suffix = ratioSuffix(app.devicePixelRatio());

    Silence sound;
    FixedVolume volume;
    NoLinks links;
    FixedPitch pitch;
    TForm1 form1({sound, volume, &pitch});
    TForm2 form2(form1.sSkinManager1, links);
    form1.ToolButton5->click();
    bool ok = render(form1, folder.filePath(QStringLiteral("main%1.png").arg(suffix)));
    ok &= render(form2, folder.filePath(QStringLiteral("about%1.png").arg(suffix)));
    form1.toggleMeter();
    ok &= render(*form1.meter(), folder.filePath(QStringLiteral("meter%1.png").arg(suffix)));
    return ok ? 0 : 1;
}
