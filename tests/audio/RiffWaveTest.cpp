// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// RiffWave: which files are accepted, and that the samples are viewed in place.

#include "RiffWave.h"
#include "ResourceCatalog.h"

#include <QTest>
#include <QtEndian>

using sonaveld::RiffWave;

namespace {

// Builds small WAVE files in memory, byte by byte, and checks which ones RiffWave::read accepts.
// le16/le32 write little-endian fields, chunk frames a body, fmt builds the format chunk, and riff
// wraps chunks in the outer header. read_data lists each file with the fields it should yield, or
// channels 0 if it must be rejected. read checks those fields and that samples() points into the
// caller's buffer at the expected offset. viewsToneInPlace does the same for a built-in resource.
QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A chunk with its pad byte after an odd-sized body.
QByteArray chunk(const char* id, const QByteArray& body)
{
    // The size field counts only the body, not the pad byte. So the 3-byte data body takes 8+3+1 =
    // 12 bytes in the file.
    return QByteArray(id, 4) + le32(quint32(body.size())) + body +
           (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    // Block align is the bytes per frame: stereo 16-bit gives 2*16/8 = 4, and the byte rate is
    // rate*4.
    const quint16 align = quint16(channels * bits / 8);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

QByteArray fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    return chunk("fmt ", fmtBody(tag, channels, rate, bits));
}

QByteArray riff(const QByteArray& chunks)
{
    // The RIFF size covers "WAVE" and the chunks but not the 8-byte "RIFF"+size header.
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

const QByteArray Pcm8Mono = fmt(1, 1, 44100, 8);
const QByteArray List = chunk("LIST", "INFOISFT\x05\0\0\0tone\0");

} // namespace

class RiffWaveTest : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void viewsToneInPlace();
};

void RiffWaveTest::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("channels"); // 0: rejected
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("frames");
    // For a plain file this is 44: a 12-byte RIFF header, a 24-byte fmt chunk, then the 8-byte
    // data chunk header.
    QTest::addColumn<int>("dataOffset"); // where samples() starts in the file

    const QByteArray odd = chunk("data", "\x01\x02\x03");
    const QByteArray stereo16 = chunk("data", QByteArray(8, '\x7f'));

    QTest::newRow("8-bit mono, odd data padded, LIST after")
        << riff(Pcm8Mono + odd + List) << 1 << 8 << 44100 << 3 << 44;
    QTest::newRow("16-bit stereo")
        << riff(fmt(1, 2, 22050, 16) + stereo16) << 2 << 16 << 22050 << 2 << 44;
    // The 5-byte LIST body takes 14 bytes with its pad, so the offset is 12+14+24+8 = 58.
    QTest::newRow("odd LIST before fmt: pad byte skipped")
        << riff(chunk("LIST", "INFOx") + Pcm8Mono + odd) << 1 << 8 << 44100 << 3 << 58;
    // An 18-byte fmt body moves the samples two bytes on, from 44 to 46.
    QTest::newRow("fmt with extension size")
        << riff(chunk("fmt ", fmtBody(1, 1, 8000, 8) + le16(0)) + odd) << 1 << 8 << 8000 << 3 << 46;
    // 12-byte header plus the data chunk header gives 20.
    QTest::newRow("data before fmt") << riff(odd + Pcm8Mono) << 1 << 8 << 44100 << 3 << 20;
    // Seven bytes at 4 bytes per frame give one whole frame; the trailing 3 bytes are dropped.
    QTest::newRow("partial last frame left out")
        << riff(fmt(1, 2, 44100, 16) + chunk("data", QByteArray(7, '\1'))) << 2 << 16 << 44100 << 1
        << 44;
    QTest::newRow("missing final pad byte")
        << riff(Pcm8Mono + odd).chopped(1) << 1 << 8 << 44100 << 3 << 44;

    // Named so rejected rows read as such; only channels decides acceptance in read().
    const int no = 0;
    QTest::newRow("empty") << QByteArray() << no << 0 << 0 << 0 << 0;
    QTest::newRow("header only") << riff({}) << no << 0 << 0 << 0 << 0;
    QTest::newRow("not RIFF") << "RIFX" + riff(Pcm8Mono + odd).mid(4) << no << 0 << 0 << 0 << 0;
    QTest::newRow("not WAVE") << riff(Pcm8Mono + odd).replace(8, 4, "AVI ") << no << 0 << 0 << 0
                              << 0;
    QTest::newRow("cut inside data")
        << riff(Pcm8Mono + odd + List).first(46) << no << 0 << 0 << 0 << 0;
    QTest::newRow("cut inside fmt") << riff(Pcm8Mono + odd).first(30) << no << 0 << 0 << 0 << 0;
    QTest::newRow("chunk length past the end")
        << riff(Pcm8Mono + "LIST" + le32(0xfffffff0u) + odd) << no << 0 << 0 << 0 << 0;
    QTest::newRow("RIFF length ends before data")
        << riff(Pcm8Mono).append(odd) << no << 0 << 0 << 0 << 0;
    QTest::newRow("float format tag") << riff(fmt(3, 1, 44100, 32) + odd) << no << 0 << 0 << 0 << 0;
    QTest::newRow("extensible format tag")
        << riff(fmt(0xfffe, 1, 44100, 16) + stereo16) << no << 0 << 0 << 0 << 0;
    QTest::newRow("24-bit") << riff(fmt(1, 1, 44100, 24) + odd) << no << 0 << 0 << 0 << 0;
    QTest::newRow("3 channels") << riff(fmt(1, 3, 44100, 8) + odd) << no << 0 << 0 << 0 << 0;
    QTest::newRow("0 channels") << riff(fmt(1, 0, 44100, 8) + odd) << no << 0 << 0 << 0 << 0;
    QTest::newRow("rate 0") << riff(fmt(1, 1, 0, 8) + odd) << no << 0 << 0 << 0 << 0;
    QTest::newRow("block align disagrees")
        << riff(Pcm8Mono).replace(32, 2, le16(2)).append(odd) << no << 0 << 0 << 0 << 0;
    QTest::newRow("fmt too short")
        << riff(chunk("fmt ", fmtBody(1, 1, 44100, 8).first(14)) + odd) << no << 0 << 0 << 0 << 0;
    QTest::newRow("no fmt chunk") << riff(odd + List) << no << 0 << 0 << 0 << 0;
    QTest::newRow("no data chunk") << riff(Pcm8Mono + List) << no << 0 << 0 << 0 << 0;
    QTest::newRow("zero-length data")
        << riff(Pcm8Mono + chunk("data", {}) + List) << no << 0 << 0 << 0 << 0;
    QTest::newRow("less than one frame")
        << riff(fmt(1, 2, 44100, 16) + chunk("data", "abc")) << no << 0 << 0 << 0 << 0;
}

void RiffWaveTest::read()
{
    QFETCH(QByteArray, file);
    QFETCH(int, channels);
    const std::optional<RiffWave> wave = RiffWave::read(file);
    QCOMPARE(wave.has_value(), channels != 0);
    // Rejected rows stop here, so their other columns are never fetched.
    if (!wave)
        return;
    QFETCH(int, bits);
    QFETCH(int, rate);
    QFETCH(int, frames);
    QFETCH(int, dataOffset);
    QCOMPARE(wave->channels(), channels);
    QCOMPARE(wave->bitsPerSample(), bits);
    QCOMPARE(wave->sampleRate(), rate);
    QCOMPARE(wave->frameCount(), frames);
    QCOMPARE(wave->samples().size(), frames * wave->bytesPerFrame());
    // A zero-copy view shows as a pointer difference equal to the chunk's offset in `file`.
    QCOMPARE(wave->samples().data() - file.constData(), dataOffset);
}

void RiffWaveTest::viewsToneInPlace()
{
    const QByteArrayView file = sonaveld::ResourceCatalog::find(u"WAVE", u"st3");
    const std::optional<RiffWave> wave = RiffWave::read(file);
    QVERIFY(wave);
    QCOMPARE(wave->frameCount(), 43875);
    // The resource has the plain 44-byte layout, and its samples are read where they lie.
    QCOMPARE(wave->samples().data(), file.data() + 44);
}

QTEST_APPLESS_MAIN(RiffWaveTest)
#include "RiffWaveTest.moc"
