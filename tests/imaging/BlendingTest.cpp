// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A straight-alpha picture drawn the way our picture controls draw it blends source-over:
// alpha 0 leaves what is below, 255 covers it, and the values between mix linearly.

#include "Blending.h"
#include "PngFixture.h"
#include "PngReader.h"

#include <QPainter>
#include <QTest>

using namespace sonaveld::imaging;

class BlendingTest : public QObject
{
    Q_OBJECT
private slots:
    void paintedPictureBlendsStraightSourceOver();
};

void BlendingTest::paintedPictureBlendsStraightSourceOver()
{
    // Every alpha value, over a background that differs in every pixel.
    QImage picture(64, 64, QImage::Format_RGBA8888);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uchar* p = picture.scanLine(y) + x * 4;
            p[0] = uchar(x * 4);
            p[1] = uchar(255 - y * 4);
            p[2] = uchar((x * 37 + y * 11) & 0xff);
            p[3] = uchar((y * 64 + x) & 0xff);
        }
    const PngDecodeResult decoded = decodePng(pngfixture::file(picture, {4}));
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));

    QImage canvas(70, 70, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 70; ++x)
            canvas.setPixel(x, y, qRgb(200 - x, 40 + y, (x * y) & 0xff));
    const QImage under = canvas.copy();
    {
        QPainter painter(&canvas);
        painter.drawImage(QPoint(3, 2), forDrawing(decoded.image));
    }

    int worst = 0;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 70; ++x) {
            const bool covered = x >= 3 && x < 67 && y >= 2 && y < 66;
            const QRgb expected =
                covered ? blendOver(under.pixel(x, y), decoded.image.pixel(x - 3, y - 2))
                        : under.pixel(x, y);
            const QRgb got = canvas.pixel(x, y);
            QCOMPARE(qAlpha(got), 255);
            worst = std::max({worst, std::abs(qRed(got) - qRed(expected)),
                              std::abs(qGreen(got) - qGreen(expected)),
                              std::abs(qBlue(got) - qBlue(expected))});
        }
    // Premultiplied arithmetic rounds once more than the straight formula.
    QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
    QCOMPARE(canvas.pixel(3, 2), under.pixel(3, 2));                                 // alpha 0
    QCOMPARE(canvas.pixel(3 + 63, 2 + 3), decoded.image.pixel(63, 3) | 0xff000000u); // alpha 255
}

QTEST_GUILESS_MAIN(BlendingTest)
#include "BlendingTest.moc"
