// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: its layout, start state, keyboard focus, and the string and Mute handlers.

#include "RecordingServices.h"
#include "ResourceCatalog.h"
#include "ThemedButton.h"
#include "ThemedCheckBox.h"
#include "ThemedPanel.h"
#include "ThemedToolBar.h"
#include "ThemedTrackBar.h"
#include "TitleBar.h"
#include "ToolButton.h"
#include "Unit1.h"
#include "WindowFrame.h"

#include <QScreen>
#include <QTest>

using namespace sonaveld;
using namespace sonaveld::testing;
using Call = RecordingSound::Call;

namespace {

struct Fixture
{
    RecordingSound sound;
    RecordingVolume volume;
    TForm1 form{{sound, volume}};

    // Takes the 1-based string number used throughout these tests and returns the tool bar button
    // at the 0-based index. For example, string(1) is button(0). It expects n from 1 to 6.
    ToolButton* string(int n) const { return form.sToolBar1->button(n - 1); }

    // Reads the down state of the first six tool bar buttons, in button order, so the result can
    // be compared whole against onlyDown.
    QList<bool> stringsDown() const
    {
        QList<bool> down;
        for (int i = 0; i < 6; ++i)
            down.push_back(form.sToolBar1->button(i)->isDown());
        return down;
    }

    // A call counts as the tone only if it is a Play whose data pointer and size both equal those
    // of the WAVE resource named st<n>. Because the pointer is compared and not the contents, only
    // the resource's own bytes pass.
    bool playedTone(const Call& call, int n) const
    {
        const QByteArrayView tone = ResourceCatalog::find(u"WAVE", QStringLiteral("st%1").arg(n));
        return call.kind == Call::Play && call.data == tone.data() && call.size == tone.size();
    }
};

// Builds the expected pattern with only string n down. For example, onlyDown(3) is {false, false,
// true, false, false, false}. An n of 0 leaves all six up, which is how these tests express the
// Mute state.
QList<bool> onlyDown(int n)
{
    QList<bool> down(6, false);
    if (n >= 1)
        down[n - 1] = true;
    return down;
}

} // namespace

// Each private slot is run by QTest as one test function; a slot ending in _data supplies the rows
// for the slot of the same name without that suffix.
class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void windowFrameAndLayout();
    void stringButtonsSitInRowsOfTwo_data();
    void stringButtonsSitInRowsOfTwo();
    void opensCentredOnTheDesktop();
    void startsSilentWithMuteDown();
    void aboutHasFocusAndTabWalksTheControls();
    void stringPressPlaysItsToneInPlace_data();
    void stringPressPlaysItsToneInPlace();
    void switchingStringsReplacesTheTone();
    void pressingTheDownStringRestartsIt();
    void muteSilencesAndRaisesStrings();
    void muteWhileSilentChangesNothing();
    void missingToneKeepsWhatPlays();
    void foreignTagOnlyRaisesMute();
    void keysClickLikeThePointer_data();
    void keysClickLikeThePointer();
};

void MainWindowTest::windowFrameAndLayout()
{
    Fixture f;
    // The caption is the title bar's; the task bar shows the executable's name.
    QCOMPARE(f.form.frame()->caption(), QStringLiteral("Guitar Sonaveld 1.0"));
    QCOMPARE(f.form.windowTitle(), QStringLiteral("test_main_window"));
    QCOMPARE(f.form.frame()->client()->size(), QSize(445, 268));
    // Equal minimum and maximum sizes pin the window at one size, so it cannot be resized.
    QCOMPARE(f.form.minimumSize(), f.form.maximumSize());
    QCOMPARE(f.form.sPanel1->parentWidget(), f.form.frame()->client());
    // Our own frame, with exactly Minimise and Close.
    QVERIFY(f.form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(f.form.windowType(), Qt::Window);
    // The buttons are listed from the right edge inward, Close first.
    QCOMPARE(f.form.frame()->titleBar()->buttons(),
             QVector<TitleButtonKind>({TitleButtonKind::Close, TitleButtonKind::Minimize}));
    QCOMPARE(f.form.palette().color(QPalette::Window), QColor(157, 131, 87));

    QCOMPARE(f.form.sButton7->geometry(), QRect(312, 220, 120, 33));
    QCOMPARE(f.form.sButton7->text(), QStringLiteral("About"));
    QCOMPARE(f.form.sTrackBar1->geometry(), QRect(8, 23, 105, 34));
    QCOMPARE(f.form.sTrackBar2->geometry(), QRect(8, 63, 105, 34));
    QCOMPARE(f.form.sTrackBar1->maximum(), 655);
    QCOMPARE(f.form.sCheckBox1->geometry(), QRect(17, 168, 86, 20));
    QVERIFY(f.form.sCheckBox1->isChecked());
    QCOMPARE(f.form.sToolBar1->geometry(), QRect(167, 3, 139, 191));
    QCOMPARE(f.form.sToolBar2->geometry(), QRect(167, 195, 138, 67));
    QCOMPARE(f.form.ToolButton7->size(), QSize(130, 60));
    QCOMPARE(f.form.ToolButton7->glyphOrigin(), QPoint(46 + 1, 10 + 1)); // down at start
}

// The six buttons form two columns 64 pixels apart and three rows 60 pixels apart, starting at y
// 2. These steps equal the 64x60 button size checked below, so the buttons touch without gaps.
void MainWindowTest::stringButtonsSitInRowsOfTwo_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("1") << 1 << QPoint(0, 2);
    QTest::newRow("2") << 2 << QPoint(64, 2);
    QTest::newRow("3") << 3 << QPoint(0, 62);
    QTest::newRow("4") << 4 << QPoint(64, 62);
    QTest::newRow("5") << 5 << QPoint(0, 122);
    QTest::newRow("6") << 6 << QPoint(64, 122);
}

void MainWindowTest::stringButtonsSitInRowsOfTwo()
{
    QFETCH(int, number);
    QFETCH(QPoint, place);
    Fixture f;
    ToolButton* b = f.string(number);
    QCOMPARE(b->pos(), place);
    QCOMPARE(b->size(), QSize(64, 60));
    QCOMPARE(b->tag(), number);
    // The tag carries the 1-based string number, while the image index counts from 0.
    QCOMPARE(b->imageIndex(), number - 1);
    QCOMPARE(b->glyphOrigin(), QPoint(13, 10));
}

void MainWindowTest::opensCentredOnTheDesktop()
{
    Fixture f;
    f.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QRect outer = f.form.frameGeometry();
    // The frame geometry is centred, so the title bar and border count in the size. Integer
    // division rounds any odd leftover pixel toward the top left.
    QCOMPARE(outer.topLeft(), desktop.topLeft() + QPoint((desktop.width() - outer.width()) / 2,
                                                         (desktop.height() - outer.height()) / 2));

    // Only the first showing centres: a window the user moved stays where it was put.
    f.form.hide();
    f.form.move(10, 20);
    f.form.show();
    QCOMPARE(f.form.pos(), QPoint(10, 20));
}

void MainWindowTest::startsSilentWithMuteDown()
{
    Fixture f;
    f.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    QVERIFY(f.form.ToolButton7->isDown());
    QCOMPARE(f.stringsDown(), onlyDown(0));
    // Not even a Stop is issued at start: the window begins silent without touching the sound
    // service.
    QVERIFY(f.sound.calls.isEmpty());
}

void MainWindowTest::aboutHasFocusAndTabWalksTheControls()
{
    Fixture f;
    f.form.show();
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    // Focus can settle only after the activation events are processed, so the comparison is
    // retried.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.form.sButton7));

    // The expected Tab order starting from About: it wraps to the upper volume bar, then the lower
    // bar and the check box, and returns to About.
    const QList<QWidget*> order = {f.form.sTrackBar1, f.form.sTrackBar2, f.form.sCheckBox1,
                                   f.form.sButton7};
    for (QWidget* next : order) {
        // Each Tab goes to whatever holds focus now, so each step starts where the previous one
        // ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void MainWindowTest::stringPressPlaysItsToneInPlace_data()
{
    QTest::addColumn<int>("number");
    for (int n = 1; n <= 6; ++n)
        QTest::addRow("string %d", n) << n;
}

void MainWindowTest::stringPressPlaysItsToneInPlace()
{
    QFETCH(int, number);
    Fixture f;
    f.form.show();
    QTest::mouseClick(f.string(number), Qt::LeftButton);
    // Exactly one call is recorded: a press from silence plays without a Stop before it.
    QCOMPARE(f.sound.calls.size(), 1);
    // The handler hands over the compiled-in bytes themselves, not a copy.
    QVERIFY(f.playedTone(f.sound.calls[0], number));
    QCOMPARE(f.stringsDown(), onlyDown(number));
    QVERIFY(!f.form.ToolButton7->isDown());
}

void MainWindowTest::switchingStringsReplacesTheTone()
{
    Fixture f;
    f.form.show();
    QTest::mouseClick(f.string(5), Qt::LeftButton);
    QTest::mouseClick(f.string(3), Qt::LeftButton);
    // Switching strings records one Play per press and no Stop between them.
    QCOMPARE(f.sound.calls.size(), 2);
    QVERIFY(f.playedTone(f.sound.calls[1], 3));
    QCOMPARE(f.stringsDown(), onlyDown(3));
    QVERIFY(!f.form.ToolButton7->isDown());
}

void MainWindowTest::pressingTheDownStringRestartsIt()
{
    Fixture f;
    f.form.show();
    QTest::mouseClick(f.string(2), Qt::LeftButton);
    // A second press on the string that is already down plays its tone again, rather than raising
    // the button or being ignored.
    QTest::mouseClick(f.string(2), Qt::LeftButton);
    QCOMPARE(f.sound.calls.size(), 2);
    QVERIFY(f.playedTone(f.sound.calls[1], 2));
    QCOMPARE(f.stringsDown(), onlyDown(2));
}

void MainWindowTest::muteSilencesAndRaisesStrings()
{
    Fixture f;
    f.form.show();
    QTest::mouseClick(f.string(4), Qt::LeftButton);
    QTest::mouseClick(f.form.ToolButton7, Qt::LeftButton);
    QCOMPARE(f.sound.calls.size(), 2);
    QCOMPARE(f.sound.calls[1].kind, Call::Stop);
    QCOMPARE(f.stringsDown(), onlyDown(0));
    QVERIFY(f.form.ToolButton7->isDown());

    // After Mute, a string raises Mute again.
    QTest::mouseClick(f.string(6), Qt::LeftButton);
    QVERIFY(!f.form.ToolButton7->isDown());
    QVERIFY(f.playedTone(f.sound.calls.last(), 6));
}

void MainWindowTest::muteWhileSilentChangesNothing()
{
    Fixture f;
    f.form.show();
    QTest::mouseClick(f.form.ToolButton7, Qt::LeftButton);
    QVERIFY(f.form.ToolButton7->isDown());
    QCOMPARE(f.stringsDown(), onlyDown(0));
    // Mute while nothing plays still sends one Stop, and the button states stay as they were at
    // start.
    QCOMPARE(f.sound.calls.size(), 1);
    QCOMPARE(f.sound.calls[0].kind, Call::Stop);
}

void MainWindowTest::missingToneKeepsWhatPlays()
{
    Fixture f;
    // The handler is called directly on a window that was never shown. Only a name that exists as
    // a WAVE resource records a call. st9 and the empty name record nothing, and they do not stop
    // the st3 tone already playing.
    f.form.PlayToneResource(u"st3");
    f.form.PlayToneResource(u"st9");
    f.form.PlayToneResource(u"");
    QCOMPARE(f.sound.calls.size(), 1);
    QVERIFY(f.playedTone(f.sound.calls[0], 3));
}

void MainWindowTest::foreignTagOnlyRaisesMute()
{
    Fixture f;
    // Retagging string 1 to 7 gives it a tag outside 1..6. A press then plays nothing, yet the
    // tool bar still leaves that button down and Mute up.
    f.string(1)->setTag(7);
    f.form.show();
    QTest::mouseClick(f.string(1), Qt::LeftButton);
    QVERIFY(f.sound.calls.isEmpty());
    QVERIFY(!f.form.ToolButton7->isDown());
    QCOMPARE(f.stringsDown(), onlyDown(1));
}

void MainWindowTest::keysClickLikeThePointer_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("fromBar");      // typed while the upper volume bar has the focus
    QTest::addColumn<int>("down");          // the string button left down; 0: Mute
    QTest::addColumn<QList<int>>("played"); // tones asked for, in order; 0: stop
    QTest::newRow("1") << "1" << false << 1 << QList<int>{1};
    QTest::newRow("6") << "6" << false << 6 << QList<int>{6};
    QTest::newRow("5 then 3 switches") << "53" << false << 3 << QList<int>{5, 3};
    QTest::newRow("a second 3 keeps 3 down") << "33" << false << 3 << QList<int>{3, 3};
    QTest::newRow("M after 5 raises 5") << "5m" << false << 0 << QList<int>{5, 0};
    QTest::newRow("M while silent") << "m" << false << 0 << QList<int>{0};
    QTest::newRow("from the volume bar") << "4" << true << 4 << QList<int>{4};
}

void MainWindowTest::keysClickLikeThePointer()
{
    QFETCH(QString, keys);
    QFETCH(bool, fromBar);
    QFETCH(int, down);
    QFETCH(QList<int>, played);
    Fixture f;
    f.form.show();
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    // With fromBar set, focus moves to the upper volume bar first. This checks that the digits and
    // M still act as shortcuts there and are not taken as input by the bar.
    if (fromBar)
        f.form.sTrackBar1->setFocus();
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    // The bar's position is saved so the end of the test can show that the typed keys did not move
    // it.
    const int position = f.form.sTrackBar1->position();

    for (QChar key : keys)
        QTest::keyClick(focus, key.toLatin1());

    // Each key ran its handler once, after the tool bar had set the buttons.
    QCOMPARE(f.sound.calls.size(), played.size());
    for (qsizetype i = 0; i < played.size(); ++i) {
        // A 0 in played requires that call to be a Stop. Any other value must match the tone of
        // that string number. The failing index is printed to tell which call differed.
        if (played[i] == 0)
            QCOMPARE(f.sound.calls[i].kind, Call::Stop);
        else
            QVERIFY2(f.playedTone(f.sound.calls[i], played[i]), qPrintable(QString::number(i)));
    }
    QCOMPARE(f.stringsDown(), onlyDown(down));
    // Mute is down exactly when no string button is.
    QCOMPARE(f.form.ToolButton7->isDown(), down == 0);
    // The keys are only these shortcuts: focus and the bar stay as they were.
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(f.form.sTrackBar1->position(), position);
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
