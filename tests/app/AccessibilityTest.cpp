// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two windows as assistive tools see them through Qt's accessibility interfaces: roles,
// names, states, values, and actions that take the same path as the pointer. (The same over
// AT-SPI, against the real executable: tests/e2e/AccessibilityEndToEndTest.)

#include "Accessibility.h"
#include "EffectLabel.h"
#include "PictureBox.h"
#include "RecordingServices.h"
#include "ResourceCatalog.h"
#include "TextLabel.h"
#include "ThemedButton.h"
#include "ThemedCheckBox.h"
#include "ThemedToolBar.h"
#include "ThemedTrackBar.h"
#include "ToolButton.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAccessible>
#include <QTest>

using namespace sonaveld;
using namespace sonaveld::testing;

namespace {

// Asks Qt for the object's accessibility interface the way an assistive tool would; Qt hands back
// null where it has none, which is why the tests check the result before using it.
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before any test function, so every interface queried below comes after
    // installAccessibility() has been called.
    void initTestCase() { installAccessibility(); }
    void buttonsAreCheckableAndNamed_data();
    void buttonsAreCheckableAndNamed();
    void pressActionClicksThroughTheToolBar();
    void barsTellAndTakePercent();
    void aboutWindowReads();
};

void AccessibilityTest::buttonsAreCheckableAndNamed_data()
{
    QTest::addColumn<int>("index"); // on the string tool bar; 6: Mute
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key"); // its description and tool tip
    // Rows 0 to 5 follow the string tool bar's order, from high E down to low E; each name carries
    // the note and its frequency, and the key column must match both the description and the tool
    // tip.
    QTest::newRow("string 1") << 0 << "String 1, high E, 329.63 Hz" << QStringLiteral("Key 1");
    QTest::newRow("string 2") << 1 << "String 2, B, 246.94 Hz" << QStringLiteral("Key 2");
    QTest::newRow("string 3") << 2 << "String 3, G, 196.00 Hz" << QStringLiteral("Key 3");
    QTest::newRow("string 4") << 3 << "String 4, D, 146.83 Hz" << QStringLiteral("Key 4");
    QTest::newRow("string 5") << 4 << "String 5, A, 110.00 Hz" << QStringLiteral("Key 5");
    QTest::newRow("string 6") << 5 << "String 6, low E, 82.41 Hz" << QStringLiteral("Key 6");
    QTest::newRow("mute") << 6 << "Mute" << QStringLiteral("Key M");
}

void AccessibilityTest::buttonsAreCheckableAndNamed()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, key);
    RecordingSound sound;
    RecordingVolume volume;
    TForm1 form({sound, volume});
    // Index 6 is not looked up on the tool bar: Mute is the separate ToolButton7.
    ToolButton* button = index < 6 ? form.sToolBar1->button(index) : form.ToolButton7;
    QAccessibleInterface* a = accessible(button);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), name);
    QCOMPARE(a->text(QAccessible::Description), key);
    QCOMPARE(button->toolTip(), key);
    // Every row, Mute included, must report itself as checkable, not only the buttons that happen
    // to be down.
    QVERIFY(a->state().checkable);
    QCOMPARE(bool(a->state().checked), index == 6); // Mute is down at start
    QVERIFY(a->actionInterface());
    // Press is the only action offered, so an assistive tool has a single way to work a button.
    QCOMPARE(a->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    QCOMPARE(accessible(button->toolBar())->role(), QAccessible::ToolBar);
}

void AccessibilityTest::pressActionClicksThroughTheToolBar()
{
    RecordingSound sound;
    RecordingVolume volume;
    TForm1 form({sound, volume});
    const QString press = QAccessibleActionInterface::pressAction();

    // String 5, then string 3: the group moves on and each press runs the handler once.
    accessible(form.ToolButton5)->actionInterface()->doAction(press);
    // Pressing string 3 after string 5 must leave only string 3 down, as the exclusive group does
    // for a click.
    accessible(form.ToolButton3)->actionInterface()->doAction(press);
    QVERIFY(form.ToolButton3->isDown());
    QVERIFY(!form.ToolButton5->isDown());
    QVERIFY(!form.ToolButton7->isDown());
    QVERIFY(accessible(form.ToolButton3)->state().checked);
    // Two presses give exactly two sound calls, one per press, with none lost and none doubled.
    QCOMPARE(sound.calls.size(), 2);
    const QByteArrayView st3 = ResourceCatalog::find(u"WAVE", u"st3");
    // The addresses are compared, so the sound call must receive the catalog's own bytes for st3
    // rather than a copy of them.
    QCOMPARE(sound.calls[1].data, st3.data());

    // Mute through its action releases the string button, and the third call it makes is a Stop.
    accessible(form.ToolButton7)->actionInterface()->doAction(press);
    QVERIFY(form.ToolButton7->isDown());
    QVERIFY(!form.ToolButton3->isDown());
    QCOMPARE(sound.calls.size(), 3);
    QCOMPARE(sound.calls[2].kind, RecordingSound::Call::Stop);
}

void AccessibilityTest::barsTellAndTakePercent()
{
    RecordingSound sound;
    RecordingVolume volume(volumeWord(32768, 65535)); // left 327 (50 %), right 655 (100 %)
    TForm1 form({sound, volume});
    // Unticked only after start-up has already pulled both bars together, so the settings below
    // act on the left bar with Synchronize off.
    form.sCheckBox1->setChecked(false);
    QAccessibleInterface* left = accessible(form.sTrackBar1);
    QAccessibleInterface* right = accessible(form.sTrackBar2);
    QCOMPARE(left->role(), QAccessible::Slider);
    QCOMPARE(left->text(QAccessible::Name), QStringLiteral("Left volume"));
    QCOMPARE(right->text(QAccessible::Name), QStringLiteral("Right volume"));
    QVERIFY(left->valueInterface());
    QCOMPARE(left->valueInterface()->minimumValue().toInt(), 0);
    QCOMPARE(left->valueInterface()->maximumValue().toInt(), 100);

    // Start-up pulled both bars to the left channel's level (Synchronize was ticked).
    QCOMPARE(form.sTrackBar1->position(), 327);
    // Position 327 of 655 is 49.92 %, which must read as 50: the value is rounded, whereas
    // truncation would give 49.
    QCOMPARE(left->valueInterface()->currentValue().toInt(), 50);
    QCOMPARE(left->text(QAccessible::Value), QStringLiteral("50 %"));

    // Set from outside: the nearest position, through the bar's change handling (a write).
    volume.writes.clear();
    // 25 % of 655 is 163.75, which must land on the nearest position, 164, and cause exactly one
    // write, whose left level is 16400.
    left->valueInterface()->setCurrentValue(25);
    QCOMPARE(form.sTrackBar1->position(), 164); // 163.75
    QCOMPARE(volume.writes.size(), 1);
    QCOMPARE(leftLevel(volume.writes.last()), 16400);
    // A value past the top is clamped to the last position, 655, and then reads back as 100.
    left->valueInterface()->setCurrentValue(150); // beyond the range: its end
    QCOMPARE(form.sTrackBar1->position(), 655);
    QCOMPARE(left->valueInterface()->currentValue().toInt(), 100);
}

// The About window is built here without a parent window; it needs only the skin manager and the
// link opener.
void AccessibilityTest::aboutWindowReads()
{
    RecordingSound sound;
    RecordingVolume volume;
    TForm1 form({sound, volume});
    RecordingLinkOpener links;
    TForm2 about(form.sSkinManager1, links);

    struct Expected
    {
        QObject* object;
        QAccessible::Role role;
        QString name;
    };
    // Image1 is a graphic with no name at all, so its expected name is the null string.
    const Expected expected[] = {
        {&about, QAccessible::Window, QStringLiteral("About")},
        {about.sLabelFX1, QAccessible::StaticText, QStringLiteral("Guitar Sonaveld")},
        {about.sLabelFX2, QAccessible::StaticText, QStringLiteral("version 1.0")},
        {about.Label5, QAccessible::StaticText, QStringLiteral("Address for your remarks:")},
        {about.Label1, QAccessible::Link, QStringLiteral("sonaveld@example.com")},
        {about.Label10, QAccessible::StaticText, QStringLiteral("Information and new versions:")},
        {about.Label2, QAccessible::Link, QStringLiteral("https://www.example.com/sonaveld/")},
        {about.sButton1, QAccessible::Button, QStringLiteral("OK")},
        {about.Image1, QAccessible::Graphic, QString()},
    };
    // The failure message gives the object's name, so a missing interface points straight at the
    // widget without one.
    for (const Expected& e : expected) {
        QAccessibleInterface* a = accessible(e.object);
        QVERIFY2(a, qPrintable(e.object->objectName()));
        QCOMPARE(a->role(), e.role);
        QCOMPARE(a->text(QAccessible::Name), e.name);
    }

    // A link followed by its action opens what a click opens; plain captions have no action.
    accessible(about.Label2)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // Following the web link through its action records the same single target that a click on it
    // records.
    QCOMPARE(links.links, QStringList{QStringLiteral("https://www.example.com/sonaveld/")});
    // A plain caption must offer no action names at all, not even press.
    QVERIFY(accessible(about.Label5)->actionInterface()->actionNames().isEmpty());
}

// Builds the application and runs each private slot in turn, with data-driven slots running once
// per row.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
