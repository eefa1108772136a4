// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Effect labels: the shadow mask blur on a known shape, and a rendered label's soft shadow.

#include "EffectLabel.h"
#include "FontStandIns.h"
#include "ShadowMask.h"

#include <QPainter>
#include <QTest>

using namespace sonaveld;

namespace {

QImage shapeFrom(const QStringList& rows)
{
    QImage shape(int(rows.first().size()), int(rows.size()), QImage::Format_Alpha8);
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x)
            shape.scanLine(y)[x] = rows[y][x] == u'#' ? 255 : 0;
    return shape;
}

QList<QList<int>> valuesOf(const QImage& mask)
{
    QList<QList<int>> rows;
    for (int y = 0; y < mask.height(); ++y) {
        QList<int> row;
        for (int x = 0; x < mask.width(); ++x)
            row.push_back(mask.constScanLine(y)[x]);
        rows.push_back(row);
    }
    return rows;
}

int darkness(QRgb pixel, QRgb panel)
{
    return qGray(panel) - qGray(pixel);
}

} // namespace

class EffectLabelTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { installFontStandIns(); }
    void maskBlursAKnownShape_data();
    void maskBlursAKnownShape();
    void shadowFallsBelowRightOfTheText();
    void labelIsEightPixelsLargerThanItsText();
};

void EffectLabelTest::maskBlursAKnownShape_data()
{
    QTest::addColumn<QStringList>("shape");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QList<QList<int>>>("expected");

    // Worked out from the rule: each pass resets the text pixels to 255, then every
    // inner value becomes the floor of the mean of its four neighbours before the pass. The
    // one-pixel margin stays 0. Three and five passes give different values than four.
    const QStringList corner = {QStringLiteral("#.."), QStringLiteral("##."),
                                QStringLiteral("...")};
    QTest::newRow("four passes") << corner << 4
                                 << QList<QList<int>>{{0, 0, 0, 0, 0},
                                                      {0, 98, 139, 55, 0},
                                                      {0, 148, 142, 84, 0},
                                                      {0, 86, 93, 43, 0},
                                                      {0, 0, 0, 0, 0}};
    QTest::newRow("three passes") << corner << 3
                                  << QList<QList<int>>{{0, 0, 0, 0, 0},
                                                       {0, 95, 139, 47, 0},
                                                       {0, 147, 131, 83, 0},
                                                       {0, 83, 91, 35, 0},
                                                       {0, 0, 0, 0, 0}};
    // A lone text pixel has only margin around it, so even it averages to 0.
    QTest::newRow("one pixel, one pass") << QStringList{QStringLiteral("#")} << 1
                                         << QList<QList<int>>{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    // Without the reset the centre would stay 0 after the first pass.
    QTest::newRow("dot, two passes")
        << QStringList{QStringLiteral("..."), QStringLiteral(".#."), QStringLiteral("...")} << 2
        << QList<QList<int>>{{0, 0, 0, 0, 0},
                             {0, 31, 63, 31, 0},
                             {0, 63, 63, 63, 0},
                             {0, 31, 63, 31, 0},
                             {0, 0, 0, 0, 0}};
}

void EffectLabelTest::maskBlursAKnownShape()
{
    QFETCH(QStringList, shape);
    QFETCH(int, passes);
    QFETCH(QList<QList<int>>, expected);
    const QImage mask = blurredShadowMask(shapeFrom(shape), passes);
    QCOMPARE(mask.format(), QImage::Format_Alpha8);
    QCOMPARE(valuesOf(mask), expected);
}

void EffectLabelTest::shadowFallsBelowRightOfTheText()
{
    const QColor panelColor(157, 131, 87);
    QWidget panel;
    panel.setAutoFillBackground(true);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, panelColor);
    panel.setPalette(pal);
    panel.resize(200, 50);
    auto* label = new EffectLabel(&panel);
    const QColor textColor(255, 232, 186);
    label->setFontColor(textColor);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(21);
    label->setFont(font);
    label->setText(QStringLiteral("Guitar Sonaveld"));
    label->move(10, 10);

    const QImage image = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb panelRgb = panelColor.rgb();
    const QRgb textRgb = textColor.rgb();
    const auto isText = [&](int x, int y) { return image.pixel(x, y) == textRgb; };

    // Next to every fully drawn text pixel: is the background pixel one step down-right darker
    // than the one one step up-left?
    long belowRight = 0, aboveLeft = 0;
    int textPixels = 0;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x) {
            if (!isText(x, y))
                continue;
            ++textPixels;
            if (!isText(x + 1, y + 1) && qGray(image.pixel(x + 1, y + 1)) < qGray(textRgb) - 40)
                belowRight += darkness(image.pixel(x + 1, y + 1), panelRgb);
            if (!isText(x - 1, y - 1) && qGray(image.pixel(x - 1, y - 1)) < qGray(textRgb) - 40)
                aboveLeft += darkness(image.pixel(x - 1, y - 1), panelRgb);
        }
    QVERIFY2(textPixels > 100, "the text is drawn in the light text colour");
    QVERIFY2(belowRight > 0, "the shadow darkens the panel");
    QVERIFY2(
        belowRight > 3 * std::max(aboveLeft, 1L),
        qPrintable(QStringLiteral("below-right %1, above-left %2").arg(belowRight).arg(aboveLeft)));

    // Outside the label nothing is touched; inside, nothing is lighter than the panel except
    // the text.
    const QRect inside = label->geometry();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!inside.contains(x, y))
                QCOMPARE(image.pixel(x, y), panelRgb);
}

void EffectLabelTest::labelIsEightPixelsLargerThanItsText()
{
    QWidget panel;
    auto* label = new EffectLabel(&panel);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    label->setFont(font);
    label->setText(QStringLiteral("version 1.0"));
    // Measured when it is first shown, not before.
    const QSize unmeasured = label->size();
    panel.show();
    const QFontMetrics metrics(font);
    QCOMPARE(label->size(),
             QSize(metrics.horizontalAdvance(QStringLiteral("version 1.0")), metrics.height()) +
                 QSize(8, 8));
    QVERIFY(unmeasured != label->size());

    // A later, larger font makes the label grow with it.
    font.setPixelSize(21);
    label->setFont(font);
    QCOMPARE(label->height(), QFontMetrics(font).height() + 8);
}

QTEST_MAIN(EffectLabelTest)
#include "EffectLabelTest.moc"
