// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's context menu: reference pitch, tuning and tone colour, what the strings
// then play and are called, the choice remembered in a settings folder of the test's own, and
// the custom tuning dialog.

#include "TunerMenu.h"
#include "ContextMenu.h"
#include "CustomTuningDialog.h"
#include "RecordingServices.h"
#include "ResourceCatalog.h"
#include "RiffWave.h"
#include "ThemedButton.h"
#include "ThemedToolBar.h"
#include "ToneBank.h"
#include "ToneMaker.h"
#include "ToolButton.h"
#include "Unit1.h"
#include "WindowFrame.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace sonaveld;
using namespace sonaveld::testing;
using namespace sonaveld::tones;
using Call = RecordingSound::Call;

namespace {

// Builds the main window with recording sound and volume services and gives the tests short ways
// to reach its string buttons and menu entries. sound and volume are declared before form, so they
// are built before it and destroyed after it.
struct Fixture
{
    RecordingSound sound;
    RecordingVolume volume;
    TForm1 form{{sound, volume}};

    // Strings are numbered 1 to 6 as players count them, while the tool bar counts its buttons
    // from 0. So string(1) is button 0 and string(6) is button 5.
    ToolButton* string(int n) const { return form.sToolBar1->button(n - 1); }
    // Returns null when the submenu or entry is missing. An empty submenu name looks in the top
    // menu, as the reset entry's uses show.
    QAction* entry(const QString& submenu, const QString& text)
    {
        return form.tunerMenu()->action(submenu, text);
    }
    // Chooses an entry as a click on it does.
    void choose(const QString& submenu, const QString& text)
    {
        // A missing entry records a failure, with the entry's text as the message. QVERIFY2 then
        // returns from choose only, so the calling test keeps running.
        QAction* a = entry(submenu, text);
        QVERIFY2(a, qPrintable(text));
        // trigger() emits triggered and toggles a checkable action as a click would, without
        // opening the menu.
        a->trigger();
    }
    // True when the last call played the stored st<n> wave in place. The call's data pointer and
    // size must equal the resource's own, so a copy with the same bytes does not pass. sound.calls
    // must not be empty.
    bool playedStored(int n) const
    {
        const QByteArrayView tone = ResourceCatalog::find(u"WAVE", QStringLiteral("st%1").arg(n));
        const Call& call = sound.calls.last();
        return call.kind == Call::Play && call.data == tone.data() && call.size == tone.size();
    }
};

// The frequency the loop of a made tone holds: its periods, counted from the rising edges of
// the square wave, over its length.
double squareLoopFrequency(const QByteArray& file)
{
    // Anything that is not a readable 8-bit wave gives 0. Every caller's comparison then fails,
    // whether in cents (log2 of 0) or in hertz.
    const std::optional<RiffWave> wave = RiffWave::read(file);
    if (!wave || wave->bitsPerSample() != 8)
        return 0;
    const QByteArrayView s = wave->samples();
    int rises = 0;
    // A rise is a sample above 128 whose predecessor is below 128; a sample of exactly 128 counts
    // as neither. The predecessor index wraps, so the step from the last sample back to the first
    // counts too, as it does when the loop repeats.
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (quint8(s[i]) > 128 && quint8(s[(i + s.size() - 1) % s.size()]) < 128)
            ++rises;
    }
    // The result is rises per loop times loops per second. For example, 11 rises in 800 frames at
    // 8000 Hz give 11 × 8000 / 800 = 110 Hz.
    return double(rises) * wave->sampleRate() / double(wave->frameCount());
}

// Runs `act` once `window` is shown (it opens modally, in an event loop of its own).
void whenShown(QWidget* window, std::function<void()> act)
{
    // The timer is parented to the window, so it is deleted with the window if act never runs.
    auto* poll = new QTimer(window);
    // The window is polled every 10 ms. The modal window's own event loop keeps delivering these
    // timeouts while the code that opened it waits.
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, window, [poll, window, act] {
        // Until the window is visible, each timeout does nothing.
        if (!window->isVisible())
            return;
        // deleteLater frees the timer only once control is back in an event loop. Stopping it as
        // well keeps it from firing again while act processes events.
        poll->deleteLater();
        poll->stop();
        // The lambda holds its own copy of act, so the caller's std::function need not live on.
        // Anything act captures by reference must still be alive when the window shows.
        act();
    });
    poll->start();
}

} // namespace

// Each test starts with no settings file, so it begins from the default choice unless it writes
// one itself.
class TunerMenuTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void defaultsPlayTheStoredRecordingsInPlace();
    void tuningChangesWhatTheStringsPlayAndAreCalled();
    void menuShowsTheChoiceInUse();
    void soundingStringFollowsTheChoice();
    void backToDefaultsInOneClick();
    void choiceIsRememberedOnlyWhenItDiffers();
    void opensFromPointerAndKeyboard_data();
    void opensFromPointerAndKeyboard();
    void checkMarksAreDrawn();
    void customTuningDialog();

private:
    // A settings folder for the whole test case, removed with its contents when the test object is
    // destroyed.
    QTemporaryDir m_config;
    // The path of ChoiceStore's file below the temporary folder: the app id folder, then
    // sonaveld.conf.
    QString settingsFile() const
    {
        return m_config.filePath(QStringLiteral(SONAVELD_APP_ID "/sonaveld.conf"));
    }
};

// XDG_CONFIG_HOME is pointed at the temporary folder before any form is made, so the tests never
// read or write the user's own settings. The QCOMPARE confirms that ChoiceStore resolves to the
// same file.
void TunerMenuTest::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    QCOMPARE(ChoiceStore::usualPath(), settingsFile());
}

void TunerMenuTest::init()
{
    // Without this, a choice saved by an earlier test would be read by the next test's main
    // window. Removing a file that does not exist only returns false.
    QFile::remove(settingsFile());
}

// With nothing chosen, each string plays its stored st<n> recording, and its tool tip names only
// its key.
void TunerMenuTest::defaultsPlayTheStoredRecordingsInPlace()
{
    Fixture f;
    for (int n = 1; n <= 6; ++n) {
        f.string(n)->click();
        QVERIFY(f.playedStored(n));
        QCOMPARE(f.string(n)->toolTip(), QStringLiteral("Key %1").arg(n));
    }
    QCOMPARE(f.string(6)->accessibleName(), QStringLiteral("String 6, low E, 82.41 Hz"));
    QCOMPARE(f.string(1)->accessibleName(), QStringLiteral("String 1, high E, 329.63 Hz"));
}

void TunerMenuTest::tuningChangesWhatTheStringsPlayAndAreCalled()
{
    Fixture f;
    // Drop D lowers string 6 to D2. Its name and tool tip now carry the pitch, with the key added
    // on a second line of the tool tip.
    f.choose(QStringLiteral("Tuning"), QStringLiteral("Drop D"));
    QCOMPARE(f.string(6)->accessibleName(), QStringLiteral("String 6, D2, 73.42 Hz"));
    QCOMPARE(f.string(6)->toolTip(), QStringLiteral("String 6, D2, 73.42 Hz\nKey 6"));
    QCOMPARE(f.string(5)->accessibleName(), QStringLiteral("String 5, A2, 110.00 Hz"));

    // Every string now plays a tone made for it, in the stored tones' shape, shared with the
    // sound service so that it outlives any later choice while it plays.
    for (int n = 1; n <= 6; ++n) {
        f.string(n)->click();
        const Call& call = f.sound.calls.last();
        QCOMPARE(call.kind, Call::Play);
        // The played data is the sound service's held copy, not a stored resource.
        QCOMPARE(call.data, f.sound.held.constData());
        const double expected = f.form.toneBank()->choice().stringPitch(n).frequency;
        // 1200 × log2(measured / expected) is the gap in cents, and it must stay under 0.01 cent.
        // For example, 73.4204 Hz against 73.42 Hz is about 0.009 cents.
        QVERIFY2(std::abs(1200 * std::log2(squareLoopFrequency(f.sound.held) / expected)) < 0.01,
                 qPrintable(QString::number(squareLoopFrequency(f.sound.held))));
    }
    QVERIFY(!f.sound.calls.isEmpty());
}

void TunerMenuTest::menuShowsTheChoiceInUse()
{
    Fixture f;
    // A missing entry counts as unchecked here, so the lambda itself never fails the test.
    const auto checked = [&](const QString& submenu, const QString& text) {
        QAction* a = f.entry(submenu, text);
        return a && a->isCheckable() && a->isChecked();
    };
    QVERIFY(checked(QStringLiteral("Reference pitch"), QStringLiteral("440 Hz")));
    QVERIFY(checked(QStringLiteral("Tuning"), QStringLiteral("Standard")));
    QVERIFY(checked(QStringLiteral("Tone"), QStringLiteral("Stored recordings")));
    // The reset entry stays disabled while every part of the choice is already the default.
    QVERIFY(!f.entry({}, QStringLiteral("Standard tuning at 440 Hz"))->isEnabled());

    f.choose(QStringLiteral("Reference pitch"), QStringLiteral("432 Hz"));
    f.choose(QStringLiteral("Tuning"), QStringLiteral("Open G"));
    f.choose(QStringLiteral("Tone"), QStringLiteral("Soft"));
    QVERIFY(checked(QStringLiteral("Reference pitch"), QStringLiteral("432 Hz")));
    QVERIFY(!checked(QStringLiteral("Reference pitch"), QStringLiteral("440 Hz")));
    QVERIFY(checked(QStringLiteral("Tuning"), QStringLiteral("Open G")));
    QVERIFY(!checked(QStringLiteral("Tuning"), QStringLiteral("Standard")));
    QVERIFY(checked(QStringLiteral("Tone"), QStringLiteral("Soft")));
    QVERIFY(f.entry({}, QStringLiteral("Standard tuning at 440 Hz"))->isEnabled());

    // A pitch between the presets is shown, checked, among them; the steps stop at the ends.
    f.choose(QStringLiteral("Reference pitch"), QStringLiteral("1 Hz higher"));
    QVERIFY(checked(QStringLiteral("Reference pitch"), QStringLiteral("433 Hz")));
    QCOMPARE(f.form.toneBank()->choice().referencePitch, 433);
    // The step down must be disabled at 415 Hz, which is the lower end of the steps.
    f.choose(QStringLiteral("Reference pitch"), QStringLiteral("415 Hz"));
    QVERIFY(!f.entry(QStringLiteral("Reference pitch"), QStringLiteral("1 Hz lower"))->isEnabled());
    // Back on a preset, the 433 Hz entry is either gone or hidden.
    const QAction* other = f.entry(QStringLiteral("Reference pitch"), QStringLiteral("433 Hz"));
    QVERIFY(!other || !other->isVisible());
}

void TunerMenuTest::soundingStringFollowsTheChoice()
{
    Fixture f;
    f.string(5)->click();
    QVERIFY(f.playedStored(5));
    f.choose(QStringLiteral("Reference pitch"), QStringLiteral("442 Hz"));
    // At once, without another click: A2 at 442 Hz is 110.5 Hz.
    QVERIFY(!f.playedStored(5));
    QCOMPARE(f.sound.calls.last().data, f.sound.held.constData());
    // A2 at 442 Hz is 110 × 442 / 440 = 110.5 Hz. The tolerance of 110.5 × 6e-6 ≈ 0.00066 Hz is
    // about 0.01 cent.
    QVERIFY(std::abs(squareLoopFrequency(f.sound.held) - 110.5) < 110.5 * 6e-6);
    // The sounding string's button stays down and ToolButton7 stays up through the change.
    QVERIFY(f.string(5)->isDown());
    QVERIFY(!f.form.ToolButton7->isDown());

    // Silent, a new choice plays nothing.
    f.form.ToolButton7->click();
    // The count is taken after the silencing click, so only calls caused by the new choice could
    // change it.
    const qsizetype calls = f.sound.calls.size();
    f.choose(QStringLiteral("Tuning"), QStringLiteral("DADGAD"));
    QCOMPARE(f.sound.calls.size(), calls);
}

void TunerMenuTest::backToDefaultsInOneClick()
{
    Fixture f;
    f.choose(QStringLiteral("Reference pitch"), QStringLiteral("443 Hz"));
    f.choose(QStringLiteral("Tuning"), QStringLiteral("Half step down"));
    f.choose(QStringLiteral("Tone"), QStringLiteral("Plucked string"));
    f.string(3)->click();
    // With another pitch, tuning and tone, string 3 plays a made tone and not the stored one.
    QVERIFY(!f.playedStored(3));
    f.choose({}, QStringLiteral("Standard tuning at 440 Hz"));
    // The one reset entry puts pitch, tuning and tone back to default together.
    QVERIFY(f.form.toneBank()->choice().isDefault());
    QVERIFY(f.playedStored(3)); // the sounding string, at once
    f.string(6)->click();
    QVERIFY(f.playedStored(6));
    QCOMPARE(f.string(6)->accessibleName(), QStringLiteral("String 6, low E, 82.41 Hz"));
    // Once the choice is default again, the tool tip drops the pitch line.
    QCOMPARE(f.string(6)->toolTip(), QStringLiteral("Key 6"));
    // A default choice leaves no settings file.
    QVERIFY(!QFile::exists(settingsFile()));
}

void TunerMenuTest::choiceIsRememberedOnlyWhenItDiffers()
{
    {
        // The inner block destroys this first window before the second is made, as quitting and
        // starting again would.
        Fixture f;
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        f.string(2)->click();
        f.form.ToolButton7->click();
        // Playing a string and silencing it write no settings file.
        QVERIFY(!QFile::exists(settingsFile()));
        f.choose(QStringLiteral("Tuning"), QStringLiteral("Open E"));
        QVERIFY(QFile::exists(settingsFile()));
        // Going back to the defaults deletes the file again.
        f.choose(QStringLiteral("Tuning"), QStringLiteral("Standard"));
        QVERIFY(!QFile::exists(settingsFile()));
        // Two changes are made here, so the stored choice holds both 442 Hz and Open E.
        f.choose(QStringLiteral("Reference pitch"), QStringLiteral("442 Hz"));
        f.choose(QStringLiteral("Tuning"), QStringLiteral("Open E"));
    }
    // The next start reads it once its first frame is out.
    Fixture f;
    // Before it is shown, the new window still uses the default tuning.
    QCOMPARE(f.string(3)->accessibleName(), QStringLiteral("String 3, G, 196.00 Hz"));
    f.form.show();
    // QTRY keeps polling until the stored choice has been read. Open E's G#3 at 442 Hz is 207.65 ×
    // 442 / 440 ≈ 208.60 Hz.
    QTRY_COMPARE(f.string(3)->accessibleName(), QStringLiteral("String 3, G#3, 208.60 Hz"));
    QCOMPARE(f.form.toneBank()->choice().referencePitch, 442);
    QVERIFY(f.entry(QStringLiteral("Tuning"), QStringLiteral("Open E"))->isChecked());
}

void TunerMenuTest::opensFromPointerAndKeyboard_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right click on a string button") << "pointer";
    QTest::newRow("Menu key") << "menu key";
    QTest::newRow("Shift+F10") << "shift+f10";
}

void TunerMenuTest::opensFromPointerAndKeyboard()
{
    QFETCH(QString, how);
    Fixture f;
    f.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    ContextMenu* menu = f.form.tunerMenu()->menu();
    if (how == u"pointer") {
        // The mouse case sends a context event at the centre of string 4, giving the position both
        // in the button's own coordinates and in global ones.
        const QPoint at = f.string(4)->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, f.string(4)->mapToGlobal(at));
        QApplication::sendEvent(f.string(4), &event);
    } else if (how == u"menu key") {
        // The Menu key case sends a keyboard context event with no local position, addressed to
        // sButton7 at its top-left corner.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, {},
                                f.form.sButton7->mapToGlobal(QPoint()));
        QApplication::sendEvent(f.form.sButton7, &event);
    } else {
        // Shift+F10 is sent to the form as a real key click, so it passes through the form's own
        // key handling.
        QTest::keyClick(&f.form, Qt::Key_F10, Qt::ShiftModifier);
    }
    // QTRY is used because the menu may appear only after events are processed. Hiding it
    // afterwards leaves it closed for the next check.
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
    // The title bar keeps its own window menu.
    QVERIFY(!f.form.frame()->windowMenu()->isVisible());
}

void TunerMenuTest::checkMarksAreDrawn()
{
    Fixture f;
    f.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    // The Tuning entry's submenu must be a ContextMenu; a plain QMenu would give null here and
    // fail the test.
    auto* tuning = qobject_cast<ContextMenu*>(f.entry({}, QStringLiteral("Tuning"))->menu());
    QVERIFY(tuning);
    // The mark follows the choice: between a menu with Open D in use and one with Open G,
    // the rows' indents differ in those two rows only (the wood behind them is the same).
    const auto look = [&](const QString& inUse) {
        // The tuning is chosen first, then the submenu pops up at a fixed spot, so both pictures
        // have the same size and layout.
        f.choose(QStringLiteral("Tuning"), inUse);
        tuning->popup(f.form.mapToGlobal(QPoint(20, 20)));
        // A popup that is not exposed gives a null image, which the size check below rejects.
        if (!QTest::qWaitForWindowExposed(tuning))
            return QImage();
        const QImage picture = tuning->grab().toImage();
        tuning->hide();
        return picture;
    };
    const QImage openD = look(QStringLiteral("Open D"));
    const QImage openG = look(QStringLiteral("Open G"));
    QVERIFY(!openD.isNull() && openD.size() == openG.size());
    // Pictures are saved only when SONAVELD_TEST_PICTURES names a folder.
    if (!qEnvironmentVariableIsEmpty("SONAVELD_TEST_PICTURES"))
        openD.save(qEnvironmentVariable("SONAVELD_TEST_PICTURES") +
                   QStringLiteral("/tuning-menu.png"));
    const auto indentDiffers = [&](const QString& text) {
        // The first 20 pixels of a row, taken from its left edge and over its full height, are
        // compared as the place of the check mark.
        const QRect row = tuning->actionGeometry(f.entry(QStringLiteral("Tuning"), text));
        const QRect indent(row.left(), row.top(), 20, row.height());
        return openD.copy(indent) != openG.copy(indent);
    };
    // Only the rows whose check state changed may differ. Standard and DADGAD are unchecked in
    // both pictures, so they must stay identical.
    QVERIFY(indentDiffers(QStringLiteral("Open D")));
    QVERIFY(indentDiffers(QStringLiteral("Open G")));
    QVERIFY(!indentDiffers(QStringLiteral("Standard")));
    QVERIFY(!indentDiffers(QStringLiteral("DADGAD")));
    if (!qEnvironmentVariableIsEmpty("SONAVELD_TEST_PICTURES")) {
        ContextMenu* top = f.form.tunerMenu()->menu();
        top->popup(f.form.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(top));
        top->grab().save(qEnvironmentVariable("SONAVELD_TEST_PICTURES") +
                         QStringLiteral("/context-menu.png"));
        top->hide();
    }
}

void TunerMenuTest::customTuningDialog()
{
    Fixture f;
    f.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    CustomTuningDialog* dialog = f.form.tunerMenu()->customDialog();
    // Counts TunerMenu::chosen emissions. An accepted dialog must emit once, and a cancelled one
    // not at all.
    QSignalSpy chosen(f.form.tunerMenu(), &TunerMenu::chosen);

    // The player types a string out of range: a reason is given and OK does nothing; then a
    // playable one, and OK takes all six.
    QString shownError;
    // This starts true, and shownError starts empty, so the checks below fail if act never ran.
    bool okWhileBad = true;
    // This is set up before the entry is chosen, because the dialog then runs its own event loop.
    whenShown(dialog, [&] {
        // The dialog opens with string 6 at the standard E2.
        QCOMPARE(dialog->entryField(6)->text(), QStringLiteral("E2"));
        dialog->entryField(6)->setText(QStringLiteral("A1"));
        // A1 is 55.00 Hz, which lies outside string 6's range, so the error must name it and OK
        // must be disabled.
        shownError = dialog->error();
        okWhileBad = dialog->okButton()->isEnabled();
        if (!qEnvironmentVariableIsEmpty("SONAVELD_TEST_PICTURES"))
            dialog->grab().save(qEnvironmentVariable("SONAVELD_TEST_PICTURES") +
                                QStringLiteral("/custom-tuning.png"));
        // Clicking the disabled OK does nothing, so the dialog stays open for the next edits.
        dialog->okButton()->click();
        dialog->entryField(6)->setText(QStringLiteral("C2"));
        // A pitch given in hertz is accepted too. String 1 is then named by its frequency, 330.50
        // Hz, with no note name.
        dialog->entryField(1)->setText(QStringLiteral("330.5 Hz"));
        dialog->okButton()->click();
    });
    f.choose(QStringLiteral("Tuning"), QStringLiteral("Custom..."));
    // QTRY waits until the dialog has closed and chosen has been emitted once.
    QTRY_COMPARE(chosen.size(), 1);
    QVERIFY2(shownError.startsWith(QStringLiteral("String 6: A1 (55.00 Hz) is outside")),
             qPrintable(shownError));
    QVERIFY(!okWhileBad);
    QCOMPARE(f.form.toneBank()->choice().tuning, Tuning::Custom);
    QCOMPARE(f.string(6)->accessibleName(), QStringLiteral("String 6, C2, 65.41 Hz"));
    QCOMPARE(f.string(1)->accessibleName(), QStringLiteral("String 1, 330.50 Hz"));
    QVERIFY(f.entry(QStringLiteral("Tuning"), QStringLiteral("Custom..."))->isChecked());

    // Cancel (Escape) keeps what was in use.
    whenShown(dialog, [&] {
        // String 6 is changed, then Escape cancels the dialog, so the edit is dropped.
        dialog->entryField(6)->setText(QStringLiteral("D2"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    f.choose(QStringLiteral("Tuning"), QStringLiteral("Custom..."));
    QTRY_VERIFY(!dialog->isVisible());
    // The count is still one, because the cancel emitted no choice.
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(f.string(6)->accessibleName(), QStringLiteral("String 6, C2, 65.41 Hz"));
    // The custom tuning was stored, so the file must exist for this removal to succeed. Removing
    // it here leaves nothing behind.
    QVERIFY(QFile::remove(settingsFile()));
}

QTEST_MAIN(TunerMenuTest)
#include "TunerMenuTest.moc"
