// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The services the windows use while the sound module is still loading: what they hold, what
// they hand on when it arrives, and what they do when it never does.

#include "DeferredDeviceVolume.h"
#include "DeferredSoundService.h"
#include "RecordingServices.h"

#include <QTest>

using namespace sonaveld;
using namespace sonaveld::testing;

namespace {

const QByteArray kToneA("tone A");
const QByteArray kToneB("tone B");

// Calls before the module is there: 'a'/'b' play tone A/B, 's' stops.
void call(SoundService& sound, char what)
{
    if (what == 's')
        sound.stop();
    else
        sound.playLooping(what == 'a' ? kToneA : kToneB);
}

} // namespace

class DeferredServicesTest : public QObject
{
    Q_OBJECT
private slots:
    void heldSoundRequest_data();
    void heldSoundRequest();
    void soundWithoutModule();
    void heldVolumeCallsKeepTheirOrder();
    void volumeWithoutModule();
};

void DeferredServicesTest::heldSoundRequest_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("played"); // the tone handed on at attach, none if empty

    QTest::newRow("nothing") << QByteArray() << QByteArray();
    QTest::newRow("one click") << QByteArray("a") << kToneA;
    QTest::newRow("the last of two clicks") << QByteArray("ab") << kToneB;
    QTest::newRow("click then Mute") << QByteArray("as") << QByteArray();
    QTest::newRow("Mute then click") << QByteArray("sb") << kToneB;
}

void DeferredServicesTest::heldSoundRequest()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, played);
    DeferredSoundService sound;
    for (char what : before)
        call(sound, what);
    auto real = std::make_unique<RecordingSound>();
    RecordingSound& recording = *real;
    sound.attach(std::move(real));

    if (played.isEmpty()) {
        QVERIFY(recording.calls.isEmpty());
    } else {
        QCOMPARE(recording.calls.size(), 1);
        QCOMPARE(recording.calls[0].kind, RecordingSound::Call::Play);
        // The bytes are handed on in place, never copied.
        QCOMPARE(recording.calls[0].data, played.constData());
    }
    // From now on every call goes straight through.
    sound.stop();
    sound.playLooping(kToneA);
    QCOMPARE(recording.calls.size(), played.isEmpty() ? 2 : 3);
    QCOMPARE(recording.calls.last().data, kToneA.constData());
}

void DeferredServicesTest::soundWithoutModule()
{
    DeferredSoundService sound;
    sound.playLooping(kToneA);
    sound.attach(nullptr);
    sound.playLooping(kToneB);
    sound.stop();
    QVERIFY(sound.attached()); // and nothing crashed: silence
}

void DeferredServicesTest::heldVolumeCallsKeepTheirOrder()
{
    DeferredDeviceVolume volume;
    QList<quint32> answers;
    volume.read([&answers](quint32 word) { answers.push_back(word); });
    volume.write(volumeWord(100, 100));
    volume.write(volumeWord(200, 200)); // a drag: only the newest word needs to go out
    volume.read([&answers](quint32 word) { answers.push_back(word); });
    volume.write(volumeWord(300, 300));
    QVERIFY(answers.isEmpty());

    auto real = std::make_unique<RecordingVolume>(volumeWord(65535, 32768));
    RecordingVolume& recording = *real;
    volume.attach(std::move(real));
    // The first read saw the device before the writes, the second after the newest one.
    QCOMPARE(answers, (QList<quint32>{volumeWord(65535, 32768), volumeWord(200, 200)}));
    QCOMPARE(recording.writes, (QList<quint32>{volumeWord(200, 200), volumeWord(300, 300)}));

    volume.write(volumeWord(400, 400));
    QCOMPARE(recording.writes.last(), volumeWord(400, 400));
}

void DeferredServicesTest::volumeWithoutModule()
{
    DeferredDeviceVolume volume;
    QList<quint32> answers;
    volume.read([&answers](quint32 word) { answers.push_back(word); });
    volume.write(volumeWord(100, 100));
    volume.attach(nullptr);
    QCOMPARE(answers, QList<quint32>{0}); // as with no output to ask
    volume.read([&answers](quint32 word) { answers.push_back(word); });
    QCOMPARE(answers, (QList<quint32>{0, 0}));
    volume.write(volumeWord(200, 200)); // dropped
}

QTEST_GUILESS_MAIN(DeferredServicesTest)
#include "DeferredServicesTest.moc"
