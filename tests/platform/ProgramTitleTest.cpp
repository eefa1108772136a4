// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The task bar's text, made from the executable's path.

#include "ProgramTitle.h"

#include <QTest>

// Checks that programTitle turns an executable's path into a title: the last path part, cut at its
// first full stop, its first letter kept as stored and the rest lower-cased. The data rows feed
// the path form; ofThisProgram checks the no-argument form against this test binary's own name.
class ProgramTitleTest : public QObject
{
    Q_OBJECT
private slots:
    void fromTheExecutablesName_data();
    void fromTheExecutablesName();
    void ofThisProgram()
    {
        // Renaming the test's executable changes the expected text here.
        QCOMPARE(sonaveld::programTitle(), QStringLiteral("test_program_title"));
    }
};

void ProgramTitleTest::fromTheExecutablesName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("ours") << "/usr/bin/sonaveld"
                          << "sonaveld";
    // "SONAVELD" keeps its "S" and lowers "ONAVELD", giving "Sonaveld".
    QTest::newRow("first letter as stored, the rest lower case") << "/opt/SONAVELD"
                                                                 << "Sonaveld";
    QTest::newRow("cut at the first full stop") << "/opt/Sonaveld.Tuner.bin"
                                                << "Sonaveld";
    // Only the last path part is cut, so the stop in "v1.0" is ignored.
    QTest::newRow("a full stop in a folder does not count") << "/opt/v1.0/tuner"
                                                            << "tuner";
    QTest::newRow("no folder") << "Tuner"
                               << "Tuner";
    QTest::newRow("beyond ASCII") << "/x/ÄBC.exe"
                                  << "Äbc";
    // The cut happens even at the first character, leaving an empty title.
    QTest::newRow("nothing before the full stop") << "/x/.tuner"
                                                  << "";
}

void ProgramTitleTest::fromTheExecutablesName()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(sonaveld::programTitle(path), title);
}

QTEST_GUILESS_MAIN(ProgramTitleTest)
#include "ProgramTitleTest.moc"
