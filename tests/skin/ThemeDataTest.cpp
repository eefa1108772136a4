// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The compiled-in theme holds the values the windows are drawn with.

#include "GradientText.h"
#include "SkinManager.h"
#include "Theme.h"
#include "ThemeFiles.h"
#include "ThemeReader.h"

#include <QTest>

using namespace sonaveld;

namespace {

// Checks the compiled-in theme data, first as parsed records and then as pictures prepared by
// SkinManager. initTestCase reads the theme once into m_theme and keeps a pointer to its only
// internal skin, and every later slot reads through that pointer. The data-driven slots compare
// each named section and each master-bitmap region against expected tables, and the pattern slot
// checks the wood pattern records. QtTest runs initTestCase before the other slots, so none of
// them may be run without it.
const QString kNoGradient = QStringLiteral(" ");
const QString kBlackText = QStringLiteral("0 -1 -1 -1 -1");
// Equals 0xFFFFFF; it is the value of color and hotColor in most sections of the table below.
constexpr quint32 kWhite = 16777215;

// TOOLBUTTON and SPEEDBUTTON hold this same hot gradient text, so both rows share one constant.
const QString kToolHotGradient =
    QStringLiteral("16777215;16777215;26;0;0;16777215;3046577;73;0;0;3046577;3046577;0;0;0");

} // namespace

class ThemeDataTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void managerAndSkin();
    void usedSections_data();
    void usedSections();
    void commonValuesOfEveryNamedSection();
    void closingRecordIsUnnamedAndEmpty();
    void masterBitmapRegions_data();
    void masterBitmapRegions();
    void patternsAllHoldTheWood();
    void picturesArePrepared();

private:
    // Filled only by initTestCase; it must not change afterwards, because m_skin points into its
    // skin list.
    Theme m_theme;
    // Stays null if initTestCase fails before its last line, and then QtTest skips the remaining
    // slots.
    const StoredSkin* m_skin = nullptr;
};

void ThemeDataTest::initTestCase()
{
    const QByteArray data = testing::themeFileData();
    QVERIFY(!data.isEmpty());
    // Parses the raw bytes; on failure read.error holds the message shown by QVERIFY2.
    ThemeReadResult read = readTheme(data);
    QVERIFY2(read.ok(), qPrintable(read.error));
    m_theme = read.theme;
    // The single-skin check comes before first(), so first() is never called on an empty list.
    QCOMPARE(m_theme.internalSkins.size(), 1);
    // first() is called on m_theme's own list after the copy, so the pointer refers into m_theme,
    // not into the local read result that is destroyed on return.
    m_skin = &m_theme.internalSkins.first();
}

void ThemeDataTest::managerAndSkin()
{
    // The manager block and the skin record hold the same name and version, so both are checked.
    QCOMPARE(m_theme.manager.skinName, QStringLiteral("Retro (internal)"));
    QCOMPARE(m_theme.manager.skinDirectory, QStringLiteral("c:\\Skins"));
    QCOMPARE(m_theme.manager.skinInfo, QStringLiteral("4.5"));
    QCOMPARE(m_skin->name, QStringLiteral("Retro (internal)"));
    QCOMPARE(m_skin->version, QStringLiteral("4.5"));
    QCOMPARE(m_skin->shadow1Color, 0u);
    QCOMPARE(m_skin->shadow1Offset, 1);
    QCOMPARE(m_skin->shadow1Blur, 2);
    QCOMPARE(m_skin->shadow1Transparency, 50);
    QCOMPARE(m_skin->masterBitmap, QStringLiteral("BITMAP/MASTER.BMP"));
}

// Each row gives the full expected content of one named section; the 13 rows cover every named
// section counted in commonValuesOfEveryNamedSection.
void ThemeDataTest::usedSections_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QList<int>>("normal"); // Transparency, GradientPercent, ImagePercent
    QTest::addColumn<quint32>("hotColor");
    QTest::addColumn<QList<int>>("hot"); // the same, hot
    QTest::addColumn<QString>("fontColor");
    QTest::addColumn<QString>("hotFontColor");
    QTest::addColumn<QString>("gradient");
    QTest::addColumn<QString>("hotGradient");
    QTest::addColumn<bool>("fading");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<bool>("reserved");

    using L = QList<int>;
    // A null QString compares equal to an empty parentClass, so it stands for sections with no
    // parent.
    const QString none;
    QTest::newRow("GLOBALINFO") << "GLOBALINFO" << 5735325u << L{0, 0, 0} << kWhite << L{0, 0, 0}
                                << "0 12249087 -1 -1 -1" << kBlackText << kNoGradient << kNoGradient
                                << false << 5 << none << false;
    QTest::newRow("FORM") << "FORM" << kWhite << L{0, 0, 100} << kWhite << L{0, 0, 100}
                          << kBlackText << kBlackText << kNoGradient << kNoGradient << false << 5
                          << none << true;
    QTest::newRow("FORMTITLE") << "FORMTITLE" << kWhite << L{0, 50, 50} << kWhite << L{0, 50, 50}
                               << "1863566 -1 -1 13562621 13562621"
                               << "15925247 5419 5419 -1 -1"
                               << "15985380;14678001;23;0;0;14678001;824997;63;0;0;824997;896972;"
                                  "13;0;0;896972;896972;0;0;0"
                               << "5160;204588;25;0;0;204588;2124435;74;0;0;2124435;2124435;0;0;0"
                               << false << 5 << none << false;
    QTest::newRow("PANEL") << "PANEL" << kWhite << L{0, 50, 50} << kWhite << L{0, 0, 0}
                           << kBlackText << kBlackText
                           << "9817827;1917539;99;0;0;1917539;1917539;0;0;0" << kNoGradient << false
                           << 5 << none << false;
    QTest::newRow("PANEL_LOW") << "PANEL_LOW" << kWhite << L{100, 0, 0} << kWhite << L{100, 0, 0}
                               << kBlackText << kBlackText << kNoGradient << kNoGradient << false
                               << 5 << none << false;
    QTest::newRow("BUTTON_BIG")
        << "BUTTON_BIG" << 2322580u << L{0, 50, 50} << 8308706u << L{0, 100, 0} << kBlackText
        << kBlackText << "6335954;154502;99;0;0;154502;154502;0;0;0"
        << "10213625;16777215;12;0;0;16777215;7188186;14;0;0;7188186;2251387;73;0;0;2251387;"
           "2251387;0;0;0"
        << true << 5 << none << false;
    QTest::newRow("GROUPBOX") << "GROUPBOX" << kWhite << L{100, 0, 0} << kWhite << L{0, 0, 0}
                              << kBlackText << kBlackText << kNoGradient << kNoGradient << false
                              << 5 << none << false;
    QTest::newRow("CHECKBOX") << "CHECKBOX" << kWhite << L{100, 0, 0} << kWhite << L{100, 0, 0}
                              << kBlackText << kBlackText << kNoGradient << kNoGradient << false
                              << 5 << none << false;
    QTest::newRow("TRACKBAR") << "TRACKBAR" << kWhite << L{100, 0, 0} << kWhite << L{100, 0, 0}
                              << kBlackText << kBlackText << kNoGradient << kNoGradient << true << 5
                              << none << false;
    // TOOLBUTTON is the only row with a parent and the only one with 3 fading iterations; the
    // others use 5, except SPEEDBUTTON with 4.
    QTest::newRow("TOOLBUTTON") << "TOOLBUTTON" << 15791348u << L{100, 0, 60} << 9102079u
                                << L{50, 100, 0} << kBlackText << kBlackText << kNoGradient
                                << kToolHotGradient << true << 3 << "SPEEDBUTTON" << false;
    QTest::newRow("SPEEDBUTTON") << "SPEEDBUTTON" << 2589632u << L{100, 0, 60} << 9626874u
                                 << L{50, 100, 0} << kBlackText << kBlackText << kNoGradient
                                 << kToolHotGradient << true << 4 << none << false;
    QTest::newRow("MAINMENU") << "MAINMENU" << 2929888u << L{0, 50, 50} << kWhite << L{0, 0, 0}
                              << kBlackText << kBlackText
                              << "12966637;3828116;99;0;0;3828116;3828116;0;0;0" << kNoGradient
                              << false << 5 << none << false;
    QTest::newRow("MENUITEM") << "MENUITEM" << kWhite << L{100, 0, 0} << kWhite << L{0, 100, 0}
                              << "9276 -1 -1 -1 -1"
                              << "16777215 -1 -1 16512 16512" << kNoGradient
                              << "1332088;8503264;99;0;0;8503264;8503264;0;0;0" << false << 5
                              << none << false;
}

void ThemeDataTest::usedSections()
{
    QFETCH(QString, name);
    // section() returns null for an unknown name, and QVERIFY stops the row before any
    // dereference.
    const SectionRecord* s = m_skin->section(name);
    QVERIFY(s);
    QCOMPARE(s->sectionName, name);
    QTEST(s->color, "color");
    // The three fields are packed in the column's order so that one QTEST compares all of them.
    QTEST((QList<int>{s->transparency, s->gradientPercent, s->imagePercent}), "normal");
    QTEST(s->hotColor, "hotColor");
    QTEST((QList<int>{s->hotTransparency, s->hotGradientPercent, s->hotImagePercent}), "hot");
    QTEST(s->fontColor, "fontColor");
    QTEST(s->hotFontColor, "hotFontColor");
    QTEST(s->gradientData, "gradient");
    QTEST(s->hotGradientData, "hotGradient");
    QTEST(s->fadingEnabled, "fading");
    QTEST(s->fadingIterations, "iterations");
    QTEST(s->parentClass, "parent");
    QTEST(s->reservedBoolean, "reserved");
    // showFocus is false for every row, so it is checked directly instead of through a column.
    QCOMPARE(s->showFocus, false);
}

// Values shared by all named sections are checked in one loop instead of widening the table.
void ThemeDataTest::commonValuesOfEveryNamedSection()
{
    QStringList names;
    for (const SectionRecord& s : m_skin->sections) {
        // Skips the unnamed closing record, whose fields are all zero and would fail these checks.
        if (s.sectionName.isEmpty())
            continue;
        names << s.sectionName;
        QCOMPARE(s.bevel, QStringLiteral("cbNone"));
        QCOMPARE(s.hotBevel, QStringLiteral("cbNone"));
        QCOMPARE(s.shadowBlur, 6);
        QCOMPARE(s.shadowColor, 0u);
        QCOMPARE(s.shadowDontUse, false);
        QCOMPARE(s.shadowEnabled, false);
        QCOMPARE(s.shadowOffset, 3);
        QCOMPARE(s.shadowTransparency, 60);
        QCOMPARE(s.fadingIntervalIn, 5);
        QCOMPARE(s.fadingIntervalOut, 5);
        QCOMPARE(s.borderColor1, 0u);
        QCOMPARE(s.borderColor2, 0u);
    }
    // Also proves the section order: GLOBALINFO comes first among the named records.
    QCOMPARE(names.first(), QStringLiteral("GLOBALINFO"));
    QCOMPARE(names.size(), 13);
}

// The list ends with an unnamed record whose text fields are empty and whose numbers and colours
// are zero.
void ThemeDataTest::closingRecordIsUnnamedAndEmpty()
{
    const SectionRecord& last = m_skin->sections.last();
    QVERIFY(last.sectionName.isEmpty());
    QVERIFY(last.parentClass.isEmpty() && last.fontColor.isEmpty() && last.hotFontColor.isEmpty());
    QVERIFY(last.gradientData.isEmpty() && last.hotGradientData.isEmpty());
    const QList<int> numbers{
        last.shadowBlur,       last.shadowOffset,       last.shadowTransparency,
        last.transparency,     last.gradientPercent,    last.imagePercent,
        last.fadingIntervalIn, last.fadingIntervalOut,  last.fadingIterations,
        last.hotTransparency,  last.hotGradientPercent, last.hotImagePercent};
    // QList(n, 0) builds a list of n zeros, so every field must be zero.
    QCOMPARE(numbers, QList<int>(numbers.size(), 0));
    const QList<quint32> colours{last.color, last.shadowColor, last.hotColor, last.borderColor1,
                                 last.borderColor2};
    QCOMPARE(colours, QList<quint32>(colours.size(), 0u));
    // Lookup by an empty name yields null, so the closing record cannot be fetched by name.
    QVERIFY(!m_skin->section(u""));
}

// Each row names one image region cut from the master bitmap, found by section and property.
void ThemeDataTest::masterBitmapRegions_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<int>("maskType");
    QTest::addColumn<int>("borderWidth");

    // Takes right and bottom as exclusive edges and turns them into QRect's inclusive corner; e.g.
    // FORM BORDERSMASK 0,16,45,61 gives a 45 by 45 rect at (0,16).
    const auto row = [](const char* sec, const char* prop, int l, int t, int r, int b, int frames,
                        QSize frame, int mask, int border) {
        // The row name joins section and property, as in "FORM PATTERN", which keeps every row
        // name unique.
        QTest::addRow("%s %s", sec, prop)
            << QString::fromLatin1(sec) << QString::fromLatin1(prop)
            << QRect(QPoint(l, t), QPoint(r - 1, b - 1)) << frames << frame << mask << border;
    };
    row("FORM", "BORDERSMASK", 0, 16, 45, 61, 1, {45, 45}, 0, 4);
    row("FORM", "PATTERN", 3, 19, 42, 57, 1, {39, 19}, 1, 0);
    row("FORM", "HOTPATTERN", 3, 19, 42, 57, 1, {39, 19}, 1, 0);
    row("FORMTITLE", "BORDERSMASK", 45, 16, 66, 46, 1, {21, 15}, 1, 0);
    row("FORMTITLE", "PATTERN", 156, 112, 177, 133, 1, {21, 10}, 1, 0);
    row("FORMTITLE", "HOTPATTERN", 156, 112, 177, 133, 1, {21, 10}, 1, 0);
    row("PANEL", "BORDERSMASK", 0, 106, 21, 148, 1, {21, 21}, 1, 0);
    row("PANEL_LOW", "BORDERSMASK", 183, 16, 228, 106, 1, {45, 45}, 1, 0);
    // Three frames side by side: the width 147 - 66 = 81 is 3 frames of 27.
    row("BUTTON_BIG", "BORDERSMASK", 66, 16, 147, 70, 3, {27, 27}, 1, 0);
    row("GROUPBOX", "BORDERSMASK", 42, 61, 66, 85, 1, {24, 24}, 0, 2);
    row("TRACKBAR", "SLIDERCHANNEL", 45, 46, 51, 58, 1, {6, 6}, 1, 0);
    // 75 - 42 = 33 is 3 frames of 11, and the vertical mask below is 210 - 147 = 63, 3 frames of
    // 21.
    row("TRACKBAR", "SLIDERMASK", 42, 85, 75, 106, 3, {11, 21}, 0, 0);
    row("TRACKBAR", "SLIDERVMASK", 147, 142, 210, 153, 3, {21, 11}, 0, 0);
    // Its right edge, 390, and the bottom edge 166 on the GLOBALINFO box rows are the largest
    // edges in the table; they match the 390 by 166 master bitmap in picturesArePrepared.
    row("SPEEDBUTTON", "BORDERSMASK", 255, 0, 390, 72, 3, {45, 36}, 1, 0);
    // Frame size is checked on its own and need not equal the rect height: here the rect is 27 by
    // 18 and the frame 9 by 9.
    row("MENUITEM", "BORDERSMASK", 211, 142, 238, 160, 3, {9, 9}, 1, 0);
    row("GLOBALINFO", "BOXCHECKED", 341, 130, 389, 166, 3, {16, 18}, 1, 0);
    row("GLOBALINFO", "BOXUNCHECKED", 292, 130, 340, 166, 3, {16, 18}, 1, 0);
    row("GLOBALINFO", "BOXGRAYED", 318, 84, 366, 120, 3, {16, 18}, 1, 0);
    row("GLOBALINFO", "BICONCLOSE", 0, 0, 51, 16, 3, {17, 16}, 0, 0);
    row("GLOBALINFO", "BICONMIN", 102, 0, 153, 16, 3, {17, 16}, 0, 0);
    row("GLOBALINFO", "BICONNORM", 51, 0, 102, 16, 3, {17, 16}, 0, 0);
    row("GLOBALINFO", "BICONMAX", 153, 0, 204, 16, 3, {17, 16}, 0, 0);
    row("GLOBALINFO", "BICONHELP", 204, 0, 255, 16, 3, {17, 16}, 0, 0);
    row("GLOBALINFO", "TITLEBUTTON", 94, 149, 146, 165, 3, {17, 16}, 0, 0);
    row("GLOBALINFO", "GRIPIMAGE", 52, 46, 65, 59, 1, {13, 13}, 0, 0);
    row("GLOBALINFO", "RADIOCHECKED", 182, 106, 230, 142, 3, {16, 18}, 1, 0);
    row("GLOBALINFO", "RADIOUNCHECKED", 75, 70, 123, 106, 3, {16, 18}, 1, 0);
    row("GLOBALINFO", "SMALLCHECKED", 341, 130, 389, 166, 3, {16, 18}, 1, 0);
    row("GLOBALINFO", "SMALLUNCHECKED", 292, 130, 340, 166, 3, {16, 18}, 1, 0);
    // FORM holds its own records with the same regions as the GLOBALINFO ones above.
    row("FORM", "BICONCLOSE", 0, 0, 51, 16, 3, {17, 16}, 0, 0);
    row("FORM", "TITLEBUTTON", 94, 149, 146, 165, 3, {17, 16}, 0, 0);
    row("FORM", "GRIPIMAGE", 52, 46, 65, 59, 1, {13, 13}, 0, 0);
}

void ThemeDataTest::masterBitmapRegions()
{
    QFETCH(QString, section);
    QFETCH(QString, property);
    const ImageRecord* image = m_skin->image(section, property);
    QVERIFY(image);
    QCOMPARE(image->sectionName, section);
    // rect() is compared with the QRect built from the exclusive edges, so its right() and
    // bottom() are one less than the table's numbers.
    QTEST(image->rect(), "rect");
    QTEST(image->imageCount, "frames");
    QTEST(image->frameSize(), "frameSize");
    QTEST(image->maskType, "maskType");
    QTEST(image->borderWidth, "borderWidth");
    QCOMPARE(image->stretchMode, 1);
    // Regions name no picture file of their own; only the MASTERBITMAP record checked below names
    // one.
    QVERIFY(image->image.isEmpty());
}

void ThemeDataTest::patternsAllHoldTheWood()
{
    // Fourteen records, each PATTERN or HOTPATTERN, all naming the same wood picture.
    QCOMPARE(m_skin->patterns.size(), 14);
    for (const PatternRecord& p : m_skin->patterns) {
        QCOMPARE(p.image, QStringLiteral("JPEG/WOOD.JPG"));
        QCOMPARE(p.name, QStringLiteral("WOOD.JPG"));
        QVERIFY(p.propertyName == u"PATTERN" || p.propertyName == u"HOTPATTERN");
    }
    // Where the windows take wood from, and where they find none.
    QVERIFY(m_skin->pattern(u"PANEL", u"PATTERN").pattern);
    // PANEL has a PATTERN but no HOTPATTERN, so found() is false for the hot lookup.
    QVERIFY(!m_skin->pattern(u"PANEL", u"HOTPATTERN").found());
    QVERIFY(m_skin->pattern(u"BUTTON_BIG", u"HOTPATTERN").pattern);
    QVERIFY(!m_skin->pattern(u"TOOLBUTTON", u"PATTERN").found());
    QVERIFY(m_skin->pattern(u"FORM", u"PATTERN").tile);

    const ImageRecord* master = m_skin->image(u"GLOBALINFO", u"MASTERBITMAP");
    QVERIFY(master);
    // The master record names the file and holds a frame count of zero.
    QCOMPARE(master->imageCount, 0);
    QCOMPARE(master->image, QStringLiteral("BITMAP/MASTER.BMP"));
    QCOMPARE(master->name, QStringLiteral("MASTER.BMP"));
}

void ThemeDataTest::picturesArePrepared()
{
    // Builds the manager from the theme files, so this slot also covers loading the pictures, not
    // only parsing records.
    const SkinManager manager(nullptr, testing::themeFiles());
    // An empty themeError means the theme loaded; otherwise the text is shown on failure.
    QVERIFY2(manager.themeError().isEmpty(), qPrintable(manager.themeError()));
    QVERIFY(manager.skin());
    QCOMPARE(manager.skinName(), QStringLiteral("Retro (internal)"));
    QCOMPARE(manager.skinInfo(), QStringLiteral("4.5"));
    // 390 by 166 is large enough for every region in masterBitmapRegions_data.
    QCOMPARE(manager.masterBitmap().size(), QSize(390, 166));
    QCOMPARE(manager.masterBitmap().format(), QImage::Format_RGB32);
    // Each pattern record yields a 398 by 145 picture, since all of them name the same wood
    // picture.
    for (const PatternRecord& p : manager.skin()->patterns)
        QCOMPARE(manager.patternPicture(p).size(), QSize(398, 145));
}

// Runs the private slots in declaration order without a GUI application, after initTestCase.
QTEST_GUILESS_MAIN(ThemeDataTest)
#include "ThemeDataTest.moc"
