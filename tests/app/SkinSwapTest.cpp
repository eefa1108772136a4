// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Giving the skin manager another theme while both windows are shown: the windows let go of
// what they held of the earlier skin and draw with the new one. Run under AddressSanitizer
// (the asan preset), a window still reading the freed skin fails here.

#include "RecordingServices.h"
#include "ResourceCatalog.h"
#include "SkinManager.h"
#include "TitleBar.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowDecoration.h"
#include "WindowFrame.h"
#include "WindowMenu.h"

#include <QTest>

using namespace sonaveld;
using namespace sonaveld::testing;

class SkinSwapTest : public QObject
{
    Q_OBJECT
private slots:
    void bothWindowsFollowTheSkinWhileShown();
};

void SkinSwapTest::bothWindowsFollowTheSkinWhileShown()
{
    RecordingSound sound;
    RecordingVolume volume;
    RecordingLinkOpener links;
    TForm1 form1({sound, volume});
    TForm2 form2(form1.sSkinManager1, links, &form1);
    form1.show();
    form2.move(form1.pos() + QPoint(80, 40));
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    // Everything a window holds of the skin in use: frame, title bar with its buttons, the
    // window menu (made again for a new skin), every component.
    auto pictures = [&] {
        return QList<QImage>{form1.grab().toImage(), form2.grab().toImage(),
                             form1.frame()->windowMenu()->grab().toImage()};
    };
    const QList<QImage> themed = pictures();

    SkinManager& manager = *form1.sSkinManager1;
    const QByteArray theme = ResourceCatalog::find(u"THEME", u"RETRO.THEME").toByteArray();
    QVERIFY(!theme.isEmpty());

    // No skin at all: the standard look, frames drawn plainly.
    QVERIFY(manager.loadInternalSkins(
        "[manager]\nSkinName = \"\"\nSkinDirectory = \"\"\nSkinInfo = \"\"\n"));
    QVERIFY(manager.prepared().isEmpty());
    QVERIFY(!form1.frame()->decoration().isSkinned());
    QVERIFY(!form2.frame()->decoration().isSkinned());
    const QList<QImage> plain = pictures();
    for (int i = 0; i < plain.size(); ++i)
        QVERIFY2(plain[i] != themed[i], qPrintable(QString::number(i)));

    // The same theme read anew (a copy of the data, prepared again): it looks as it did.
    QVERIFY(manager.loadInternalSkins(theme));
    QVERIFY(form1.frame()->decoration().isSkinned());
    QCOMPARE(pictures(), themed);
    QCoreApplication::processEvents(); // the repaints the change asked for
}

QTEST_MAIN(SkinSwapTest)
#include "SkinSwapTest.moc"
