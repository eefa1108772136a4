// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Malformed theme data are refused with a message that names the problem, and a manager given
// such data keeps no skin (the windows keep their standard look). The tables the program builds
// the stored theme from are exactly what its text reads.

#include "ThemeReader.h"
#include "SkinManager.h"
#include "StoredTheme.h"
#include "ThemeFiles.h"

#include <QTest>

using namespace sonaveld;

namespace {

// Each case starts from a fresh copy of the same stored theme text. Malformed cases edit only that
// copy, so each case sees a single fault.
QByteArray storedThemeText()
{
    return testing::themeFileData();
}

} // namespace

// QTest runs each private slot as a test; a slot named with "_data" fills the table rows for the
// slot of the same name without it.
class ThemeReaderTest : public QObject
{
    Q_OBJECT
private slots:
    void refusesMalformedData_data();
    void refusesMalformedData();
    void acceptsLayoutFreedoms();
    void managerWithMalformedThemeKeepsNoSkin();
    void compiledTablesAreTheText();
};

// Each row gives a fragment that must occur in the stored text, the bytes that replace its first
// occurrence, and a piece the error message must contain. A trailing newline in a fragment ties
// the match to a whole value, so "Left = 0\n" cannot match the start of a longer number.
void ThemeReaderTest::refusesMalformedData_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing field")
        << QByteArray("ShadowBlur = 6\n") << QByteArray("\n") << "lacks the field \"ShadowBlur\"";
    QTest::newRow("unknown field")
        << QByteArray("ShowFocus = False\n") << QByteArray("ShowFocus = False\nGlow = 1\n")
        << "unknown field \"Glow\"";
    QTest::newRow("field given twice")
        << QByteArray("Transparency = 0\n") << QByteArray("Transparency = 0\nTransparency = 0\n")
        << "given twice";
    QTest::newRow("share above 100")
        << QByteArray("ImagePercent = 60") << QByteArray("ImagePercent = 160")
        << "\"ImagePercent\" must be an integer from 0 to 100";
    // 16777216 is 2^24, one more than the largest value that fits in 24 bits.
    QTest::newRow("colour out of range")
        << QByteArray("Color = 5735325") << QByteArray("Color = 16777216") << "must be a colour";
    QTest::newRow("flag misspelt") << QByteArray("ReservedBoolean = True")
                                   << QByteArray("ReservedBoolean = yes") << "True or False";
    QTest::newRow("unquoted text") << QByteArray("SectionName = \"PANEL\"")
                                   << QByteArray("SectionName = PANEL") << "text in double quotes";
    QTest::newRow("unknown block")
        << QByteArray("[pattern]") << QByteArray("[patterns]") << "unknown block [patterns]";
    QTest::newRow("line without =")
        << QByteArray("Left = 0\n") << QByteArray("Left 0\n") << "expected \"Key = value\"";
    QTest::newRow("negative coordinate") << QByteArray("Right = 45\n") << QByteArray("Right = -1\n")
                                         << "\"Right\" must be an integer";
    QTest::newRow("inside-out rectangle")
        << QByteArray("Left = 0\nTop = 16\nRight = 45")
        << QByteArray("Left = 50\nTop = 16\nRight = 45") << "turned inside out";
    // Only the first "[skin]" header becomes "[section]", so a section block now comes before any
    // skin block.
    QTest::newRow("section before any skin")
        << QByteArray("[skin]") << QByteArray("[section]") << "before any [skin]";
    // Only the first "[manager]" header is renamed, so the text now opens with a skin block.
    QTest::newRow("manager not first")
        << QByteArray("[manager]") << QByteArray("[skin]") << "must begin with a [manager] block";
    QTest::newRow("field name with a symbol")
        << QByteArray("Left = 0\n") << QByteArray("Le-ft = 0\n") << "\"Le-ft\" is not a field name";
    QTest::newRow("bevel not a name")
        << QByteArray("Bevel = cbNone") << QByteArray("Bevel = cb") << "a bevel name";
    QTest::newRow("bevel with a digit")
        << QByteArray("Bevel = cbNone") << QByteArray("Bevel = cbNone2") << "a bevel name";
    QTest::newRow("version too long")
        << QByteArray("Version = 4.5") << QByteArray("Version = 4.56789") << "a version number";
    QTest::newRow("version without digits")
        << QByteArray("Version = 4.5") << QByteArray("Version = 4.") << "a version number";
    // The bytes 0xff and 0xfe never occur in UTF-8, so the quoted text cannot be decoded.
    QTest::newRow("not UTF-8") << QByteArray("\"Retro (internal)\"")
                               << QByteArray("\"Retro \xff\xfe\"") << "not UTF-8";
}

void ThemeReaderTest::refusesMalformedData()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, message);
    QByteArray data = storedThemeText();
    const qsizetype at = data.indexOf(from);
    // A row whose fragment is missing from the stored text fails here, not later on a misleading
    // parse result.
    QVERIFY(at >= 0);
    data.replace(at, from.size(), to);

    const ThemeReadResult read = readTheme(data);
    QVERIFY(!read.ok());
    QVERIFY2(read.error.contains(message), qPrintable(read.error));
    // A refused read also hands back no skins, so callers never see a half-read theme.
    QVERIFY(read.theme.internalSkins.isEmpty());
}

void ThemeReaderTest::acceptsLayoutFreedoms()
{
    // Windows line ends, indentation and comments change nothing.
    QByteArray data = storedThemeText();
    // Each newline is replaced first, so the "\r\n" inserted before each "[image]" header in the
    // second step is not widened again. That step replaces every "[image]" header, not just the
    // first.
    data.replace("\n", "  \r\n").replace("[image]", "# an image\r\n  [image]");
    const ThemeReadResult read = readTheme(data);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.theme.internalSkins.first().images.size(), 37);
    // The doubled backslash is C++ escaping: the value read holds one backslash.
    QCOMPARE(read.theme.manager.skinDirectory, QStringLiteral("c:\\Skins"));

    // A manager block with its three texts empty is the smallest accepted theme, and it stores no
    // skin.
    const ThemeReadResult minimal = readTheme("[manager]\nSkinName = \"\"\nSkinDirectory = \"\"\n"
                                              "SkinInfo = \"\"\n");
    QVERIFY2(minimal.ok(), qPrintable(minimal.error));
    QVERIFY(minimal.theme.internalSkins.isEmpty());
}

// The manager built from the test files starts with a skin. "SkinName = 3" on the second line is a
// number where quoted text is required, so loading fails and the error names that line. Afterwards
// the skin and master bitmap are gone, and choosing the stored skin's name still finds nothing,
// because no internal skin was kept.
void ThemeReaderTest::managerWithMalformedThemeKeepsNoSkin()
{
    SkinManager manager(nullptr, testing::themeFiles());
    QVERIFY(manager.skin());
    QVERIFY(!manager.loadInternalSkins("[manager]\nSkinName = 3\n"));
    QVERIFY(manager.themeError().contains(u"line 2"));
    QVERIFY(!manager.skin());
    QVERIFY(manager.masterBitmap().isNull());
    manager.setSkinName(QStringLiteral("Retro (internal)"));
    QVERIFY(!manager.skin());
}

// The compiled tables must equal the parsed text record for record. A manager built from those
// tables plus the test picture must then pick "Retro (internal)" without error and load a 390 by
// 166 master bitmap.
void ThemeReaderTest::compiledTablesAreTheText()
{
    const ThemeReadResult read = readTheme(storedThemeText());
    QVERIFY2(read.ok(), qPrintable(read.error));
    const Theme tables = storedTheme();
    QCOMPARE(tables.internalSkins.size(), 1);
    QVERIFY(tables == read.theme); // every record, field by field

    const SkinManager manager(nullptr,
                              {.records = storedTheme(), .picture = testing::themeFiles().picture});
    QVERIFY(manager.themeError().isEmpty());
    QVERIFY(manager.skin());
    QCOMPARE(manager.skinName(), QStringLiteral("Retro (internal)"));
    QCOMPARE(manager.masterBitmap().size(), QSize(390, 166));
}

QTEST_GUILESS_MAIN(ThemeReaderTest)
#include "ThemeReaderTest.moc"
