// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The track bar: its position contract, the user actions that notify, and its tick marks.

#include "ThemedTrackBar.h"

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QTest>

#include <cmath>

using namespace sonaveld;

namespace {

// A shown bar of the main window's size and range that records each notification with the
// position the handler saw.
struct Fixture
{
    // The bar is a child of `window`, so it is destroyed with the fixture; the handler below
    // records `bar->position()` at signal time, which shows the value already stored when each
    // notification is sent.
    QWidget window;
    ThemedTrackBar* bar = new ThemedTrackBar(&window, nullptr, QStringLiteral("TRACKBAR"));
    QList<int> seen;

    // `start` is assigned before the handler is connected, so the starting position never shows up
    // in `seen`. With `show` false the window stays hidden, so notifications can be checked apart
    // from painting, focus and input.
    explicit Fixture(int start = 0, bool show = true)
    {
        window.resize(121, 50);
        // The bar sits at (8, 8) inside the 121 × 50 window, leaving it 105 × 34 pixels; the
        // thumb, channel and tick geometry checked below all follow from this size and the 0–655
        // range.
        bar->setGeometry(8, 8, 105, 34);
        bar->setRange(0, 655);
        bar->setTickInterval(70);
        bar->setPosition(start);
        // The receiver is the bar itself, so the connection ends when the bar is destroyed.
        QObject::connect(bar, &ThemedTrackBar::changed, bar, [this](ThemedTrackBar* sender) {
            if (sender == bar)
                seen.push_back(bar->position());
        });
        if (show) {
            window.show();
            // Waiting for exposure gives the bar its final geometry before any mouse or key event
            // is sent; without it the thumb rectangles read by the tests could still be unlaid. A
            // window that never shows stops the whole run.
            if (!QTest::qWaitForWindowExposed(&window))
                qFatal("window not exposed");
            // Key clicks go to the focused widget, so the keyboard rows depend on this, and the
            // channel-click test checks that pressing keeps it.
            bar->setFocus();
        }
    }

    // `thumbRect()` is in the bar's own coordinates, which is what the QTest mouse helpers expect
    // when given `bar`.
    QPoint thumbCentre() const { return bar->thumbRect().center(); }
    // A point on the channel row, `dx` pixels from the thumb's centre.
    QPoint besideThumb(int dx) const { return thumbCentre() + QPoint(dx, 0); }
};

} // namespace

class TrackBarTest : public QObject
{
    Q_OBJECT
private slots:
    void settingPositionNotifiesOnlyOnChange_data();
    void settingPositionNotifiesOnlyOnChange();
    void settingPositionNotifiesWhileHidden();
    void keysStepAndAlwaysNotify_data();
    void keysStepAndAlwaysNotify();
    void channelClickPagesOnceAndReleaseIsSilent_data();
    void channelClickPagesOnceAndReleaseIsSilent();
    void holdingOnTheChannelPagesUntilThePointer();
    void thumbPressAndReleaseNotifiesOnce();
    void thumbDragNotifiesEachStepAndTheRelease();
    void thumbIsTwentyThreeAcross();
    void tickMarksAreEngravedWhereTheFormulaPutsThem();
};

// Assigned values are clamped into 0–655, and a notification follows only when the clamped value
// differs from the stored one. For example, 10 → 1000 clamps to 655 and notifies once, while 655 →
// 70000 also clamps to 655 and stays silent.
void TrackBarTest::settingPositionNotifiesOnlyOnChange_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("assigned");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QList<int>>("notifications");
    QTest::newRow("new value") << 10 << 327 << 327 << QList<int>{327};
    QTest::newRow("same value") << 327 << 327 << 327 << QList<int>{};
    QTest::newRow("above range") << 10 << 1000 << 655 << QList<int>{655};
    QTest::newRow("above range at top") << 655 << 70000 << 655 << QList<int>{};
    QTest::newRow("below range") << 10 << -5 << 0 << QList<int>{0};
    QTest::newRow("below range at zero") << 0 << -1 << 0 << QList<int>{};
}

void TrackBarTest::settingPositionNotifiesOnlyOnChange()
{
    QFETCH(int, start);
    QFETCH(int, assigned);
    QFETCH(int, stored);
    QFETCH(QList<int>, notifications);
    Fixture f(start);
    // Recorded so the last check can tie a moved thumb to a notification: the thumb moves exactly
    // when a notification was sent.
    const QRect thumbBefore = f.bar->thumbRect();
    f.bar->setPosition(assigned);
    QCOMPARE(f.bar->position(), stored);
    QCOMPARE(f.seen, notifications); // each with the new position already stored
    QCOMPARE(f.bar->thumbRect() != thumbBefore, !notifications.isEmpty());
}

void TrackBarTest::settingPositionNotifiesWhileHidden()
{
    // The start of 0 is set before connecting, so the only entry can come from the assignment
    // below.
    Fixture f(0, false);
    QVERIFY(!f.bar->isVisible());
    f.bar->setPosition(400);
    QCOMPARE(f.seen, QList<int>{400});
}

// The rows fix the steps: one for the arrow keys, two for the page keys (10 → 12 and 10 → 8), and
// the ends for Home and End. Right and Down increase the position; Left and Up decrease it. The
// last four rows clamp at 0 or 655.
void TrackBarTest::keysStepAndAlwaysNotify_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("Right") << 10 << int(Qt::Key_Right) << 11;
    QTest::newRow("Down") << 10 << int(Qt::Key_Down) << 11;
    QTest::newRow("Left") << 10 << int(Qt::Key_Left) << 9;
    QTest::newRow("Up") << 10 << int(Qt::Key_Up) << 9;
    QTest::newRow("PageDown") << 10 << int(Qt::Key_PageDown) << 12;
    QTest::newRow("PageUp") << 10 << int(Qt::Key_PageUp) << 8;
    QTest::newRow("Home") << 10 << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << 10 << int(Qt::Key_End) << 655;
    QTest::newRow("Left at 0") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("PageUp at 1") << 1 << int(Qt::Key_PageUp) << 0;
    QTest::newRow("PageDown at 654") << 654 << int(Qt::Key_PageDown) << 655;
    QTest::newRow("Right at 655") << 655 << int(Qt::Key_Right) << 655;
}

void TrackBarTest::keysStepAndAlwaysNotify()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    Fixture f(start);
    QTest::keyClick(f.bar, Qt::Key(key));
    QCOMPARE(f.bar->position(), expected);
    // A key press notifies even when clamping leaves the value unchanged. For example, Right at
    // 655 still records 655 once.
    QCOMPARE(f.seen, QList<int>{expected}); // one notification, also when nothing moved
}

// Each press pages by one step of 2 toward the pointer, however far away the pointer is. For
// example, "far right" goes from 0 to 2 even though it clicks 80 pixels away. `onTickRow` moves
// the press below the channel, onto the row where the tick marks are drawn.
void TrackBarTest::channelClickPagesOnceAndReleaseIsSilent_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("dx");
    QTest::addColumn<bool>("onTickRow");
    QTest::addColumn<int>("expected");
    QTest::newRow("right of the thumb") << 300 << 20 << false << 302;
    QTest::newRow("left of the thumb") << 300 << -20 << false << 298;
    QTest::newRow("far right") << 0 << 80 << false << 2;
    QTest::newRow("right, at the top") << 655 << 12 << false << 655;
    QTest::newRow("left, near the bottom") << 1 << -12 << false << 0;
    QTest::newRow("below the channel") << 300 << 20 << true << 302;
}

void TrackBarTest::channelClickPagesOnceAndReleaseIsSilent()
{
    QFETCH(int, start);
    QFETCH(int, dx);
    QFETCH(bool, onTickRow);
    QFETCH(int, expected);
    Fixture f(start);
    QPoint at = f.besideThumb(dx);
    // Clamping keeps a far press inside the bar's width, so the event still lands on the bar.
    at.setX(std::clamp(at.x(), 0, f.bar->width() - 1));
    if (onTickRow)
        at.setY(f.bar->tickMarkTop() + 1);
    // A press on the thumb would start a drag instead of a page step, so the chosen point must lie
    // outside it.
    QVERIFY(!f.bar->thumbRect().contains(at));
    QTest::mousePress(f.bar, Qt::LeftButton, {}, at);
    QCOMPARE(f.bar->position(), expected);
    QCOMPARE(f.seen, QList<int>{expected});
    // Releasing adds nothing; the single notification came from the press.
    QTest::mouseRelease(f.bar, Qt::LeftButton, {}, at);
    QCOMPARE(f.seen, QList<int>{expected});
    QVERIFY(f.bar->hasFocus());
}

// Holding the button repeats page steps until the thumb reaches the pointer. The repeats are
// timed, so the test polls and waits instead of counting events.
void TrackBarTest::holdingOnTheChannelPagesUntilThePointer()
{
    Fixture f(100);
    const QPoint at = f.besideThumb(8); // a dozen page steps away
    QTest::mousePress(f.bar, Qt::LeftButton, {}, at);
    // The check polls for up to 5 seconds until the thumb's right edge covers the pointer's x.
    QTRY_VERIFY_WITH_TIMEOUT(f.bar->thumbRect().right() >= at.x(), 5000);
    // It keeps still once the thumb is under the pointer.
    const int reached = f.bar->position();
    // 200 ms with the pointer still held is long enough to see a further step if repeating had not
    // stopped.
    QTest::qWait(200);
    QCOMPARE(f.bar->position(), reached);
    QTest::mouseRelease(f.bar, Qt::LeftButton, {}, at);
    QVERIFY(f.seen.size() >= 2);
    for (qsizetype i = 0; i < f.seen.size(); ++i)
        QCOMPARE(f.seen[i], 102 + 2 * int(i)); // one notification per page step
    QCOMPARE(f.seen.last(), reached);
}

// A press on the thumb only marks the slider as down, without notifying. The release notifies once
// with the value, even though the value did not change.
void TrackBarTest::thumbPressAndReleaseNotifiesOnce()
{
    Fixture f(300);
    const QPoint at = f.thumbCentre();
    QTest::mousePress(f.bar, Qt::LeftButton, {}, at);
    QVERIFY(f.bar->isSliderDown());
    QCOMPARE(f.seen, QList<int>{});
    QTest::mouseRelease(f.bar, Qt::LeftButton, {}, at);
    QCOMPARE(f.bar->position(), 300);
    QCOMPARE(f.seen, QList<int>{300});
}

// Each move is built by hand with LeftButton as a held button and delivered with `sendEvent`,
// which handles it before returning, so `position()` can be read right after each move.
void TrackBarTest::thumbDragNotifiesEachStepAndTheRelease()
{
    Fixture f(0);
    QPoint at = f.thumbCentre();
    QTest::mousePress(f.bar, Qt::LeftButton, {}, at);
    QList<int> positions;
    for (int step = 0; step < 3; ++step) {
        at.rx() += 10;
        QMouseEvent move(QEvent::MouseMove, at, f.bar->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.bar, &move);
        positions.push_back(f.bar->position());
    }
    // A move that keeps the thumb on the same value is no step.
    QMouseEvent still(QEvent::MouseMove, at, f.bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The pointer has not moved, so the value is the same and no notification should follow.
    QApplication::sendEvent(f.bar, &still);
    QTest::mouseRelease(f.bar, Qt::LeftButton, {}, at);

    QVERIFY(positions[0] > 0 && positions[1] > positions[0] && positions[2] > positions[1]);
    // One entry per step, none for the still move, and a final repeat of the last value sent by
    // the release.
    QCOMPARE(f.seen, (QList<int>{positions[0], positions[1], positions[2], positions[2]}));
    QCOMPARE(f.bar->position(), positions[2]);
    // The thumb stays under the pointer: 30 pixels of its 78-pixel travel.
    QCOMPARE(positions[2], QStyle::sliderValueFromPosition(0, 655, 30, 78));
}

// At 0 the thumb's left edge meets the channel's left edge, and at 655 its right edge meets the
// channel's right edge. So the channel width is the thumb width plus its travel.
void TrackBarTest::thumbIsTwentyThreeAcross()
{
    Fixture f(0);
    QCOMPARE(f.bar->thumbRect().height(), 23);
    const QRect channel = f.bar->channelRect();
    QVERIFY(f.bar->rect().contains(channel));
    QCOMPARE(f.bar->thumbRect().left(), channel.left()); // the channel is the thumb's travel
    f.bar->setPosition(655);
    QCOMPARE(f.bar->thumbRect().right(), channel.right());
}

void TrackBarTest::tickMarksAreEngravedWhereTheFormulaPutsThem()
{
    Fixture f(0);
    const QRect channel = f.bar->channelRect();
    const QRect thumb = f.bar->thumbRect();
    // i × (channel width − thumb width) / 10 + channel left + thumb width div 2, halves to even;
    // top: (thumb height − channel height) div 2 + 2 below the channel.
    QList<int> expected;
    // The channel width minus the thumb width is the 78-pixel travel, so mark i sits i × 7.8
    // pixels in. For example, i = 3 gives 23.4 → 23, and i = 5 gives exactly 39.
    for (int i = 0; i <= 10; ++i)
        expected.push_back(int(std::nearbyint(i * (channel.width() - thumb.width()) / 10.0)) +
                           channel.left() + thumb.width() / 2);
    const int top = channel.top() + channel.height() + (thumb.height() - channel.height()) / 2 + 2;
    QCOMPARE(f.bar->tickMarkLefts(), expected);
    QCOMPARE(f.bar->tickMarkTop(), top);
    // Each mark is five pixels tall (rows top … top + 4), so it must end inside the bar.
    QVERIFY(top + 5 <= f.bar->height());

    const QImage image = f.bar->grab().toImage();
    const QRgb shadow = f.bar->palette().color(QPalette::Dark).rgb();
    const QRgb white = qRgb(255, 255, 255);
    // Each mark is engraved two pixels wide: a shadow left column and top row, and a white right
    // column and bottom row. The checks at x − 1 and x + 2 show the mark stops at those two
    // columns.
    for (const int x : expected) {
        for (int y = top; y < top + 4; ++y)
            QCOMPARE(image.pixel(x, y), shadow);   // left column
        QCOMPARE(image.pixel(x + 1, top), shadow); // top row
        for (int y = top + 1; y < top + 5; ++y)
            QCOMPARE(image.pixel(x + 1, y), white); // right column
        QCOMPARE(image.pixel(x, top + 4), white);   // bottom row
        QVERIFY(image.pixel(x - 1, top + 2) != shadow);
        QVERIFY(image.pixel(x + 2, top + 2) != white);
    }
    // Nothing between the marks.
    for (int x = expected.first(); x < expected.last(); ++x) {
        // Skips the two columns that belong to each mark.
        if (!expected.contains(x) && !expected.contains(x - 1))
            QVERIFY2(image.pixel(x, top + 2) != shadow, qPrintable(QString::number(x)));
    }
    // When the variable is set, the rendered bar is saved so it can be looked at by eye.
    if (!qEnvironmentVariableIsEmpty("SONAVELD_TEST_PNG_DIR"))
        image.save(qEnvironmentVariable("SONAVELD_TEST_PNG_DIR") + QStringLiteral("/trackbar.png"));
}

QTEST_MAIN(TrackBarTest)
#include "TrackBarTest.moc"
