// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the strings play for a choice, how the player's own strings are read, and the choice
// remembered in a settings file of the test's own.

#include "TunerChoice.h"
#include "ChoiceStore.h"
#include "Notes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace sonaveld::tones;

// Each test function uses the one temporary directory below, so every test that writes the
// settings file removes it again before it ends, and the next test starts with no file.
class TunerChoiceTest : public QObject
{
    Q_OBJECT
private slots:
    void stringDescriptions_data();
    void stringDescriptions();
    void stringEntries_data();
    void stringEntries();
    void nothingWrittenForTheDefault();
    void remembersWhatDiffers();
    void badFilesGiveTheDefaults_data();
    void badFilesGiveTheDefaults();

private:
    QTemporaryDir m_dir;
    // The file sits in an "app" subdirectory of the temporary directory, which the test creates
    // only in badFilesGiveTheDefaults; the other tests leave creating it to ChoiceStore::save.
    QString path() const { return m_dir.filePath(QStringLiteral("app/sonaveld.conf")); }
};

void TunerChoiceTest::stringDescriptions_data()
{
    QTest::addColumn<int>("pitch");
    QTest::addColumn<QString>("tuning");
    QTest::addColumn<int>("string");
    QTest::addColumn<QString>("description");
    // Standard tuning keeps the names "low E" and "high E" for the outer strings; other tunings
    // and the inner strings name the note with its octave.
    QTest::newRow("standard: the names of old")
        << 440 << "standard" << 6 << "String 6, low E, 82.41 Hz";
    QTest::newRow("standard, string 1") << 440 << "standard" << 1 << "String 1, high E, 329.63 Hz";
    QTest::newRow("drop D") << 440 << "drop-d" << 6 << "String 6, D2, 73.42 Hz";
    QTest::newRow("drop D keeps A") << 440 << "drop-d" << 5 << "String 5, A2, 110.00 Hz";
    // Frequencies scale with the reference pitch: A2 is 110 Hz at 440, so 110 × 442 / 440 = 110.50
    // Hz at 442.
    QTest::newRow("standard at 442") << 442 << "standard" << 5 << "String 5, A2, 110.50 Hz";
    QTest::newRow("baroque pitch") << 415 << "standard" << 1 << "String 1, E4, 310.90 Hz";
    QTest::newRow("open D's third") << 440 << "open-d" << 3 << "String 3, F#3, 185.00 Hz";
    QTest::newRow("half step down") << 440 << "half-step-down" << 6 << "String 6, Eb2, 77.78 Hz";
    // C3 is 130.81 Hz at 440; at 466 that becomes 130.81 × 466 / 440 = 138.54 Hz.
    QTest::newRow("whole step down") << 466 << "whole-step-down" << 4 << "String 4, C3, 138.54 Hz";
}

void TunerChoiceTest::stringDescriptions()
{
    QFETCH(int, pitch);
    QFETCH(QString, tuning);
    QFETCH(int, string);
    QFETCH(QString, description);
    TunerChoice choice;
    choice.referencePitch = pitch;
    // tuningByKey is dereferenced unchecked, so every row's tuning must be a known key.
    choice.tuning = *tuningByKey(tuning);
    QCOMPARE(choice.stringDescription(string), description);
}

void TunerChoiceTest::stringEntries_data()
{
    QTest::addColumn<QString>("entry");
    // Accepted frequencies are compared to within 0.001 Hz, so these are rounded to three
    // decimals.
    QTest::addColumn<double>("frequency"); // 0: refused
    QTest::addColumn<QString>("error");    // a part of the reason given
    QTest::newRow("note") << "D2" << 73.416 << "";
    QTest::newRow("lower case, sharp, blanks") << " f#3 " << 184.997 << "";
    QTest::newRow("flat sign") << "B♭3" << 233.082 << "";
    QTest::newRow("frequency") << "75.5" << 75.5 << "";
    QTest::newRow("frequency with unit and comma") << "75,5 Hz" << 75.5 << "";
    // Both ends of the range are accepted: 60 Hz and 1500 Hz are in, 59.99 Hz is not.
    QTest::newRow("lowest") << "60" << 60.0 << "";
    QTest::newRow("highest") << "1500 Hz" << 1500.0 << "";
    // At 415 Hz B1 is 61.74 × 415 / 440 = 58.23 Hz, below 60, so the reason names the note with
    // its frequency.
    QTest::newRow("B1 is below the range") << "B1" << 0.0 << "B1 (58.23 Hz)";
    QTest::newRow("A1 is below") << "A1" << 0.0 << "outside the tones the tuner plays, 60 Hz";
    QTest::newRow("G6 is above") << "G6" << 0.0 << "G6 (1567.98 Hz) is outside";
    QTest::newRow("59.99 Hz") << "59.99" << 0.0 << "59.99 Hz is outside";
    QTest::newRow("word") << "low" << 0.0 << "\"low\" is neither a note";
    QTest::newRow("H is no note") << "H2" << 0.0 << "neither a note";
    QTest::newRow("empty") << "" << 0.0 << "Enter a note";
    QTest::newRow("negative") << "-80" << 0.0 << "neither";
    QTest::newRow("infinite") << "1e999" << 0.0 << "neither";
}

void TunerChoiceTest::stringEntries()
{
    QFETCH(QString, entry);
    QFETCH(double, frequency);
    QFETCH(QString, error);
    // At 440 Hz B1 is 61.74 Hz, in range; the rows' B1 is read at 415 Hz where it is not.
    const int pitch = entry == u"B1" ? 415 : 440;
    QString reason;
    const std::optional<StringPitch> read = readStringEntry(entry, pitch, &reason);
    // Refused rows check only that the reason contains the expected part; every such row gives a
    // non-empty part.
    if (frequency == 0) {
        QVERIFY(!read);
        QVERIFY2(reason.contains(error), qPrintable(reason));
    } else {
        QVERIFY2(read, qPrintable(reason));
        QVERIFY2(std::abs(read->frequency - frequency) < 0.001,
                 qPrintable(QString::number(read->frequency)));
    }
}

void TunerChoiceTest::nothingWrittenForTheDefault()
{
    // Saving the default writes no file, and loading with no file gives the default back.
    ChoiceStore store(path());
    QVERIFY(store.save(TunerChoice{}));
    QVERIFY(!QFile::exists(path()));
    QCOMPARE(store.load(), TunerChoice{});

    // Back to the default after a change: the file goes.
    TunerChoice changed;
    changed.referencePitch = 432;
    // The changed save must come first; only then does saving the default show that an existing
    // file is removed.
    QVERIFY(store.save(changed));
    QVERIFY(QFile::exists(path()));
    QVERIFY(store.save(TunerChoice{}));
    QVERIFY(!QFile::exists(path()));
}

void TunerChoiceTest::remembersWhatDiffers()
{
    ChoiceStore store(path());
    TunerChoice choice;
    choice.referencePitch = 443;
    choice.tuning = Tuning::Custom;
    choice.customStrings[5] = QStringLiteral("C2");
    choice.customStrings[0] = QStringLiteral("350.5 Hz");
    choice.colour = ToneColour::Plucked;
    QVERIFY(store.save(choice));
    // A second store reads the same path, so the comparison goes through the file.
    QCOMPARE(ChoiceStore(path()).load(), choice);

    // Only what differs is in the file.
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // customStrings is indexed from 0 for string 1, so index 5 is stored as String6; String2 was
    // left at its default and is absent.
    QVERIFY(text.contains("String6=C2"));
    QVERIFY(!text.contains("String2"));
    file.close();
    // Saving the default removes the file, so the shared directory holds none for the next test.
    QVERIFY(store.save(TunerChoice{}));
}

void TunerChoiceTest::badFilesGiveTheDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<QString>("tuning");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("string6");
    QTest::newRow("garbage") << QByteArray("\x00\xff\x01[[[=\n\x7f\x80===", 16) << 440 << "standard"
                             << "stored"
                             << "E2";
    QTest::newRow("empty") << QByteArray() << 440 << "standard"
                           << "stored"
                           << "E2";
    // Each key is judged on its own: the out-of-range pitch falls back to 440 while the valid
    // tuning and colour are kept.
    QTest::newRow("pitch too low, others good")
        << QByteArray("[Tuning]\nReferencePitch=414\nName=open-g\n[Tone]\nColour=soft\n") << 440
        << "open-g"
        << "soft"
        << "E2";
    QTest::newRow("pitch too high")
        << QByteArray("[Tuning]\nReferencePitch=467\n") << 440 << "standard"
        << "stored"
        << "E2";
    QTest::newRow("pitch not a number")
        << QByteArray("[Tuning]\nReferencePitch=four hundred\n") << 440 << "standard"
        << "stored"
        << "E2";
    // The number is far beyond the range of int and must still fall back to 440.
    QTest::newRow("huge pitch") << QByteArray("[Tuning]\nReferencePitch=99999999999999999999\n")
                                << 440 << "standard"
                                << "stored"
                                << "E2";
    // Unknown tuning and colour names give the defaults, while the valid pitch 442 is kept.
    QTest::newRow("unknown names")
        << QByteArray("[Tuning]\nReferencePitch=442\nName=nashville\n[Tone]\nColour=violin\n")
        << 442 << "standard"
        << "stored"
        << "E2";
    // A1 is 55 Hz at 440, below 60, so string 6 falls back to E2 while the tuning stays custom.
    QTest::newRow("custom string out of range, other kept")
        << QByteArray("[Tuning]\nName=custom\nString6=A1\nString5=G2\n") << 440 << "custom"
        << "stored"
        << "E2";
    // The value uses the settings file's serialized-variant notation rather than a note; string 6
    // still reads as E2.
    QTest::newRow("custom string garbage")
        << QByteArray("[Tuning]\nName=custom\nString6=@Variant(\\0\\0\\0\\x7f)\n") << 440
        << "custom"
        << "stored"
        << "E2";
}

void TunerChoiceTest::badFilesGiveTheDefaults()
{
    QFETCH(QByteArray, content);
    QFETCH(int, pitch);
    QFETCH(QString, tuning);
    QFETCH(QString, colour);
    QFETCH(QString, string6);
    // The app subdirectory may not exist yet, because no earlier test needs to have created it.
    QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();

    const TunerChoice choice = ChoiceStore(path()).load();
    QCOMPARE(choice.referencePitch, pitch);
    QCOMPARE(tuningKey(choice.tuning).toString(), tuning);
    QCOMPARE(toneColourKey(choice.colour).toString(), colour);
    QCOMPARE(choice.customStrings[5], string6);
    // Reading leaves the file as it was: nothing is lost until the player chooses again.
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole byte content is compared, so loading must not rewrite or tidy the file.
    QCOMPARE(file.readAll(), content);
    // Removed after each row so the next row and the next test start with no file.
    QFile::remove(path());
}

QTEST_GUILESS_MAIN(TunerChoiceTest)
#include "TunerChoiceTest.moc"
