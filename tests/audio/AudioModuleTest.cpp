// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading the sound module: the built module makes the services; a missing or broken one leaves
// none, said once, and the first module found is the one used.

#include "AudioModule.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace sonaveld;

class AudioModuleTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadsTheBuiltModule();
    void placesTried_data();
    void placesTried();
    void looksBesideTheProgramFirst();

private:
    QTemporaryDir m_dir;
    QString m_missing;
    QString m_notAModule;
};

void AudioModuleTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_missing = m_dir.filePath(QStringLiteral("missing/sonaveld-pulse.so"));
    m_notAModule = m_dir.filePath(QStringLiteral("sonaveld-pulse.so"));
    QFile file(m_notAModule);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a shared object\n");
}

void AudioModuleTest::loadsTheBuiltModule()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    AudioModule module({QStringLiteral(SONAVELD_AUDIO_MODULE_PATH)});
    AudioBackend* backend = module.load();
    QVERIFY(backend);
    QCOMPARE(module.load(), backend);
    // Made without talking to a server: that starts with the first request.
    QVERIFY(backend->createSoundService());
    QVERIFY(backend->createDeviceVolume());
}

void AudioModuleTest::placesTried_data()
{
    QTest::addColumn<QStringList>("places"); // "missing", "broken", "module"
    QTest::addColumn<bool>("loads");

    QTest::newRow("none there") << QStringList{"missing"} << false;
    QTest::newRow("not a module") << QStringList{"broken"} << false;
    QTest::newRow("the next place") << QStringList{"missing", "module"} << true;
    // A broken module where the program looks first is not passed over for another build's.
    QTest::newRow("the first found") << QStringList{"broken", "module"} << false;
}

void AudioModuleTest::placesTried()
{
    QFETCH(QStringList, places);
    QFETCH(bool, loads);
    QStringList paths;
    for (const QString& place : places)
        paths << (place == u"missing"  ? m_missing
                  : place == u"broken" ? m_notAModule
                                       : QStringLiteral(SONAVELD_AUDIO_MODULE_PATH));
    AudioModule module(paths);
    if (!loads) {
        // Said once, however often the program asks.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^sonaveld: no sound")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    }
    QCOMPARE(module.load() != nullptr, loads);
    QCOMPARE(module.load() != nullptr, loads);
}

void AudioModuleTest::looksBesideTheProgramFirst()
{
    const QStringList paths = AudioModule::candidatePaths();
    QVERIFY(paths.size() >= 2);
    QCOMPARE(paths.first(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/sonaveld-pulse.so"));
    for (const QString& path : paths)
        QVERIFY2(QDir::isAbsolutePath(path), qPrintable(path)); // never the current folder
    QCOMPARE(paths.last(), QStringLiteral(SONAVELD_AUDIO_MODULE_INSTALLED_PATH));
}

QTEST_GUILESS_MAIN(AudioModuleTest)
#include "AudioModuleTest.moc"
