// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Our PNG reader: decodes what our pictures use, accepts their zero IEND CRC, and refuses
// everything else with a message instead of a picture.

#include "PngReader.h"
#include "PngFixture.h"

#include <QBuffer>
#include <QTest>

using namespace sonaveld::imaging;
namespace fx = pngfixture;

// Each slot with a _data twin runs once per row that its data function adds, with the columns
// fetched by name.
class PngReaderTest : public QObject
{
    Q_OBJECT
private slots:
    void decodesEveryFilter_data();
    void decodesEveryFilter();
    void matchesAnotherEncoder();
    void acceptsWhatItDoesNotRead_data();
    void acceptsWhatItDoesNotRead();
    void refuses_data();
    void refuses();
    void refusesEveryTruncation();
};

void PngReaderTest::decodesEveryFilter_data()
{
    QTest::addColumn<QList<int>>("filters");
    // 1 << 20 bytes is far more than the whole compressed data of a 9x7 picture, so those rows put
    // everything in a single IDAT.
    QTest::addColumn<qsizetype>("piece"); // IDAT size

    QTest::newRow("None") << QList<int>{0} << qsizetype(1 << 20);
    QTest::newRow("Sub") << QList<int>{1} << qsizetype(1 << 20);
    QTest::newRow("Up") << QList<int>{2} << qsizetype(1 << 20);
    QTest::newRow("Average") << QList<int>{3} << qsizetype(1 << 20);
    QTest::newRow("Paeth") << QList<int>{4} << qsizetype(1 << 20);
    // One-byte IDATs split the zlib stream across every chunk. The five filters cycle over seven
    // rows as 4, 3, 2, 1, 0, 4, 3.
    QTest::newRow("mixed rows, one-byte IDATs") << QList<int>{4, 3, 2, 1, 0} << qsizetype(1);
    QTest::newRow("mixed rows, 7-byte IDATs") << QList<int>{2, 4, 1, 3} << qsizetype(7);
}

void PngReaderTest::decodesEveryFilter()
{
    QFETCH(QList<int>, filters);
    QFETCH(qsizetype, piece);
    // Odd sizes give 36-byte rows, so Sub and Paeth cross pixel boundaries at widths that are not
    // powers of two.
    const QImage original = fx::sample(9, 7);
    const PngDecodeResult result = decodePng(fx::file(original, filters, piece));
    QVERIFY2(result.ok(), qPrintable(result.error));
    // The format must match the sample's RGBA8888 for the QImage comparison to hold byte for byte.
    QCOMPARE(result.image.format(), QImage::Format_RGBA8888);
    QCOMPARE(result.image, original);
}

void PngReaderTest::matchesAnotherEncoder()
{
    // A picture written by Qt's own PNG writer (libpng: its own filter choices and compression).
    QImage original(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x)
            original.setPixel(x, y, qRgba(x * 6, y * 8, (x * y) % 256, (x + y) * 3));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(original.save(&buffer, "PNG"));
    const PngDecodeResult result = decodePng(bytes);
    QVERIFY2(result.ok(), qPrintable(result.error));
    // The reader returns RGBA8888, so the result is converted back to the original's format before
    // the pixels are compared.
    QCOMPARE(result.image.convertToFormat(QImage::Format_ARGB32), original);
}

void PngReaderTest::acceptsWhatItDoesNotRead_data()
{
    QTest::addColumn<QByteArray>("file");
    const QImage img = fx::sample();
    // The signature (8 bytes) plus IHDR (4 length + 4 type + 13 data + 4 CRC) ends at byte 33,
    // where the rows below insert extra chunks.
    const QByteArray body = fx::signature() + fx::header(7, 6) +
                            fx::dataChunks(fx::deflate(fx::filteredRows(img, {1})), 1 << 20);
    const QByteArray properEnd = fx::chunk("IEND", {});

    QTest::newRow("IEND CRC 0") << body + fx::end(0);
    QTest::newRow("IEND with its true CRC") << body + properEnd;
    QTest::newRow("IEND with any CRC") << body + fx::end(0xdeadbeef);
    // The lowercase first letter marks tEXt as ancillary. CRC 1 replaces the computed one, and the
    // reader must still succeed.
    QTest::newRow("ancillary chunk with a bad CRC, skipped unread")
        << QByteArray(body).insert(33, fx::chunk("tEXt", "Comment\0x", 1)) + fx::end();
    // A PLTE chunk beside colour type 6 is only a suggestion. "abc" is one three-byte entry.
    QTest::newRow("suggested palette")
        << QByteArray(body).insert(33, fx::chunk("PLTE", "abc")) + fx::end();
    QTest::newRow("bytes after IEND") << body + fx::end() + "trailing";
}

void PngReaderTest::acceptsWhatItDoesNotRead()
{
    QFETCH(QByteArray, file);
    const PngDecodeResult result = decodePng(file);
    QVERIFY2(result.ok(), qPrintable(result.error));
    // Every row must decode to the same sample, so the extra or odd bytes change nothing in the
    // picture.
    QCOMPARE(result.image, fx::sample());
}

void PngReaderTest::refuses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    const QImage img = fx::sample();
    const QByteArray rows = fx::filteredRows(img, {0});
    const QByteArray data = fx::deflate(rows);
    const QByteArray idat = fx::chunk("IDAT", data);
    const QByteArray sig = fx::signature();
    const QByteArray ihdr = fx::header(7, 6);

    QByteArray corrupted = sig + ihdr + idat + fx::end();
    // 33 + 8 skips IHDR and the IDAT's length and type. Adding data.size() / 2 flips one bit
    // mid-stream, and the stored CRC no longer matches.
    corrupted[33 + 8 + data.size() / 2] = char(corrupted[33 + 8 + data.size() / 2] ^ 0x01);
    QByteArray badHeaderCrc = sig + ihdr + idat + fx::end();
    // Offset 28 is IHDR's last data byte (interlace). The CRC must fail before that changed value
    // is judged.
    badHeaderCrc[8 + 8 + 12] = char(badHeaderCrc[8 + 8 + 12] ^ 0x80);

    QTest::newRow("one IDAT byte corrupted") << corrupted << "CRC mismatch in chunk IDAT";
    QTest::newRow("IHDR CRC wrong") << badHeaderCrc << "CRC mismatch in chunk IHDR";
    QTest::newRow("no signature") << QByteArray("GIF89a") << "signature";
    QTest::newRow("empty") << QByteArray() << "signature";
    QTest::newRow("RGB without alpha")
        << sig + fx::header(7, 6, 8, 2) + idat + fx::end() << "colour type 2";
    QTest::newRow("palette") << sig + fx::header(7, 6, 8, 3) + idat + fx::end() << "colour type 3";
    QTest::newRow("16 bits") << sig + fx::header(7, 6, 16, 6) + idat + fx::end() << "bit depth 16";
    QTest::newRow("interlaced") << sig + fx::header(7, 6, 8, 6, 1) + idat + fx::end()
                                << "interlaced";
    QTest::newRow("zero width") << sig + fx::header(0, 6) + idat + fx::end() << "no pixels";
    // Each side is 0x7fffffff, so the pixel count is far past any limit.
    QTest::newRow("absurd size") << sig + fx::header(0x7fffffff, 0x7fffffff) + idat + fx::end()
                                 << "too large";
    // Here neither side is absurd; it is the 64 million pixels that must be refused.
    QTest::newRow("too many pixels")
        << sig + fx::header(8000, 8000) + idat + fx::end() << "too large";
    QTest::newRow("IDAT before IHDR") << sig + idat + ihdr + fx::end() << "first chunk is not IHDR";
    QTest::newRow("no image data") << sig + ihdr + fx::end() << "no image data";
    // The raw rows come up one byte short here, and one byte long in the next row.
    QTest::newRow("too little data")
        << sig + ihdr + fx::chunk("IDAT", fx::deflate(rows.left(rows.size() - 1))) + fx::end()
        << "shorter";
    QTest::newRow("too much data")
        << sig + ihdr + fx::chunk("IDAT", fx::deflate(rows + "x")) + fx::end() << "more than";
    // "zz" is a second IDAT that arrives after a complete zlib stream.
    QTest::newRow("data after the stream")
        << sig + ihdr + idat + fx::chunk("IDAT", "zz") + fx::end() << "after the end";
    // A usual zlib header is followed by bytes that do not decode.
    QTest::newRow("damaged stream")
        << sig + ihdr + fx::chunk("IDAT", "\x78\x9c\xff\xff\xff") + fx::end() << "damaged";
    // A tEXt chunk between two IDATs splits the data after its fifth byte.
    QTest::newRow("IDATs apart") << sig + ihdr + fx::chunk("IDAT", data.left(5)) +
                                        fx::chunk("tEXt", "a") + fx::chunk("IDAT", data.mid(5)) +
                                        fx::end()
                                 << "not consecutive";
    // Row 0's filter byte (None) is replaced by 5, which is past the highest filter type, 4.
    QTest::newRow("unknown filter")
        << sig + ihdr + fx::chunk("IDAT", fx::deflate(QByteArray(rows).replace(0, 1, "\x05"))) +
               fx::end()
        << "unknown filter";
    // An uppercase first letter makes an unknown chunk critical, so it is refused, unlike tEXt.
    QTest::newRow("unknown critical chunk")
        << sig + ihdr + fx::chunk("QUUX", "x") + idat + fx::end() << "unknown critical chunk QUUX";
    QTest::newRow("no IEND") << sig + ihdr + idat << "ends before its IEND";
    // Cutting the IDAT to 40 bytes keeps its length field but ends the file before the declared
    // data does.
    QTest::newRow("chunk longer than the file") << sig + ihdr + idat.left(40) << "longer than";
}

void PngReaderTest::refuses()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    const PngDecodeResult result = decodePng(file);
    QVERIFY(!result.ok());
    QVERIFY(result.image.isNull());
    QVERIFY2(result.error.contains(message), qPrintable(result.error));
}

void PngReaderTest::refusesEveryTruncation()
{
    // 10-byte IDATs give many chunk boundaries for the truncations to fall on.
    const QByteArray whole = fx::file(fx::sample(), {4}, 10);
    // The last 12 bytes are IEND (length, type, no data, CRC). Each prefix here lacks all of IEND
    // and at least the last IDAT byte, and n = 0 is the empty file.
    for (qsizetype n = 0; n < whole.size() - 12; ++n)
        QVERIFY2(!decodePng(whole.left(n)).ok(), qPrintable(QString::number(n)));
}

QTEST_GUILESS_MAIN(PngReaderTest)
#include "PngReaderTest.moc"
