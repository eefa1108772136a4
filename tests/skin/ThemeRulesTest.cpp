// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the theme's texts and records are interpreted: font colour lists, gradient texts, frame
// sizes, and the section and picture look-ups.

#include "FontColorList.h"
#include "GradientText.h"
#include "Theme.h"

#include <QTest>

using namespace sonaveld;

namespace {

// Only the name and parent are set; every other field keeps its default, so look-ups are judged on
// names alone.
SectionRecord section(const char* name, const char* parent = "")
{
    SectionRecord s;
    s.sectionName = QString::fromLatin1(name);
    s.parentClass = QString::fromLatin1(parent);
    return s;
}

// Each record is a single frame, three pixels wide; only `left` differs between records built
// here.
ImageRecord image(const char* sectionName, const char* property, int left)
{
    ImageRecord r;
    r.sectionName = QString::fromLatin1(sectionName);
    r.propertyName = QString::fromLatin1(property);
    r.left = left;
    r.right = left + 3;
    r.bottom = 3;
    r.imageCount = 1;
    return r;
}

// Packs red into the low byte, then green, then blue, the same order as the theme's colour
// numbers. For example, rgb(227, 206, 149) = 227 + 206·256 + 149·65536 = 9817827, and rgb(99, 66,
// 29) = 1917539; these are the two colours of the panel gradient below.
quint32 rgb(int r, int g, int b)
{
    return quint32(r) | quint32(g) << 8 | quint32(b) << 16;
}

} // namespace

class ThemeRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void fontColors_data();
    void fontColors();
    void gradientGroups_data();
    void gradientGroups();
    void gradientBands_data();
    void gradientBands();
    void gradientShadesEachBandLinearly();
    void frameSizesRoundDown_data();
    void frameSizesRoundDown();
    void sectionsFoundByNameIgnoringCase();
    void picturesFollowTheParentChain();
    void skinChoice();
};

// A valid list is exactly five integers: the text colour, then four contour colours. With four or
// six numbers, a non-number or an empty text, the whole list falls back to text 0 and four
// contours of -1, so no partial result is kept. The columns are 64-bit so they can hold -1 next to
// 24-bit colours.
void ThemeRulesTest::fontColors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("textColor");
    QTest::addColumn<QList<qint64>>("contours");

    using L = QList<qint64>;
    QTest::newRow("title, inactive")
        << "1863566 -1 -1 13562621 13562621" << qint64(1863566) << L{-1, -1, 13562621, 13562621};
    QTest::newRow("title, active")
        << "15925247 5419 5419 -1 -1" << qint64(15925247) << L{5419, 5419, -1, -1};
    QTest::newRow("four numbers") << "255 -1 -1 -1" << qint64(0) << L{-1, -1, -1, -1};
    QTest::newRow("six numbers") << "255 -1 -1 -1 -1 -1" << qint64(0) << L{-1, -1, -1, -1};
    QTest::newRow("not a number") << "255 -1 x -1 -1" << qint64(0) << L{-1, -1, -1, -1};
    QTest::newRow("empty") << "" << qint64(0) << L{-1, -1, -1, -1};
}

void ThemeRulesTest::fontColors()
{
    QFETCH(QString, text);
    const FontColors colors = parseFontColors(text);
    QTEST(colors.text, "textColor");
    // The outer parentheses keep the comma inside the QList constructor from splitting the macro's
    // arguments; copying the contours into a QList lets QTEST compare them against the column's
    // type.
    QTEST((QList<qint64>(colors.contours.begin(), colors.contours.end())), "contours");
}

// A group is five semicolon-separated fields, and its third field is its share. A share of 150 is
// clamped to 100. A trailing group with only three fields is dropped. The direction comes from the
// first group's fourth field. A non-number ends parsing at its group but keeps the groups before
// it.
void ThemeRulesTest::gradientGroups_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("shares");
    QTest::addColumn<int>("direction");

    using L = QList<int>;
    QTest::newRow("single blank") << " " << L{} << 0;
    QTest::newRow("two groups") << "9817827;1917539;99;0;0;1917539;1917539;0;0;0" << L{99, 0} << 0;
    QTest::newRow("share above 100") << "1;2;150;0;0;3;4;20;0;0" << L{100, 20} << 0;
    QTest::newRow("trailing incomplete group") << "1;2;40;0;0;3;4;20" << L{40} << 0;
    QTest::newRow("first group's direction") << "1;2;40;1;0;3;4;20;0;0" << L{40, 20} << 1;
    QTest::newRow("non-number ends the list") << "1;2;40;0;0;3;x;20;0;0" << L{40} << 0;
}

void ThemeRulesTest::gradientGroups()
{
    QFETCH(QString, text);
    const Gradient g = parseGradient(text);
    QList<int> shares;
    for (const GradientGroup& group : g.groups)
        shares << group.share;
    QTEST(shares, "shares");
    QTEST(g.direction(), "direction");
}

// Worked title case: 23% of 20 is 4.6, giving 4; 63% adds 12.6, giving 12 and so 16; 13% adds 2.6,
// giving 2 and so 18; the last group fills to 20. The last group always ends at the extent, even
// when its share would stop short (10% of 50 would end at 10, not 50). Bands past the extent are
// clamped to it and become empty.
void ThemeRulesTest::gradientBands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("extent");
    QTest::addColumn<QList<int>>("edges"); // begin, end of each band

    using L = QList<int>;
    // 99 % of 33 rows is 32.67, rounded down; the last (share 0) group still runs to the edge.
    QTest::newRow("panel gradient")
        << "9817827;1917539;99;0;0;1917539;1917539;0;0;0" << 33 << L{0, 32, 32, 33};
    QTest::newRow("title gradient, 20 rows") << "15985380;14678001;23;0;0;14678001;824997;63;0;0;"
                                                "824997;896972;13;0;0;896972;896972;0;0;0"
                                             << 20 << L{0, 4, 4, 16, 16, 18, 18, 20};
    QTest::newRow("last group short of the edge")
        << "1;2;10;0;0;3;4;10;0;0" << 50 << L{0, 5, 5, 50};
    QTest::newRow("shares beyond the extent")
        << "1;2;100;0;0;3;4;100;0;0;5;6;0;0;0" << 10 << L{0, 10, 10, 10, 10, 10};
}

void ThemeRulesTest::gradientBands()
{
    QFETCH(QString, text);
    QFETCH(int, extent);
    QList<int> edges;
    for (const GradientBand& band : sonaveld::gradientBands(parseGradient(text), extent))
        edges << band.begin << band.end;
    QTEST(edges, "edges");
}

// With 101 rows, the first band covers 99% of 101 = 99.99, rounded down to 99 rows (0 to 98), and
// runs from (227, 206, 149) to (99, 66, 29). Its last row reaches the end colour exactly, so row
// 49 is 49/98, half the way: red is 227 − 128/2 = 163, green 206 − 140/2 = 136, blue 149 − 120/2 =
// 89. Row 100 lies in the second band, whose two colours are equal. A blank gradient gives an
// empty line.
void ThemeRulesTest::gradientShadesEachBandLinearly()
{
    const Gradient g = parseGradient(u"9817827;1917539;99;0;0;1917539;1917539;0;0;0");
    const QVector<quint32> line = gradientLine(g, 101);
    QCOMPARE(line.size(), 101);
    QCOMPARE(line[0], rgb(227, 206, 149));
    QCOMPARE(line[98], rgb(99, 66, 29));
    QCOMPARE(line[49], rgb(163, 136, 89)); // halfway along the first band
    QCOMPARE(line[100], rgb(99, 66, 29));
    QVERIFY(gradientLine(parseGradient(u" "), 10).isEmpty());
}

// Width is split by the frame count, and a masked picture also halves its height; both divisions
// round down. For example, 52 / 3 gives frames 17 wide, so frame 2 starts at 94 + 2·17 = 128, and
// a masked height of 5 gives 2. With no frames the width is 0 and frameRect gives a null
// rectangle.
void ThemeRulesTest::frameSizesRoundDown_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("maskType");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("lastFrame");

    QTest::newRow("title button, 52 wide in three")
        << QRect(94, 149, 52, 16) << 3 << 0 << QSize(17, 16) << QRect(128, 149, 17, 16);
    QTest::newRow("masked: half the height")
        << QRect(66, 16, 81, 54) << 3 << 1 << QSize(27, 27) << QRect(120, 16, 27, 27);
    QTest::newRow("odd masked height")
        << QRect(0, 0, 10, 5) << 1 << 1 << QSize(10, 2) << QRect(0, 0, 10, 2);
    QTest::newRow("no frames") << QRect(0, 0, 390, 166) << 0 << 0 << QSize(0, 166) << QRect();
}

void ThemeRulesTest::frameSizesRoundDown()
{
    QFETCH(QRect, rect);
    ImageRecord r;
    r.left = rect.left();
    r.top = rect.top();
    // Right and bottom are stored one past the last pixel, so they are left plus width and top
    // plus height.
    r.right = rect.left() + rect.width();
    r.bottom = rect.top() + rect.height();
    QFETCH(int, count);
    QFETCH(int, maskType);
    r.imageCount = count;
    r.maskType = maskType;
    QTEST(r.frameSize(), "frame");
    // A state past the last frame takes the last one.
    QTEST(r.frameRect(5), "lastFrame");
}

// Matching ignores letter case and the earliest record wins. An empty query never finds the
// unnamed record.
void ThemeRulesTest::sectionsFoundByNameIgnoringCase()
{
    StoredSkin skin;
    skin.sections = {section("FORM"), section("PANEL"), section("panel"), section("")};
    skin.sections[2].color = 7;
    QCOMPARE(skin.section(u"form"), &skin.sections[0]);
    QCOMPARE(skin.section(u"Panel"), &skin.sections[1]); // the first match wins
    QVERIFY(!skin.section(u""));                         // the unnamed record is never found
    QVERIFY(!skin.section(u"MISSING"));
}

// A look-up tries the section's own records, then its parent's, and so on up the chain. The image
// named under "ToolButton" is the section's own, in different case, so it is found before the
// parent's slider mask. The last four look-ups must end without a result: SELF names itself in
// other case, PING and PONG name each other, ORPHAN's parent is no section, and NOWHERE has no
// section.
void ThemeRulesTest::picturesFollowTheParentChain()
{
    StoredSkin skin;
    skin.sections = {section("TOOLBUTTON", "SPEEDBUTTON"),
                     section("SPEEDBUTTON"),
                     section("SELF", "self"),
                     section("PING", "PONG"),
                     section("PONG", "PING"),
                     section("ORPHAN", "NOWHERE")};
    skin.images = {image("SPEEDBUTTON", "BORDERSMASK", 255), image("ToolButton", "SLIDERMASK", 1),
                   image("SPEEDBUTTON", "SLIDERMASK", 2)};
    PatternRecord wood;
    wood.sectionName = QStringLiteral("SPEEDBUTTON");
    wood.propertyName = QStringLiteral("HOTPATTERN");
    skin.patterns = {wood};

    QCOMPARE(skin.image(u"toolbutton", u"BORDERSMASK"), &skin.images[0]); // through the parent
    QCOMPARE(skin.image(u"TOOLBUTTON", u"slidermask"), &skin.images[1]);  // its own comes first
    QCOMPARE(skin.pattern(u"TOOLBUTTON", u"HOTPATTERN").pattern, &skin.patterns[0]);
    QVERIFY(!skin.pattern(u"TOOLBUTTON", u"PATTERN").found());
    // Searches that end: itself as parent, a cycle, a parent that is no section, no section.
    QVERIFY(!skin.image(u"SELF", u"BORDERSMASK"));
    QVERIFY(!skin.image(u"PING", u"BORDERSMASK"));
    QVERIFY(!skin.image(u"ORPHAN", u"BORDERSMASK"));
    QVERIFY(!skin.image(u"NOWHERE", u"BORDERSMASK"));
}

// With no skins stored the result is null. A name that matches no skin exactly, letter case
// included, gets the first stored skin rather than null.
void ThemeRulesTest::skinChoice()
{
    Theme theme;
    QVERIFY(!theme.skinFor(u"Retro (internal)")); // none stored: skinning off
    StoredSkin a, b;
    a.name = QStringLiteral("First");
    b.name = QStringLiteral("Retro (internal)");
    theme.internalSkins = {a, b};
    QCOMPARE(theme.skinFor(u"Retro (internal)"), &theme.internalSkins[1]);
    QCOMPARE(theme.skinFor(u"retro (internal)"), &theme.internalSkins[0]); // letter case counts
}

QTEST_GUILESS_MAIN(ThemeRulesTest)
#include "ThemeRulesTest.moc"
