// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guitar Sonaveld: the program's entry. Creates the two windows and runs the event loop.

#include "Accessibility.h"
#include "DesktopLinkOpener.h"
#include "FontStandIns.h"
#include "FontWarmUp.h"
#include "PulseConnection.h"
#include "PulseDeviceVolume.h"
#include "PulseSoundService.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The fonts of the first frame are prepared beside the rest of start-up.
    sonaveld::FontWarmUp fonts;
    QApplication app(argc, argv);
    sonaveld::installFontStandIns();
    QFont bold = sonaveld::windowFont();
    bold.setBold(true); // the title bars' captions
    fonts.warm({sonaveld::windowFont(), bold});
    // The desktop entry and icons go by this id; the task bar's text stays the executable's name.
    QGuiApplication::setDesktopFileName(QStringLiteral(SONAVELD_APP_ID));
    sonaveld::installAccessibility();

    sonaveld::PulseConnection pulse; // shared by the sound and the volume; outlives both
    sonaveld::PulseSoundService sound(pulse);
    sonaveld::PulseDeviceVolume volume(pulse);

    TForm1 form1({sound, volume});
    Form1 = &form1;
    sonaveld::DesktopLinkOpener links;
    TForm2 form2(form1.sSkinManager1, links, &form1);
    Form2 = &form2;

    fonts.finish();
    form1.show();
    const int result = app.exec();
    Form2 = nullptr;
    Form1 = nullptr;
    return result;
}
