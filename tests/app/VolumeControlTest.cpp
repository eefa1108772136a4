// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The volume bars of the main window: what FormCreate and sTrackBar1Change write to the device,
// word by word, at start and for each kind of user action.

#include "DeferredDeviceVolume.h"
#include "RecordingServices.h"
#include "ThemedCheckBox.h"
#include "ThemedTrackBar.h"
#include "Unit1.h"

#include <QTest>

using namespace sonaveld;
using namespace sonaveld::testing;

namespace {

// One thing done to the window after start.
struct Step
{
    // The kind picks the input path that Fixture::run drives. The rows expect different writes per
    // kind even when the end position is the same.
    enum Kind {
        SetPosition,  // the bar's position is assigned (as by one step of a drag)
        PressRelease, // the thumb is pressed and released without moving
        Key,          // a key press on the bar
        ChannelClick, // a click on the channel, `value` pixels right of the thumb's centre
        Synchronize,  // "Synchronize" ticked (1) or cleared (0)
    } kind;
    // Ignored for Synchronize, where run never looks up a bar; the synchronize builder passes 0.
    int bar = 1; // 1 = sTrackBar1, 2 = sTrackBar2
    // Its meaning depends on kind: a bar position, a Qt::Key stored as int, a pixel offset from
    // the thumb's centre, or 0/1 for the checkbox. PressRelease leaves it at 0.
    int value = 0;
};

// These builders fill the aggregate in declaration order (kind, bar, value), so data rows read as
// a script of user actions.
Step set(int bar, int position)
{
    return {Step::SetPosition, bar, position};
}
Step pressRelease(int bar)
{
    return {Step::PressRelease, bar, 0};
}
Step key(int bar, Qt::Key k)
{
    // The key is kept as int so Step stays a plain aggregate; run casts it back to Qt::Key.
    return {Step::Key, bar, int(k)};
}
Step channelClick(int bar, int dx)
{
    return {Step::ChannelClick, bar, dx};
}
Step synchronize(bool on)
{
    return {Step::Synchronize, 0, on ? 1 : 0};
}

struct Fixture
{
    RecordingSound sound;
    RecordingVolume volume;
    TForm1 form;

    // Members are built in declaration order, so sound and volume exist before form is handed
    // references to them. The startUp test compares writes right after construction, so the form's
    // start-up read and writes happen inside this constructor.
    explicit Fixture(quint32 deviceWord) : volume(deviceWord), form({sound, volume}) {}

    // Any n other than 1 gives sTrackBar2.
    ThemedTrackBar* bar(int n) const { return n == 1 ? form.sTrackBar1 : form.sTrackBar2; }

    // Mouse and key events need a mapped window with real geometry for thumbRect. qFatal ends the
    // whole run, because no row could mean anything without it.
    void showWindow()
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("main window not exposed");
    }

    void run(const Step& step)
    {
        // Synchronize acts on the checkbox, so no bar is looked up. target is null only in that
        // case, and that branch never uses it.
        ThemedTrackBar* target = step.kind == Step::Synchronize ? nullptr : bar(step.bar);
        switch (step.kind) {
        case Step::SetPosition:
            target->setPosition(step.value);
            break;
        case Step::PressRelease:
            // Press and release land on the same thumb centre, so the thumb is grabbed and let go
            // without moving. The rows still expect writes: one when the bars agree, two after
            // they diverged.
            QTest::mousePress(target, Qt::LeftButton, {}, target->thumbRect().center());
            QTest::mouseRelease(target, Qt::LeftButton, {}, target->thumbRect().center());
            break;
        case Step::Key:
            // Focus is set first so the bar receives the key as a user's focused control would.
            target->setFocus();
            QTest::keyClick(target, Qt::Key(step.value));
            break;
        case Step::ChannelClick: {
            // A positive dx lands right of the thumb. In the row with 20 pixels on the right bar,
            // position 300 becomes 302.
            const QPoint at = target->thumbRect().center() + QPoint(step.value, 0);
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
            break;
        }
        case Step::Synchronize:
            // The row "ticking again changes nothing until a bar moves" expects the tick itself to
            // write no word.
            form.sCheckBox1->setChecked(step.value != 0);
            break;
        }
    }
};

} // namespace

// Registering Step lets QList<Step> be a QTest data column.
Q_DECLARE_METATYPE(Step)

class VolumeControlTest : public QObject
{
    Q_OBJECT
private slots:
    void startUp_data();
    void startUp();
    void userActions_data();
    void userActions();
    void lateStartUpAnswerKeepsTheUsersPosition();
    void soundModuleLoadedAfterStart_data();
    void soundModuleLoadedAfterStart();
};

// Bar positions are levels in hundreds, rounded down: 30099 gives 300, which is written back as
// 30000. In the first row, the right level 32768 gives 327 and two writes of 32700; then the left
// level 65535 gives 655 and two writes of 65500.
void VolumeControlTest::startUp_data()
{
    QTest::addColumn<quint32>("device");
    QTest::addColumn<int>("bar1");
    QTest::addColumn<int>("bar2");
    QTest::addColumn<QList<quint32>>("writes");

    // Right first: it pulls the left bar (nested write, then the outer one); then the left
    // bar's own level pulls the right one.
    QTest::newRow("left at top, right at half")
        << volumeWord(65535, 32768) << 655 << 655
        << QList<quint32>{volumeWord(32700, 32700), volumeWord(32700, 32700),
                          volumeWord(65500, 65500), volumeWord(65500, 65500)};
    // Both levels map to 0, the bars' starting position, and the rows expect no write at all.
    QTest::newRow("both below 100") << volumeWord(99, 50) << 0 << 0 << QList<quint32>{};
    QTest::newRow("no device answer") << volumeWord(0, 0) << 0 << 0 << QList<quint32>{};
    QTest::newRow("both equal, rounded down")
        << volumeWord(30099, 30099) << 300 << 300
        << QList<quint32>{volumeWord(30000, 30000), volumeWord(30000, 30000)};
    QTest::newRow("both at 100") << volumeWord(100, 100) << 1 << 1
                                 << QList<quint32>{volumeWord(100, 100), volumeWord(100, 100)};
    QTest::newRow("both at top writes 65500")
        << volumeWord(65535, 65535) << 655 << 655
        << QList<quint32>{volumeWord(65500, 65500), volumeWord(65500, 65500)};
    QTest::newRow("right below 100, left set")
        << volumeWord(50000, 99) << 500 << 500
        << QList<quint32>{volumeWord(50000, 50000), volumeWord(50000, 50000)};
    // The right level 40000 first pulls both bars to 400 (two writes). Then the left level, being
    // under 100, gives 0 and pulls both bars down (two more writes).
    QTest::newRow("left below 100 silences both")
        << volumeWord(99, 40000) << 0 << 0
        << QList<quint32>{volumeWord(40000, 40000), volumeWord(40000, 40000), volumeWord(0, 0),
                          volumeWord(0, 0)};
}

void VolumeControlTest::startUp()
{
    QFETCH(quint32, device);
    QFETCH(int, bar1);
    QFETCH(int, bar2);
    QFETCH(QList<quint32>, writes);
    Fixture f(device);
    QCOMPARE(f.form.sTrackBar1->position(), bar1);
    QCOMPARE(f.form.sTrackBar2->position(), bar2);
    QCOMPARE(f.volume.writes, writes);
    QVERIFY(f.form.sCheckBox1->isChecked());
}

void VolumeControlTest::userActions_data()
{
    QTest::addColumn<quint32>("device");
    QTest::addColumn<QList<Step>>("steps");
    // Start-up writes are excluded because userActions clears the list before running the steps.
    QTest::addColumn<QList<quint32>>("writes"); // after start
    QTest::addColumn<int>("bar1");
    QTest::addColumn<int>("bar2");

    // This word puts both bars at 500 at start.
    const quint32 at500 = volumeWord(50000, 50000);
    QTest::newRow("unsynchronized, right moves alone")
        << at500 << QList<Step>{synchronize(false), set(2, 300)}
        << QList<quint32>{volumeWord(50000, 30000)} << 500 << 300;
    QTest::newRow("unsynchronized, left moves alone")
        << at500 << QList<Step>{synchronize(false), set(1, 510)}
        << QList<quint32>{volumeWord(51000, 50000)} << 510 << 500;
    // Clearing the checkbox lets the right bar reach 300 alone; ticking it again leaves the bars
    // apart.
    QTest::newRow("ticking again changes nothing until a bar moves")
        << at500 << QList<Step>{synchronize(false), set(2, 300), synchronize(true)}
        << QList<quint32>{volumeWord(50000, 30000)} << 500 << 300;
    QTest::newRow("ticked again, left moves and sets both")
        << at500 << QList<Step>{synchronize(false), set(2, 300), synchronize(true), set(1, 510)}
        << QList<quint32>{volumeWord(50000, 30000), volumeWord(51000, 51000),
                          volumeWord(51000, 51000)}
        << 510 << 510;
    // Pressing and releasing the right thumb copies its 300 to the left bar and writes it twice.
    QTest::newRow("ticked again, thumb press-and-release pulls the other bar")
        << at500 << QList<Step>{synchronize(false), set(2, 300), synchronize(true), pressRelease(2)}
        << QList<quint32>{volumeWord(50000, 30000), volumeWord(30000, 30000),
                          volumeWord(30000, 30000)}
        << 300 << 300;
    // Key_Left lowers the left bar by one step, 500 to 499, written as 49900 on both channels.
    QTest::newRow("ticked again, key on the left bar pulls the right")
        << at500
        << QList<Step>{synchronize(false), set(2, 300), synchronize(true), key(1, Qt::Key_Left)}
        << QList<quint32>{volumeWord(50000, 30000), volumeWord(49900, 49900),
                          volumeWord(49900, 49900)}
        << 499 << 499;
    QTest::newRow("ticked again, channel click on the right bar")
        << at500
        << QList<Step>{synchronize(false), set(2, 300), synchronize(true), channelClick(2, 20)}
        << QList<quint32>{volumeWord(50000, 30000), volumeWord(30200, 30200),
                          volumeWord(30200, 30200)}
        << 302 << 302;
    QTest::newRow("bars together, press-and-release writes once")
        << at500 << QList<Step>{pressRelease(1)} << QList<quint32>{at500} << 500 << 500;
    // End on a bar already at 655 cannot move it, yet one word is still written.
    QTest::newRow("bars together, key that cannot move writes once")
        << volumeWord(65535, 65535) << QList<Step>{key(2, Qt::Key_End)}
        << QList<quint32>{volumeWord(65500, 65500)} << 655 << 655;
    // In this row PageDown raises the bar by two, 500 to 502.
    QTest::newRow("synchronized key step writes twice")
        << at500 << QList<Step>{key(2, Qt::Key_PageDown)}
        << QList<quint32>{volumeWord(50200, 50200), volumeWord(50200, 50200)} << 502 << 502;
    QTest::newRow("unsynchronized press-and-release writes the bars as they are")
        << at500 << QList<Step>{synchronize(false), set(1, 100), pressRelease(2)}
        << QList<quint32>{volumeWord(10000, 50000), volumeWord(10000, 50000)} << 100 << 500;
    // 655 is the top position; it is written as 65500, not 65535.
    QTest::newRow("position 655 writes 65500")
        << volumeWord(0, 0) << QList<Step>{set(1, 655)}
        << QList<quint32>{volumeWord(65500, 65500), volumeWord(65500, 65500)} << 655 << 655;
    // Assigning the current position writes nothing, whether synchronized or not.
    QTest::newRow("assigning the same position writes nothing")
        << at500 << QList<Step>{set(1, 500), set(2, 500), synchronize(false), set(2, 500)}
        << QList<quint32>{} << 500 << 500;
}

void VolumeControlTest::userActions()
{
    QFETCH(quint32, device);
    QFETCH(QList<Step>, steps);
    QFETCH(QList<quint32>, writes);
    QFETCH(int, bar1);
    QFETCH(int, bar2);
    Fixture f(device);
    f.showWindow();
    // The writes are cleared after the window is shown, so only the steps' own writes are
    // compared.
    f.volume.writes.clear();
    for (const Step& step : steps)
        f.run(step);
    QCOMPARE(f.volume.writes, writes);
    QCOMPARE(f.form.sTrackBar1->position(), bar1);
    QCOMPARE(f.form.sTrackBar2->position(), bar2);
}

void VolumeControlTest::lateStartUpAnswerKeepsTheUsersPosition()
{
    RecordingSound sound;
    RecordingVolume volume(volumeWord(40000, 40000));
    // With deferReads set, the start-up read stays unanswered until answerRead.
    volume.deferReads = true; // the server is slow to answer
    TForm1 form({sound, volume});
    QVERIFY(volume.pendingRead);
    form.sTrackBar1->setFocus();
    QTest::keyClick(form.sTrackBar1, Qt::Key_Right); // the user moves a bar meanwhile
    // From 0, one Key_Right step gives 1, which reaches the device as 100 on both channels.
    QCOMPARE(form.sTrackBar1->position(), 1);
    // This copy lets the check after answerRead show that the late answer added no write and moved
    // no bar.
    const QList<quint32> written = volume.writes;
    QCOMPARE(written.last(), volumeWord(100, 100));

    volume.answerRead();
    QCOMPARE(form.sTrackBar1->position(), 1);
    QCOMPARE(form.sTrackBar2->position(), 1);
    QCOMPARE(volume.writes, written);
}

void VolumeControlTest::soundModuleLoadedAfterStart_data()
{
    // When true, a bar is moved before the real device is attached.
    QTest::addColumn<bool>("userMovesFirst"); // a bar is moved before the module is there
    QTest::addColumn<int>("bars");            // where both bars end
    QTest::addColumn<quint32>("written");     // the last word written

    QTest::newRow("untouched") << false << 655 << volumeWord(65500, 65500);
    QTest::newRow("moved before") << true << 1 << volumeWord(100, 100);
}

void VolumeControlTest::soundModuleLoadedAfterStart()
{
    QFETCH(bool, userMovesFirst);
    QFETCH(int, bars);
    QFETCH(quint32, written);
    RecordingSound sound;
    // DeferredDeviceVolume is the form's device until attach hands it the real one.
    DeferredDeviceVolume volume; // the program's, until the sound module arrives
    TForm1 form({sound, volume});
    if (userMovesFirst) {
        form.sTrackBar1->setFocus();
        QTest::keyClick(form.sTrackBar1, Qt::Key_Right);
    }
    // Before attach the bars stay at 0 unless the user stepped one to 1.
    QCOMPARE(form.sTrackBar1->position(), userMovesFirst ? 1 : 0);

    // The device as in the start-up example: left at its top, right at half.
    auto real = std::make_unique<RecordingVolume>(volumeWord(65535, 32768));
    // The reference is taken before std::move empties real. The device object lives on, owned by
    // volume, so its writes can still be inspected.
    RecordingVolume& device = *real;
    volume.attach(std::move(real));
    // Untouched, the bars end as in the start-up example at 655. After a user move, the user's
    // position 1 is kept and 100 is written.
    QCOMPARE(form.sTrackBar1->position(), bars);
    QCOMPARE(form.sTrackBar2->position(), bars);
    QVERIFY(!device.writes.isEmpty());
    QCOMPARE(device.writes.last(), written);
}

QTEST_MAIN(VolumeControlTest)
#include "VolumeControlTest.moc"
