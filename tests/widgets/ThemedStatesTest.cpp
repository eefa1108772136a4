// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which skin state each themed component shows as the pointer, the focus and the left button
// act on it, and how its changes fade, with the stored theme applied.

#include "SkinManager.h"
#include "StateFade.h"
#include "ThemeFiles.h"
#include "ThemedButton.h"
#include "ThemedCheckBox.h"
#include "ThemedToolBar.h"
#include "ThemedTrackBar.h"
#include "ToolButton.h"

#include <QSignalSpy>
#include <QTest>

using namespace sonaveld;

namespace {

// A shown window with one of each themed component, the stored theme applied.
struct Window
{
    // The skin outlives the window: its components still ask it while they are destroyed.
    SkinManager skin{nullptr, testing::themeFiles()};
    QWidget window;
    ThemedButton* button = new ThemedButton(&window, &skin, QStringLiteral("BUTTON_BIG"));
    ThemedTrackBar* bar = new ThemedTrackBar(&window, &skin, QStringLiteral("TRACKBAR"));
    ThemedCheckBox* check = new ThemedCheckBox(&window, &skin, QStringLiteral("CHECKBOX"));
    ThemedToolBar* toolBar = new ThemedToolBar(&window, &skin, QStringLiteral("CHECKBOX"));
    ToolButton* tool = new ToolButton(toolBar);

    Window()
    {
        window.resize(400, 200);
        button->setGeometry(10, 10, 120, 33);
        button->setText(QStringLiteral("About"));
        bar->setGeometry(10, 60, 105, 34);
        bar->setRange(0, 655);
        bar->setTickInterval(70);
        check->setGeometry(10, 110, 86, 20);
        check->setText(QStringLiteral("Synchronize"));
        check->setChecked(true);
        toolBar->setGeometry(200, 10, 139, 191);
        toolBar->setButtonSize(QSize(64, 60));
        tool->setButtonStyle(ToolButton::Style::Check);
        // The window keeps the focus itself, so no component starts hot from it.
        window.setFocusPolicy(Qt::StrongFocus);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("window not exposed");
        window.setFocus();
        park();
        finish(button->fade());
        finish(bar->fade());
    }

    // Takes the focus back from whichever component a click gave it to.
    void unfocus() { window.setFocus(); }

    // The pointer somewhere no component is.
    void park() { QTest::mouseMove(&window, QPoint(150, 180)); }

    static void finish(StateFade& fade)
    {
        for (int i = 0; i < 100 && fade.isRunning(); ++i)
            fade.advance();
    }
};

} // namespace

class ThemedStatesTest : public QObject
{
    Q_OBJECT
private slots:
    void fadeFollowsTheSection_data();
    void fadeFollowsTheSection();
    void fadeStepsUntilDoneAndRetraces();
    void buttonHotOnHoverAndFocusPressedWhileHeld();
    void buttonFadesOnTheTimerAndAPressEndsIt();
    void trackBarThumbFollowsPointerFocusAndPress();
    void checkBoxGlyphFollowsPointerFocusAndPress();
    void toolButtonsChangeAtOnce();
    void withoutASkinComponentsKeepTheStandardLook();
};

void ThemedStatesTest::fadeFollowsTheSection_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("separateOut");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("interval");

    QTest::newRow("turning hot fades in") << true << 0 << 1 << true << true << 5;
    QTest::newRow("track bar back to normal fades out") << true << 1 << 0 << true << true << 9;
    QTest::newRow("button back to normal uses the way in") << true << 1 << 0 << false << true << 5;
    QTest::newRow("a press shows at once") << true << 1 << 2 << true << false << 0;
    QTest::newRow("release from a press fades") << true << 2 << 1 << true << true << 9;
    QTest::newRow("section without fading") << false << 0 << 1 << true << false << 0;
}

void ThemedStatesTest::fadeFollowsTheSection()
{
    QFETCH(bool, enabled);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, separateOut);
    const FadeSettings settings{enabled, 5, 9, 4};
    StateFade fade;
    fade.jumpTo(SkinState(from));
    fade.follow(SkinState(to), settings, separateOut);
    QCOMPARE(fade.state(), SkinState(to));
    QTEST(fade.isRunning(), "running");
    if (fade.isRunning()) {
        QCOMPARE(fade.fromState(), SkinState(from));
        QCOMPARE(fade.steps(), 4);
        QTEST(fade.interval(), "interval");
    }
}

void ThemedStatesTest::fadeStepsUntilDoneAndRetraces()
{
    StateFade fade;
    QSignalSpy repaints(&fade, &StateFade::changed);
    fade.fadeTo(SkinState::Hot, 5, 5);
    QCOMPARE(fade.amount(), 0.0);
    fade.advance();
    fade.advance();
    QCOMPARE(fade.amount(), 0.4);
    // Turning back after two of five steps retraces from the mix shown: three steps to go.
    fade.fadeTo(SkinState::Normal, 5, 5);
    QCOMPARE(fade.fromState(), SkinState::Hot);
    QCOMPARE(fade.amount(), 0.6);
    fade.advance();
    QVERIFY(fade.isRunning());
    fade.advance();
    QVERIFY(!fade.isRunning());
    QCOMPARE(fade.state(), SkinState::Normal);
    QCOMPARE(repaints.count(), 6);
    fade.advance(); // nothing left to do
    QCOMPARE(repaints.count(), 6);
}

void ThemedStatesTest::buttonHotOnHoverAndFocusPressedWhileHeld()
{
    Window w;
    StateFade& fade = w.button->fade();
    QCOMPARE(w.button->skinState(), SkinState::Normal);

    QTest::mouseMove(&w.window, QPoint(60, 20));
    QCOMPARE(w.button->skinState(), SkinState::Hot);
    QVERIFY(fade.isRunning());
    QCOMPARE(fade.steps(), 5);    // FadingIterations
    QCOMPARE(fade.interval(), 5); // FadingIntervalIn

    QTest::mousePress(w.button, Qt::LeftButton);
    QCOMPARE(w.button->skinState(), SkinState::Down);
    QVERIFY(!fade.isRunning()); // the press ends the fade at once
    QTest::mouseRelease(w.button, Qt::LeftButton);
    QCOMPARE(w.button->skinState(), SkinState::Hot);
    Window::finish(fade);

    // The click gave it the focus, which keeps it hot when the pointer leaves.
    w.park();
    QCOMPARE(w.button->skinState(), SkinState::Hot);
    w.unfocus();
    QCOMPARE(w.button->skinState(), SkinState::Normal);
    QCOMPARE(fade.interval(), 5); // buttons use the way in's interval both ways
    Window::finish(fade);

    // Focus alone makes it hot.
    w.button->setFocus();
    QCOMPARE(w.button->skinState(), SkinState::Hot);
    w.check->setFocus();
    QCOMPARE(w.button->skinState(), SkinState::Normal);
}

void ThemedStatesTest::buttonFadesOnTheTimerAndAPressEndsIt()
{
    Window w;
    StateFade& fade = w.button->fade();
    QSignalSpy steps(&fade, &StateFade::changed);
    QTest::mouseMove(&w.window, QPoint(60, 20));
    QTRY_VERIFY_WITH_TIMEOUT(!fade.isRunning(), 2000);
    QCOMPARE(steps.count(), 1 + 5); // the start, then one repaint per step
    QCOMPARE(w.button->skinState(), SkinState::Hot);

    w.park();
    QVERIFY(fade.isRunning());
    QTest::mousePress(w.button, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!fade.isRunning());
    QCOMPARE(w.button->skinState(), SkinState::Down);
    QTest::mouseRelease(w.button, Qt::LeftButton, {}, QPoint(5, 5));
}

void ThemedStatesTest::trackBarThumbFollowsPointerFocusAndPress()
{
    Window w;
    StateFade& fade = w.bar->fade();
    QCOMPARE(w.bar->skinState(), SkinState::Normal);
    QTest::mouseMove(&w.window, QPoint(80, 70));
    QCOMPARE(w.bar->skinState(), SkinState::Hot);
    QCOMPARE(fade.steps(), 5);
    Window::finish(fade);
    w.park();
    QCOMPARE(w.bar->skinState(), SkinState::Normal);
    QVERIFY(fade.isRunning());
    Window::finish(fade);

    // Held on the channel, away from the thumb: pressed at once, until released.
    const QPoint channel = w.bar->channelRect().center() + QPoint(30, 0);
    QTest::mousePress(w.bar, Qt::LeftButton, {}, channel);
    QCOMPARE(w.bar->skinState(), SkinState::Down);
    QVERIFY(!fade.isRunning());
    QTest::mouseRelease(w.bar, Qt::LeftButton, {}, channel);
    QCOMPARE(w.bar->skinState(), SkinState::Hot); // the pointer is still over the bar
    Window::finish(fade);

    // Held on the thumb.
    const QPoint thumb = w.bar->thumbRect().center();
    QTest::mousePress(w.bar, Qt::LeftButton, {}, thumb);
    QCOMPARE(w.bar->skinState(), SkinState::Down);
    QTest::mouseRelease(w.bar, Qt::LeftButton, {}, thumb);
    w.park();
    w.unfocus();
    Window::finish(fade);
    QCOMPARE(w.bar->skinState(), SkinState::Normal);

    w.bar->setFocus();
    QCOMPARE(w.bar->skinState(), SkinState::Hot);
}

void ThemedStatesTest::checkBoxGlyphFollowsPointerFocusAndPress()
{
    Window w;
    QCOMPARE(w.check->skinState(), SkinState::Normal);
    // The glyph sits at the left margin, centred vertically.
    const QRect glyph = w.check->glyphRect();
    QCOMPARE(glyph, QRect(0, 1, 16, 18));

    QTest::mouseMove(&w.window, QPoint(60, 118));
    QCOMPARE(w.check->skinState(), SkinState::Hot);
    QTest::mousePress(w.check, Qt::LeftButton, {}, QPoint(60, 8));
    QCOMPARE(w.check->skinState(), SkinState::Down);
    // A click on the caption toggles the box too.
    QTest::mouseRelease(w.check, Qt::LeftButton, {}, QPoint(60, 8));
    QVERIFY(!w.check->isChecked());
    w.park();
    QCOMPARE(w.check->skinState(), SkinState::Hot); // the click gave it the focus
    w.unfocus();
    QCOMPARE(w.check->skinState(), SkinState::Normal);
}

void ThemedStatesTest::toolButtonsChangeAtOnce()
{
    Window w;
    QCOMPARE(w.tool->skinState(), SkinState::Normal);
    QTest::mouseMove(&w.window, QPoint(230, 40));
    QCOMPARE(w.tool->skinState(), SkinState::Hot);
    QTest::mousePress(w.tool, Qt::LeftButton);
    QCOMPARE(w.tool->skinState(), SkinState::Down);
    QTest::mouseRelease(w.tool, Qt::LeftButton);
    QVERIFY(w.tool->isDown());
    w.park();
    QCOMPARE(w.tool->skinState(), SkinState::Down); // down: pressed look while checked
    // TOOLBUTTON asks for a fade, but tool buttons never animate: every change above showed
    // at once.
    QVERIFY(w.skin.prepared().look(u"TOOLBUTTON")->fade.enabled);
}

void ThemedStatesTest::withoutASkinComponentsKeepTheStandardLook()
{
    // Theme data with no stored skin switch skinning off.
    SkinManager skin(nullptr);
    QVERIFY(skin.loadInternalSkins(
        "[manager]\nSkinName = \"\"\nSkinDirectory = \"\"\nSkinInfo = \"\"\n"));
    QVERIFY(skin.prepared().isEmpty());

    QWidget window;
    auto* themed = new ThemedButton(&window, &skin, QStringLiteral("BUTTON_BIG"));
    auto* plain = new QPushButton(&window);
    for (QPushButton* b : {static_cast<QPushButton*>(themed), plain}) {
        b->setText(QStringLiteral("About"));
        b->resize(120, 33);
    }
    QVERIFY(!themed->look());
    QCOMPARE(themed->grab().toImage(), plain->grab().toImage());
}

QTEST_MAIN(ThemedStatesTest)
#include "ThemedStatesTest.moc"
