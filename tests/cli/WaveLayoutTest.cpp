// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WAVE reader of sonaveld-pitch: which files it reads and how their samples come out as
// mono, and the reason it gives for each kind of file it refuses.

#include "WaveLayout.h"
#include "SampleDecoder.h"
#include "WaveBytes.h"

#include <QTest>

using namespace sonaveld::wavefile;
using namespace sonaveld::testing;

namespace {

// Wraps the test's byte string in a MemoryByteSource without copying it and reads its layout; the
// returned result carries either a layout or an error text, which the two tests check in turn.
LayoutResult layoutOf(const std::string& file)
{
    const MemoryByteSource source(std::as_bytes(std::span(file.data(), file.size())));
    return readWaveLayout(source);
}

} // namespace

class WaveLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void readsFormats_data();
    void readsFormats();
    void refuses_data();
    void refuses();
};

void WaveLayoutTest::readsFormats_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("frames");
    // Each file holds two frames, so mono[1] is this value after any channels are averaged.
    QTest::addColumn<double>("second"); // the second frame's mono sample
    auto row = [](const char* name, const std::string& file, int rate, int frames, double second) {
        // The size is passed explicitly because the files contain zero bytes, which a length taken
        // from a C string would cut short.
        QTest::newRow(name) << QByteArray(file.data(), qsizetype(file.size())) << rate << frames
                            << second;
    };
    // Two frames each: a zero, then a value that shows the scaling.
    row("8-bit", riff(fmt(1, 1, 8000, 8) + chunk("data", "\x80\xc0")), 8000, 2, 0.5);
    // 0xc000 is -16384 as a signed 16-bit sample, half of the negative full scale 32768, hence
    // -0.5.
    row("16-bit", riff(fmt(1, 1, 44100, 16) + chunk("data", le(0, 2) + le(0xc000, 2))), 44100, 2,
        -0.5);
    // 0x200000 is 2097152, a quarter of the 24-bit full scale 8388608, hence 0.25.
    row("24-bit", riff(fmt(1, 1, 48000, 24) + chunk("data", le(0, 3) + le(0x200000, 3))), 48000, 2,
        0.25);
    // 0x80000000 is the most negative 32-bit value, which must come out as exactly -1.0.
    row("32-bit", riff(fmt(1, 1, 96000, 32) + chunk("data", le(0, 4) + le(0x80000000, 4))), 96000,
        2, -1.0);
    // Float data uses format tag 3; the bit patterns are the IEEE encodings of 0.5 here and -0.25
    // in the next row.
    row("float32", riff(fmt(3, 1, 44100, 32) + chunk("data", le(0, 4) + le(0x3f000000, 4))), 44100,
        2, 0.5);
    row("float64", riff(fmt(3, 1, 44100, 64) + chunk("data", le(0, 8) + le(0xbfd0000000000000, 8))),
        44100, 2, -0.25);
    // The fifth argument of fmt is the extensible sub-format (1 is PCM, 3 is float); the second
    // frame is 0x400000 (0.5) on the left and 0 on the right, averaged to 0.25.
    row("extensible 24-bit stereo",
        riff(fmt(0xfffe, 2, 48000, 24, 1) + chunk("data", le(0, 6) + le(0x400000, 3) + le(0, 3))),
        48000, 2, 0.25);
    // The LIST body is five bytes, so the reader must skip a pad byte to reach fmt; the second
    // frame averages 1.0 and 0.5 to 0.75, and the stray last data byte is not counted as a frame.
    row("extensible float stereo, LIST first, odd chunk padded",
        riff(chunk("LIST", "INFOx") + fmt(0xfffe, 2, 44100, 32, 3) +
             chunk("data", le(0, 8) + le(0x3f800000, 4) + le(0x3f000000, 4) + "\x01")),
        44100, 2, 0.75);
    // Chunk order is not required: the data chunk may come before the format chunk.
    row("data before fmt", riff(chunk("data", le(0, 2) + le(0x4000, 2)) + fmt(1, 1, 22050, 16)),
        22050, 2, 0.5);
}

void WaveLayoutTest::readsFormats()
{
    QFETCH(QByteArray, file);
    QFETCH(int, rate);
    QFETCH(int, frames);
    QFETCH(double, second);
    // toStdString keeps the embedded zero bytes because it copies by size.
    const LayoutResult result = layoutOf(file.toStdString());
    // The reader's error text becomes the failure message, so a refusal here names its reason.
    QVERIFY2(result.layout, result.error.c_str());
    QCOMPARE(result.layout->format.sampleRate, rate);
    QCOMPARE(int(result.layout->frameCount), frames);
    // Both slots start at 1 so that a sample decodeToMono fails to write cannot pass the zero
    // check on mono[0].
    float mono[2] = {1, 1};
    const auto bytes = std::as_bytes(std::span(file.constData(), std::size_t(file.size())));
    // The decoder gets the bytes from the data chunk's payload onward, found through dataOffset.
    decodeToMono(result.layout->format, bytes.subspan(result.layout->dataOffset), mono);
    QCOMPARE(mono[0], 0.0f);
    QCOMPARE(mono[1], float(second));
}

void WaveLayoutTest::refuses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    auto row = [](const char* name, const std::string& file, const char* error) {
        QTest::newRow(name) << QByteArray(file.data(), qsizetype(file.size()))
                            << QString::fromLatin1(error);
    };
    // Four data bytes are two 16-bit mono frames; most rows reuse this chunk and break only the
    // header in front of it.
    const std::string data = chunk("data", le(0, 4));
    const std::string good = riff(fmt(1, 1, 44100, 16) + data);
    row("empty", "", "empty file");
    // Replacing the tag keeps the rest of a valid file, so only the RIFF check can refuse it.
    row("not RIFF", "RIFX" + good.substr(4), "not a WAVE file");
    row("AVI, not WAVE", "RIFF" + le(4, 4) + "AVI ", "not a WAVE file");
    // Twelve bytes are the RIFF tag, its size and the WAVE form type, with no chunk after them.
    row("header only", good.substr(0, 12), "truncated or malformed: no format chunk");
    // Thirty bytes hold the 12-byte header, the 8-byte fmt chunk header and 10 of the 16 body
    // bytes.
    row("cut in the format chunk", good.substr(0, 30),
        "truncated: the format chunk runs past the end of the file");
    row("no data chunk", riff(fmt(1, 1, 44100, 16)), "truncated: no data chunk");
    // Dropping the last two bytes leaves 2 of the 4 data bytes the chunk header announces.
    row("cut in the data", good.substr(0, good.size() - 2),
        "truncated: the data chunk claims 4 bytes but 2 follow");
    // A fmt chunk size of 0xfffffff0 must be reported as running past the end rather than wrapping
    // around; substr(8) keeps the 16-byte body of a normal fmt chunk without its own header.
    row("huge format chunk",
        riff("fmt " + le(0xfffffff0, 4) + fmt(1, 1, 44100, 16).substr(8) + data),
        "truncated: the format chunk runs past the end of the file");
    row("huge chunk before the data", riff(fmt(1, 1, 44100, 16) + "JUNK" + le(0x7fffffff, 4)),
        "truncated: a chunk runs past the end of the file");
    // A four-byte body holds only the format tag and channel count.
    row("short format chunk", riff(chunk("fmt ", le(1, 2) + le(1, 2)) + data),
        "malformed: the format chunk is too short");
    row("ADPCM", riff(fmt(2, 1, 44100, 4) + data),
        "unsupported encoding (format tag 0x0002): only PCM and IEEE float are read");
    row("12-bit PCM", riff(fmt(1, 1, 44100, 12) + data), "unsupported sample size: 12 bits");
    row("extensible, other sub-format", riff(fmt(0xfffe, 1, 44100, 16, 2) + data),
        "unsupported encoding (format tag 0x0002): only PCM and IEEE float are read");
    row("no channels", riff(fmt(1, 0, 44100, 16) + data), "unsupported channel count: 0");
    row("9 channels", riff(fmt(1, 9, 44100, 16) + data), "unsupported channel count: 9");
    row("rate 4 kHz", riff(fmt(1, 1, 4000, 16) + data), "unsupported sample rate: 4000 Hz");
    // Offset 8 skips the chunk header, and body offset 12 is the block alignment after tag (2),
    // channels (2), rate (4) and byte rate (4); 3 does not match the 2 bytes of a 16-bit mono
    // frame.
    std::string badAlign = fmt(1, 1, 44100, 16);
    badAlign[8 + 12] = 3;
    row("wrong block alignment", riff(badAlign + data),
        "malformed: the block alignment does not match the sample format");
}

void WaveLayoutTest::refuses()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    const LayoutResult result = layoutOf(file.toStdString());
    QVERIFY(!result.layout);
    QCOMPARE(QString::fromStdString(result.error), error);
}

QTEST_GUILESS_MAIN(WaveLayoutTest)
#include "WaveLayoutTest.moc"
