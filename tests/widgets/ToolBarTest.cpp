// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tool bars: exclusive check groups, click semantics, and the handler seeing the new state.

#include "ThemedToolBar.h"
#include "ToolButton.h"

#include <QSignalSpy>
#include <QTest>

using namespace sonaveld;

namespace {

// A shown window with one tool bar of check-style buttons; the bar is given no skin, so these
// tests run without any theme.
struct Bar
{
    QWidget window;
    ThemedToolBar* bar = new ThemedToolBar(&window, nullptr, QStringLiteral("CHECKBOX"));
    QList<ToolButton*> buttons;

    // Buttons are tagged 1 to count in creation order, so tag i + 1 belongs to the button at index
    // i; grouped defaults to true, and the tests expect grouped buttons to act as one exclusive
    // set.
    explicit Bar(int count, bool grouped = true)
    {
        bar->setGeometry(0, 0, 139, 191);
        bar->setButtonSize(QSize(64, 60));
        for (int i = 0; i < count; ++i) {
            auto* b = new ToolButton(bar);
            b->setButtonStyle(ToolButton::Style::Check);
            b->setGrouped(grouped);
            b->setTag(i + 1);
            buttons.push_back(b);
        }
        window.resize(200, 200);
        window.show();
    }

    // Down states in creation order, ready to compare against a literal list of bools.
    QList<bool> downStates() const
    {
        QList<bool> states;
        for (const ToolButton* b : buttons)
            states.push_back(b->isDown());
        return states;
    }
};

} // namespace

class ToolBarTest : public QObject
{
    Q_OBJECT
private slots:
    void buttonsWrapIntoRowsOfTheirSize();
    void clickPutsButtonDownAndRaisesTheGroup();
    void clickOnDownButtonLeavesItDownAndStillNotifies();
    void handlerSeesNewState();
    void setDownFromCodeNeverNotifies();
    void clickCountsOnlyWhenReleasedOverTheSameButton();
    void onlyTheLeftButtonClicks();
    void ungroupedCheckButtonToggles();
};

void ToolBarTest::buttonsWrapIntoRowsOfTheirSize()
{
    Bar b(6);
    // The bar is 139 wide, so two 64-wide buttons fit in a row (128) but three would not (192).
    // Rows are 60 tall and start at y = 2, so index 4 sits at (0, 2 + 2 * 60) = (0, 122).
    const QList<QPoint> expected = {{0, 2}, {64, 2}, {0, 62}, {64, 62}, {0, 122}, {64, 122}};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(b.buttons[i]->pos(), expected[i]);
        QCOMPARE(b.buttons[i]->size(), QSize(64, 60));
        // The bar's own index for each button matches the order the buttons were created in.
        QCOMPARE(b.bar->button(i), b.buttons[i]);
    }
}

void ToolBarTest::clickPutsButtonDownAndRaisesTheGroup()
{
    Bar b(6);
    QTest::mouseClick(b.buttons[4], Qt::LeftButton);
    QCOMPARE(b.downStates(), QList<bool>({false, false, false, false, true, false}));
    // Putting index 2 down raises index 4, so at most one grouped button is down at a time.
    QTest::mouseClick(b.buttons[2], Qt::LeftButton);
    QCOMPARE(b.downStates(), QList<bool>({false, false, true, false, false, false}));
}

void ToolBarTest::clickOnDownButtonLeavesItDownAndStillNotifies()
{
    Bar b(6);
    QSignalSpy clicks(b.buttons[1], &ToolButton::clicked);
    QTest::mouseClick(b.buttons[1], Qt::LeftButton);
    // A second click on a button that is already down leaves it down, yet still emits clicked; a
    // click signal does not imply a state change.
    QTest::mouseClick(b.buttons[1], Qt::LeftButton);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(b.downStates(), QList<bool>({false, true, false, false, false, false}));
}

void ToolBarTest::handlerSeesNewState()
{
    Bar b(6);
    b.buttons[0]->setDown(true);
    QList<bool> seen;
    // The lambda captures the states at the moment clicked is emitted; the expected list shows the
    // group already updated by then, with button 0 raised.
    connect(b.buttons[3], &ToolButton::clicked, this, [&] { seen = b.downStates(); });
    QTest::mouseClick(b.buttons[3], Qt::LeftButton);
    QCOMPARE(seen, QList<bool>({false, false, false, true, false, false}));
}

void ToolBarTest::setDownFromCodeNeverNotifies()
{
    Bar b(2);
    QSignalSpy clicks0(b.buttons[0], &ToolButton::clicked);
    QSignalSpy clicks1(b.buttons[1], &ToolButton::clicked);
    b.buttons[0]->setDown(true);
    b.buttons[1]->setDown(true); // raises the other of its group, and runs no handler either
    // Raising a button that is already up changes nothing, so only button 1 stays down.
    b.buttons[0]->setDown(false);
    QCOMPARE(clicks0.count() + clicks1.count(), 0);
    QCOMPARE(b.downStates(), QList<bool>({false, true}));
}

void ToolBarTest::clickCountsOnlyWhenReleasedOverTheSameButton()
{
    Bar b(2);
    QSignalSpy clicks(b.buttons[0], &ToolButton::clicked);
    // The release at x = 80 lies past the button's 64-pixel width, so it counts as dragged off.
    QTest::mousePress(b.buttons[0], Qt::LeftButton, {}, QPoint(10, 10));
    // Dragged off the button: Qt delivers the release to the grabbing button, outside its rect.
    QTest::mouseRelease(b.buttons[0], Qt::LeftButton, {}, QPoint(80, 10));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(b.downStates(), QList<bool>({false, false}));
}

void ToolBarTest::onlyTheLeftButtonClicks()
{
    Bar b(2);
    QSignalSpy clicks(b.buttons[0], &ToolButton::clicked);
    // Neither the right nor the middle button emits clicked or puts the button down.
    QTest::mouseClick(b.buttons[0], Qt::RightButton);
    QTest::mouseClick(b.buttons[0], Qt::MiddleButton);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!b.buttons[0]->isDown());
}

void ToolBarTest::ungroupedCheckButtonToggles()
{
    Bar b(2, /*grouped=*/false);
    // Ungrouped check buttons toggle on their own: both go down, then a second click raises only
    // the first.
    QTest::mouseClick(b.buttons[0], Qt::LeftButton);
    QTest::mouseClick(b.buttons[1], Qt::LeftButton);
    QCOMPARE(b.downStates(), QList<bool>({true, true}));
    QTest::mouseClick(b.buttons[0], Qt::LeftButton);
    QCOMPARE(b.downStates(), QList<bool>({false, true}));
}

QTEST_MAIN(ToolBarTest)
#include "ToolBarTest.moc"
