// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The guitar pictures on the real windows: drawn at natural size from the control's top-left,
// clipped to the control, and blended by their alpha over the panel behind them, so the panel
// shows through the transparent parts with no box of background colour around the guitar.

#include "Blending.h"
#include "EmbeddedPictures.h"
#include "ImageList.h"
#include "PictureBox.h"
#include "PngReader.h"
#include "RecordingServices.h"
#include "ResourceCatalog.h"
#include "ThemedPanel.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

using namespace sonaveld;
using namespace sonaveld::imaging;
using namespace sonaveld::testing;

namespace {

/// Compares what the control shows with the panel grabbed without it and the picture's pixels,
/// blended by straight-alpha source-over. Returns the largest channel difference.
int worstBlendError(QWidget* panel, PictureBox* control, const QImage& straight, QString* where)
{
    control->hide();
    const QImage without =
        panel->grab(control->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    control->show();
    const QImage with =
        panel->grab(control->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb under = without.pixel(x, y);
            const bool inPicture = x < straight.width() && y < straight.height();
            const QRgb expected = inPicture ? blendOver(under, straight.pixel(x, y)) : under;
            const QRgb got = with.pixel(x, y);
            const int d = std::max({std::abs(qRed(got) - qRed(expected)),
                                    std::abs(qGreen(got) - qGreen(expected)),
                                    std::abs(qBlue(got) - qBlue(expected))});
            if (d > worst) {
                worst = d;
                *where = QStringLiteral("(%1, %2)").arg(x).arg(y);
            }
        }
    return worst;
}

} // namespace

class GuitarOnPanelTest : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowPicture();
    void aboutWindowPicture();
    void glyphsAndIcon();
};

void GuitarOnPanelTest::mainWindowPicture()
{
    RecordingSound sound;
    RecordingVolume volume;
    TForm1 form({sound, volume});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QImage straight = decodePng(ResourceCatalog::find(u"PNG", u"GUITAR_MAIN")).image;
    QCOMPARE(form.Image1->geometry(), QRect(4, 1, 137, 251));
    QCOMPARE(form.Image1->picture().size(), QSize(136, 252));
    QVERIFY(form.Image1->hiDpiPicture().isNull()); // a normal screen decodes no 2x picture
    QString where;
    const int worst = worstBlendError(form.sPanel2, form.Image1, straight, &where);
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("off by %1 at %2").arg(worst).arg(where)));

    // Where the picture is clear the panel shows unchanged, and where it is opaque the guitar.
    const QImage shown = form.sPanel2->grab(form.Image1->geometry()).toImage();
    form.Image1->hide();
    const QImage panelOnly = form.sPanel2->grab(form.Image1->geometry()).toImage();
    QCOMPARE(shown.pixel(0, 0), panelOnly.pixel(0, 0)); // the picture's corner is clear
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != panelOnly.pixel(x, y) ? 1 : 0;
    QVERIFY(differing > 136 * 251 / 10);    // the guitar is there
    QVERIFY(differing < 136 * 251 * 3 / 4); // and no box around it
}

void GuitarOnPanelTest::aboutWindowPicture()
{
    RecordingSound sound;
    RecordingVolume volume;
    TForm1 main({sound, volume});
    RecordingLinkOpener links;
    TForm2 about(main.sSkinManager1, links);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage straight = decodePng(ResourceCatalog::find(u"PNG", u"GUITAR_ABOUT")).image;
    QCOMPARE(about.Image1->picture().size(), QSize(76, 140));
    QString where;
    const int worst = worstBlendError(about.sPanel2, about.Image1, straight, &where);
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("off by %1 at %2").arg(worst).arg(where)));
}

void GuitarOnPanelTest::glyphsAndIcon()
{
    RecordingSound sound;
    RecordingVolume volume;
    TForm1 form({sound, volume});
    QCOMPARE(form.ImageList1->count(), 7);
    // The icon comes right after the window's first frame.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    // The sizes title and task bars show it at (the large one is only installed, for launchers;
    // twice these sizes only on HiDPI screens).
    QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, QList<QSize>({{16, 16}, {32, 32}, {48, 48}}));
}

QTEST_MAIN(GuitarOnPanelTest)
#include "GuitarOnPanelTest.moc"
