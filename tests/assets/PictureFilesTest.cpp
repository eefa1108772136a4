// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The compiled-in pictures have exactly the structure the program relies on: the PNG pictures,
// glyph strip and icon sizes, the master bitmap and the wood texture.

#include "Blending.h"
#include "EmbeddedPictures.h"
#include "PngReader.h"
#include "ResourceCatalog.h"
#include "SkinManager.h"

#include <QTest>
#include <QtEndian>

#include <zlib.h>

using namespace sonaveld;
using namespace sonaveld::imaging;

namespace {

// Reads the 4 bytes at `at` as a big-endian number, the byte order PNG uses for chunk lengths,
// CRCs and IHDR sizes; the caller must keep `at + 4` within `b`.
quint32 be32(QByteArrayView b, qsizetype at)
{
    return qFromBigEndian<quint32>(b.data() + at);
}

// Little-endian readers for the BMP header fields, which store their numbers least significant
// byte first.
quint32 le32(QByteArrayView b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.data() + at);
}

quint16 le16(QByteArrayView b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.data() + at);
}

// One PNG chunk as laid out in the bytes: `dataAt` is the offset of its data (just past the length
// and type fields), and `crc` is the stored value read from the 4 bytes after the data.
struct Chunk
{
    QByteArray type;
    qsizetype dataAt;
    quint32 length;
    quint32 crc;
};

// Walks the chunks from offset 8, just past the signature; each chunk takes 12 bytes of length,
// type and CRC plus its data. An IEND with length 0 at the very end moves `at` exactly to the end,
// and the loop stops once fewer than 12 bytes remain.
QList<Chunk> chunksOf(QByteArrayView png)
{
    QList<Chunk> chunks;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = be32(png, at);
        chunks.push_back(
            {png.sliced(at + 4, 4).toByteArray(), at + 8, length, be32(png, at + 8 + length)});
        at += 12 + length;
    }
    return chunks;
}

// Recomputes a chunk's CRC with zlib. The PNG CRC covers the type and the data but not the length,
// so it starts 4 bytes before `dataAt` and runs `length + 4` bytes. `crc32(0, Z_NULL, 0)` supplies
// zlib's initial value.
quint32 crcOf(QByteArrayView png, const Chunk& c)
{
    return quint32(crc32(crc32(0L, Z_NULL, 0),
                         reinterpret_cast<const Bytef*>(png.data() + c.dataAt - 4), c.length + 4));
}

} // namespace

class PictureFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void pngStructure_data();
    void pngStructure();
    void guitarsHaveGradedAlpha_data();
    void guitarsHaveGradedAlpha();
    void corruptedImageDataIsRefused();
    void glyphsAreBlackWithOneBitMask();
    void masterBitmapHeader();
    void woodTextureIsBaselineWithoutSubsampling();
    void picturesDecodedAtBuildTimeMatchTheirFiles_data();
    void picturesDecodedAtBuildTimeMatchTheirFiles();
};

// Each row names a carried PNG, the size it must decode to, and the value its IEND chunk must hold
// in the CRC field.
void PictureFilesTest::pngStructure_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<quint32>("endCrc");

    // The pictures carry 0 in IEND's CRC field; the icons, which the desktop also reads with
    // libpng once installed, carry the true one.
    constexpr quint32 trueEndCrc = 0xae426082;
    QTest::newRow("main guitar") << "PNG"
                                 << "GUITAR_MAIN" << QSize(136, 252) << 0u;
    QTest::newRow("About guitar") << "PNG"
                                  << "GUITAR_ABOUT" << QSize(76, 140) << 0u;
    QTest::newRow("glyph strip") << "PNG"
                                 << "GLYPHS" << QSize(160, 120) << 0u;
    for (int side : {16, 32, 48, 256})
        QTest::addRow("icon %d", side)
            << "MAINICON" << QString::number(side) << QSize(side, side) << trueEndCrc;
}

void PictureFilesTest::pngStructure()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // An unknown type or name comes back empty, which fails here before any offsets are read.
    const QByteArrayView png = ResourceCatalog::find(type, name);
    QVERIFY(!png.isEmpty());
    QCOMPARE(png.first(8), QByteArrayView("\x89PNG\r\n\x1a\n", 8));

    const QList<Chunk> chunks = chunksOf(png);
    QList<QByteArray> types;
    for (const Chunk& c : chunks)
        types << c.type;
    // Exactly these three chunks in this order, so the pictures carry no ancillary chunks and a
    // single IDAT.
    QCOMPARE(types, (QList<QByteArray>{"IHDR", "IDAT", "IEND"}));
    const Chunk& ihdr = chunks[0];
    // IHDR data begins with the width and then the height, each 4 bytes big-endian.
    QCOMPARE(QSize(int(be32(png, ihdr.dataAt)), int(be32(png, ihdr.dataAt + 4))), size);
    QCOMPARE(quint8(png[ihdr.dataAt + 8]), quint8(8));  // bits per channel
    QCOMPARE(quint8(png[ihdr.dataAt + 9]), quint8(6));  // red, green, blue, alpha
    QCOMPARE(quint8(png[ihdr.dataAt + 12]), quint8(0)); // not interlaced
    QCOMPARE(ihdr.crc, crcOf(png, ihdr));
    QCOMPARE(chunks[1].crc, crcOf(png, chunks[1]));
    QCOMPARE(chunks[2].length, 0u);
    QTEST(chunks[2].crc, "endCrc");
    // The IEND CRC must end the file, so nothing trails the last chunk.
    QCOMPARE(chunks[2].dataAt + 4, png.size());

    // The program's own decoder must accept the bytes and agree on the size, beyond the raw header
    // checks above.
    const PngDecodeResult decoded = decodePng(png);
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    QCOMPARE(decoded.image.size(), size);
}

void PictureFilesTest::guitarsHaveGradedAlpha_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("main") << "GUITAR_MAIN";
    QTest::newRow("About") << "GUITAR_ABOUT";
}

void PictureFilesTest::guitarsHaveGradedAlpha()
{
    QFETCH(QString, name);
    const QImage picture = decodePng(ResourceCatalog::find(u"PNG", name)).image;
    QVERIFY(!picture.isNull());
    // Counts fully clear, fully opaque and in-between alpha. For the 136 x 252 main guitar `all`
    // is 34272, so it needs over 8568 clear and over 3427 opaque pixels, and more than 50 partial
    // ones for soft edges.
    int clear = 0, opaque = 0, partial = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int a = qAlpha(picture.pixel(x, y));
            (a == 0 ? clear : a == 255 ? opaque : partial)++;
        }
    const int all = picture.width() * picture.height();
    QVERIFY2(
        clear > all / 4 && opaque > all / 10 && partial > 50,
        qPrintable(
            QStringLiteral("%1 clear, %2 opaque, %3 partial").arg(clear).arg(opaque).arg(partial)));
    // The corners are background.
    for (QPoint corner : {QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1)})
        QCOMPARE(qAlpha(picture.pixel(corner)), 0);
    // The main picture is 252 rows high while its control is 251 high, so its last row is never
    // shown.
    if (name == u"GUITAR_MAIN") // the bottom row, cut off by its control, is fully transparent
        for (int x = 0; x < picture.width(); ++x)
            QCOMPARE(qAlpha(picture.pixel(x, picture.height() - 1)), 0);
}

void PictureFilesTest::corruptedImageDataIsRefused()
{
    QByteArray png = ResourceCatalog::find(u"PNG", u"GUITAR_MAIN").toByteArray();
    // Index 1 is IDAT, given the chunk order checked by pngStructure.
    const Chunk idat = chunksOf(png)[1];
    // Flips one bit in the middle of the compressed data while leaving the stored CRC unchanged,
    // so the CRC check has to catch the corruption before any inflating happens.
    png[idat.dataAt + idat.length / 2] = char(png[idat.dataAt + idat.length / 2] ^ 0x10);
    const PngDecodeResult result = decodePng(png);
    QVERIFY(!result.ok());
    // The error must name the failed check and the chunk.
    QVERIFY2(result.error.contains(u"CRC mismatch in chunk IDAT"), qPrintable(result.error));
}

void PictureFilesTest::glyphsAreBlackWithOneBitMask()
{
    const QVector<QImage> glyphs = buttonGlyphs();
    QCOMPARE(glyphs.size(), 7);
    for (const QImage& glyph : glyphs) {
        QCOMPARE(glyph.size(), QSize(40, 40));
        int inked = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const QRgb p = glyph.pixel(x, y);
                // Each glyph pixel is either fully transparent or opaque pure black, with no soft
                // edges.
                QVERIFY(qAlpha(p) == 0 || p == qRgb(0, 0, 0));
                inked += qAlpha(p) ? 1 : 0;
            }
        // Between 41 and 799 of the 1600 pixels are inked, so no glyph is empty or mostly solid.
        QVERIFY(inked > 40 && inked < 40 * 40 / 2);
    }
    QVERIFY(glyphs[0] != glyphs[1]);
}

void PictureFilesTest::masterBitmapHeader()
{
    const QByteArrayView bmp = ResourceCatalog::find(u"BITMAP", u"MASTER.BMP");
    QVERIFY(bmp.size() > 1078);
    QCOMPARE(bmp.first(2), QByteArrayView("BM"));
    // BMP rows are padded to a multiple of 4 bytes: (390 + 3) / 4 * 4 = 392. With 166 rows the
    // file is 1078 + 392 * 166 = 66150 bytes.
    const int rowBytes = (390 + 3) / 4 * 4;
    QCOMPARE(le32(bmp, 2), quint32(1078 + rowBytes * 166)); // file size
    // 1078 is the 14-byte file header, the 40-byte info header and a 256-entry palette of 4 bytes
    // each.
    QCOMPARE(le32(bmp, 10), 1078u);                         // pixel data offset
    QCOMPARE(le32(bmp, 14), 40u);                           // info header size
    QCOMPARE(qint32(le32(bmp, 18)), 390);
    QCOMPARE(qint32(le32(bmp, 22)), 166); // positive: bottom-up rows
    QCOMPARE(le16(bmp, 26), quint16(1));
    QCOMPARE(le16(bmp, 28), quint16(8)); // bits per pixel
    QCOMPARE(le32(bmp, 30), 0u);         // uncompressed
    QCOMPARE(le32(bmp, 38), 2835u);      // pixels per metre
    QCOMPARE(le32(bmp, 42), 2835u);
    const quint32 coloursUsed = le32(bmp, 46);
    QVERIFY(coloursUsed == 0 || coloursUsed == 256); // the palette has 256 entries
    QCOMPARE(qsizetype(bmp.size()), qsizetype(1078 + rowBytes * 166));

    // Magenta, the key colour, is in the palette, and the picture decodes as the theme uses it.
    bool hasKey = false;
    // Palette entries start at 54, right after both headers. Each entry is stored as blue, green,
    // red and a zero byte, which read little-endian gives 0x00RRGGBB.
    for (int i = 0; i < 256; ++i)
        hasKey |= le32(bmp, 54 + i * 4) == 0x00ff00ffu;
    QVERIFY(hasKey);
    // Loads the theme with pictures from the embedded set, so this checks that the theme's master
    // bitmap is this file at its full 390 x 166.
    const SkinManager manager(
        nullptr, {.data = ResourceCatalog::find(u"THEME", u"RETRO.THEME"),
                  .picture = [](QStringView name) { return imaging::embeddedPicture(name); }});
    QCOMPARE(manager.masterBitmap().size(), QSize(390, 166));
}

void PictureFilesTest::woodTextureIsBaselineWithoutSubsampling()
{
    const QByteArrayView jpg = ResourceCatalog::find(u"JPEG", u"WOOD.JPG");
    QVERIFY(jpg.size() > 4);
    QCOMPARE(jpg.first(2), QByteArrayView("\xff\xd8", 2));
    bool jfif = false, baseline = false;
    // Walks the JPEG segments after SOI. Each is a 0xFF marker byte followed by a 2-byte
    // big-endian length that counts itself but not the marker, hence `at += 2 + length`.
    for (qsizetype at = 2; at + 4 <= jpg.size();) {
        QCOMPARE(quint8(jpg[at]), quint8(0xff));
        const quint8 marker = quint8(jpg[at + 1]);
        const qsizetype length = quint8(jpg[at + 2]) << 8 | quint8(jpg[at + 3]);
        // An APP0 segment carrying the JFIF identifier; the two bytes after it are the major and
        // minor version.
        if (marker == 0xe0 && jpg.sliced(at + 4, 5) == QByteArrayView("JFIF\0", 5)) {
            jfif = true;
            QCOMPARE(quint8(jpg[at + 9]), quint8(1)); // version 1.2
            QCOMPARE(quint8(jpg[at + 10]), quint8(2));
        }
        // In the standard, markers C1 to CF are other frame types except C4 (Huffman tables), C8
        // and CC (arithmetic conditioning), so only C0, the baseline frame, may appear here.
        QVERIFY2(marker < 0xc1 || marker > 0xcf || marker == 0xc4 || marker == 0xc8 ||
                     marker == 0xcc,
                 "only a baseline frame");
        if (marker == 0xc0) {
            baseline = true;
            QCOMPARE(quint8(jpg[at + 4]), quint8(8)); // precision
            // SOF0 stores the height before the width, which gives 145 rows and 398 columns.
            QCOMPARE(quint8(jpg[at + 5]) << 8 | quint8(jpg[at + 6]), 145);
            QCOMPARE(quint8(jpg[at + 7]) << 8 | quint8(jpg[at + 8]), 398);
            QCOMPARE(quint8(jpg[at + 9]), quint8(3));
            for (int c = 0; c < 3; ++c)
                QCOMPARE(quint8(jpg[at + 10 + c * 3 + 1]), quint8(0x11)); // 1x1 sampling
        }
        // Compressed data follows the scan header without segment lengths, so the walk cannot step
        // past it.
        if (marker == 0xda)
            break; // the scan follows
        at += 2 + length;
    }
    QVERIFY(jfif);
    QVERIFY(baseline);
    QCOMPARE(QImage::fromData(jpg, "JPG").size(), QSize(398, 145));
}

void PictureFilesTest::picturesDecodedAtBuildTimeMatchTheirFiles_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    // The format in which the build stored the decoded pixels; it doubles as the resource type the
    // prepared copy is found under.
    QTest::addColumn<QString>("preparedType");
    QTest::newRow("master bitmap") << "BITMAP"
                                   << "MASTER.BMP"
                                   << "RGB32";
    QTest::newRow("wood") << "JPEG"
                          << "WOOD.JPG"
                          << "RGB32";
    QTest::newRow("main guitar") << "PNG"
                                 << "GUITAR_MAIN"
                                 << "ARGB32P";
    QTest::newRow("About guitar") << "PNG"
                                  << "GUITAR_ABOUT"
                                  << "ARGB32P";
    QTest::newRow("glyph strip") << "PNG"
                                 << "GLYPHS"
                                 << "ARGB32P";
}

void PictureFilesTest::picturesDecodedAtBuildTimeMatchTheirFiles()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, preparedType);
    // The program reads the pixels decoded at build time; they are exactly the carried file's,
    // decoded as the program would (the glyphs' alpha cut to one bit, as they are drawn).
    const QByteArrayView preparedBytes = ResourceCatalog::find(preparedType, name);
    QVERIFY(!preparedBytes.isEmpty());
    const QByteArrayView file = ResourceCatalog::find(type, name);
    QImage fromFile;
    if (type == u"PNG") {
        fromFile = decodePng(file).image;
        // The glyph strip has its alpha reduced to one bit before the comparison, the same way it
        // is drawn.
        if (name == u"GLYPHS")
            fromFile = withOneBitAlpha(fromFile);
        fromFile = forDrawing(fromFile);
    } else {
        fromFile = QImage::fromData(file, type == u"BITMAP" ? "BMP" : "JPG")
                       .convertToFormat(QImage::Format_RGB32);
    }
    QVERIFY(!fromFile.isNull());
    const QImage picture = embeddedPicture(type, name);
    QCOMPARE(picture, fromFile);
    // Read in place: the program's data are neither copied nor decoded.
    const auto* bits = reinterpret_cast<const char*>(picture.constBits());
    // The picture's pixel pointer must lie inside the prepared resource bytes, proving the QImage
    // wraps that memory rather than holding a copy.
    QVERIFY(bits >= preparedBytes.data() && bits < preparedBytes.data() + preparedBytes.size());
}

QTEST_GUILESS_MAIN(PictureFilesTest)
#include "PictureFilesTest.moc"
