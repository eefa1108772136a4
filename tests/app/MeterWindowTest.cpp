// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tuning meter: opened from the main window's context menu or with L and only then made and
// listening; its look drawn from the theme; the reading it shows and speaks, held and then at
// rest; what it says to screen readers, at most twice a second.

#include "MeterWindow.h"
#include "ColorRef.h"
#include "PreparedSkin.h"
#include "RecordingServices.h"
#include "SkinManager.h"
#include "SkinPainter.h"
#include "ThemedButton.h"
#include "ThemedPanel.h"
#include "TitleBar.h"
#include "TunerMenu.h"
#include "TuningDisplay.h"
#include "TuningReadout.h"
#include "Unit1.h"
#include "WindowFrame.h"
#include "WindowMenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace sonaveld;
using namespace sonaveld::testing;
using Status = SoundCapture::Status;

namespace {

// Builds a main window with recording sound and volume services and a scripted capture passed by
// pointer. The constructor points the global Form1 at this window and the destructor clears it
// again, so code that reaches the window through Form1 sees it only while the fixture lives.
struct Fixture
{
    RecordingSound sound;
    RecordingVolume volume;
    ScriptedCapture capture;
    TForm1 form1{{sound, volume, &capture}};

    Fixture() { Form1 = &form1; }
    ~Fixture() { Form1 = nullptr; }

    // Returns whether the main window was exposed, so callers can wrap the call in QVERIFY.
    bool showMain()
    {
        form1.show();
        return QTest::qWaitForWindowExposed(&form1);
    }

    // The meter open and listening, shown on screen.
    MeterWindow* openMeter()
    {
        // toggleMeter makes the meter on its first use, so a null meter here means it was never
        // made. Listening is reported only after the window is exposed. The source name given here
        // is the one the Listening status text in statusInWords expects.
        form1.toggleMeter();
        MeterWindow* meter = form1.meter();
        if (!meter || !QTest::qWaitForWindowExposed(meter))
            return nullptr;
        capture.report(Status::Listening, QStringLiteral("Monitor of tuner"));
        return meter;
    }

    // The tuner menu is found by object name among the main window's children. It stays null until
    // the menu is first opened.
    WindowMenu* menu() const { return form1.findChild<WindowMenu*>(QStringLiteral("TunerMenu")); }
    QAction* meterEntry() const
    {
        // The first action is taken as the meter entry. The result is null while the menu or its
        // actions do not exist yet, which lets a test check that nothing was made early.
        return menu() && !menu()->actions().isEmpty() ? menu()->actions().first() : nullptr;
    }
};

// The client area is grabbed and converted to RGB32, the same format panelWith draws in, so pixels
// from the two compare directly.
QImage clientPicture(MeterWindow& meter)
{
    return meter.frame()->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The meter's panel as the skin paints it, with `element` drawn over it at `at`.
QImage panelWith(const PreparedSkin& skin, const ElementRequest& element = {}, QPoint at = {})
{
    // The picture has the meter's client size, filled black before the panel is drawn over it.
    QImage picture(MeterWindow::kClientSize, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    // The panel's look and its BORDERSMASK picture are painted at the origin over the whole client
    // size.
    paintElement(painter, {},
                 {.look = skin.look(u"PANEL"),
                  .frame = skin.picture(u"PANEL", u"BORDERSMASK"),
                  .size = MeterWindow::kClientSize});
    // A default ElementRequest has no look, so panelWith(skin) paints the bare panel alone.
    if (element.look)
        paintElement(painter, at, element);
    return picture;
}

// Returns the pixel on the dial at the given cents and distance from the pivot. angleAt gives
// degrees, which are turned into radians and measured from straight up. The sine moves x, and the
// cosine is subtracted from y because screen y grows downward. For example, an angle of 0 gives
// the point radius pixels straight above the pivot.
QPoint onScale(double cents, double radius)
{
    const double angle = TuningDisplay::angleAt(cents) * M_PI / 180.0;
    return QPoint(int(std::lround(TuningDisplay::kPivot.x() + radius * std::sin(angle))),
                  int(std::lround(TuningDisplay::kPivot.y() - radius * std::cos(angle))));
}

} // namespace

class MeterWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void madeAndListeningOnlyOnceAskedFor();
    void contextMenuFromTheKeyboard();
    void windowOfItsOwnBesideTheMain();
    void looksAsTheThemeSays();
    void readingTextAndString_data();
    void readingTextAndString();
    void readingAgainstTheChoice_data();
    void readingAgainstTheChoice();
    void followsANewChoiceWhileOpen();
    void readingIsHeldThenRests();
    void strayReadingIsNotShown();
    void screenReadersToldAtMostTwiceASecond();
    void statusInWords_data();
    void statusInWords();
};

void MeterWindowTest::madeAndListeningOnlyOnceAskedFor()
{
    Fixture f;
    QVERIFY(f.showMain());
    QVERIFY(!f.form1.meter());
    QVERIFY(!f.meterEntry()); // the menu too is made when first opened
    QCOMPARE(f.capture.starts, 0);

    // A right click on a component of the client area opens the menu there.
    QWidget* panel = f.form1.sPanel2;
    // The event carries both the local point (20, 20) and the same point in global coordinates, as
    // a real right click would.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                            panel->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(panel, &click);
    QAction* entry = f.meterEntry();
    QVERIFY(entry);
    QTRY_VERIFY(f.menu()->isVisible());
    // The text after the tab is the shortcut column, showing L.
    QCOMPARE(entry->text(), QStringLiteral("Tuning meter\tL"));
    QVERIFY(entry->isCheckable());
    QVERIFY(!entry->isChecked());
    // The menu is hidden before the entry is triggered, so it does not stay open while the meter
    // appears.
    f.menu()->hide();

    entry->trigger();
    QVERIFY(f.form1.meter());
    QTRY_VERIFY(f.form1.meter()->isVisible());
    // Capture starts only when the meter opens, and only once for this opening.
    QCOMPARE(f.capture.starts, 1);
    QVERIFY(f.capture.listening());
    // Emitting aboutToShow by hand makes the menu refresh its check mark from the meter's state
    // without showing the menu.
    emit f.menu()->aboutToShow();
    QVERIFY(entry->isChecked());

    // L closes it in either window, and opens it again; listening follows.
    QTest::keyClick(f.form1.meter(), Qt::Key_L);
    QTRY_VERIFY(!f.form1.meter()->isVisible());
    // Every way of closing stops capture, so the stop count rises by one for each close in this
    // test.
    QCOMPARE(f.capture.stops, 1);
    QVERIFY(!f.capture.listening());
    QTest::keyClick(&f.form1, Qt::Key_L);
    QTRY_VERIFY(f.form1.meter()->isVisible());
    QCOMPARE(f.capture.starts, 2);
    QTest::keyClick(&f.form1, Qt::Key_L);
    QTRY_VERIFY(!f.form1.meter()->isVisible());
    QCOMPARE(f.capture.stops, 2);

    // Its title bar's Close closes it too.
    f.form1.toggleMeter();
    QTRY_VERIFY(f.form1.meter()->isVisible());
    TitleBar* bar = f.form1.meter()->frame()->titleBar();
    QCOMPARE(bar->buttons(), QVector<TitleButtonKind>{TitleButtonKind::Close});
    const QPoint close = bar->buttonRect(TitleButtonKind::Close).center();
    // The click lands at the centre of the Close button's rectangle, in title bar coordinates.
    QTest::mouseClick(bar, Qt::LeftButton, {}, close);
    QTRY_VERIFY(!f.form1.meter()->isVisible());
    QCOMPARE(f.capture.stops, 3);
}

void MeterWindowTest::contextMenuFromTheKeyboard()
{
    Fixture f;
    QVERIFY(f.showMain());
    f.form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form1));
    // Shift+F10 is the keyboard's context menu key combination.
    QTest::keyClick(&f.form1, Qt::Key_F10, Qt::ShiftModifier);
    QAction* entry = f.meterEntry();
    QVERIFY(entry);
    QTRY_VERIFY(f.menu()->isVisible());
    // At the focused component: the About button.
    const QRect about(f.form1.sButton7->mapToGlobal(QPoint(0, 0)), f.form1.sButton7->size());
    // The menu's top left corner must lie inside the About button's rectangle in global
    // coordinates.
    QVERIFY(about.contains(f.menu()->pos()));
}

void MeterWindowTest::windowOfItsOwnBesideTheMain()
{
    Fixture f;
    QVERIFY(f.showMain());
    MeterWindow* meter = f.openMeter();
    QVERIFY(meter);
    QCOMPARE(meter->frame()->caption(), QStringLiteral("Tuning meter"));
    QCOMPARE(meter->frame()->client()->size(), MeterWindow::kClientSize);
    // A transient of the main window: no task-bar entry of its own.
    QCOMPARE(meter->parentWidget(), &f.form1);
    // The Dialog flag together with the main window as parent is what keeps the meter from getting
    // a task bar entry.
    QVERIFY(meter->windowFlags().testFlag(Qt::Dialog));

    // The available geometry leaves out screen areas the system reserves, such as task bars.
    const QRect screen = f.form1.screen()->availableGeometry();
    const QSize outer = meter->size();
    // Room at the right: there, tops aligned.
    const QRect middle(screen.left() + 100, screen.top() + 50, 200, 150);
    meter->placeBeside(middle);
    // QRect::right() is the last pixel column, hence the +1. For example, middle starts at left +
    // 100 and is 200 wide, so right() is left + 299, and the meter starts at left + 300 + kGap.
    QCOMPARE(meter->pos(), QPoint(middle.right() + 1 + MeterWindow::kGap, middle.top()));
    // None at the right: at the left.
    const QRect atRight(screen.right() - 250, screen.top() + 50, 200, 150);
    meter->placeBeside(atRight);
    QCOMPARE(meter->pos(),
             QPoint(atRight.left() - MeterWindow::kGap - outer.width(), atRight.top()));
    // Low on the screen: raised to stay on it.
    const QRect low(screen.left() + 100, screen.bottom() - 40, 200, 150);
    // This rectangle starts 40 pixels above the screen's bottom and is 150 high, so placing the
    // meter beside its top would run off the screen.
    meter->placeBeside(low);
    QCOMPARE(meter->geometry().bottom(), screen.bottom());
}

void MeterWindowTest::looksAsTheThemeSays()
{
    Fixture f;
    QVERIFY(f.showMain());
    MeterWindow* meter = f.openMeter();
    QVERIFY(meter);
    const PreparedSkin& skin = f.form1.sSkinManager1->prepared();
    const QImage panel = panelWith(skin);

    // At rest: the dial's paper is the effect-label colour of GLOBALINFO ("0 12249087 ..."),
    // the wood around is the panel's, no string is lit and the in-tune zone is dim.
    QImage shown = clientPicture(*meter);
    const QRgb paper = fromColorRef(12249087).rgb();
    // The pixel at (90, 120) lies on the dial's paper. The one at (100, 208) lies on the wood
    // around it and must equal the bare panel render.
    QCOMPARE(QColor(shown.pixel(90, 120)), QColor(paper));
    QCOMPARE(QColor(shown.pixel(100, 208)), QColor(panel.pixel(100, 208)));
    // Left of the needle's middle place, clear of it and its shadow.
    const QPoint zone = onScale(-1.3, TuningDisplay::kScaleRadius - 10);
    QCOMPARE(QColor(shown.pixel(zone)), TuningDisplay::zoneColor(false));
    // The expected A2 plate is TOOLBUTTON's Normal look at the string rectangle's size, drawn over
    // the panel. It is compared at a single point inset (4, 5) from the plate's corner.
    const ElementRequest plate{.look = skin.look(u"TOOLBUTTON"),
                               .frame = skin.picture(u"TOOLBUTTON", u"BORDERSMASK"),
                               .state = SkinState::Normal,
                               .size = TuningDisplay::stringRect(1).size(),
                               .fillsInterior = true};
    // stringRect counts from string 6, so index 1 is A2 and index 2 is D3. This matches the order
    // of view.strings.
    const QRect a2 = TuningDisplay::stringRect(1);
    const QPoint plateSpot = a2.topLeft() + QPoint(4, 5);
    QCOMPARE(QColor(shown.pixel(plateSpot)),
             QColor(panelWith(skin, plate, a2.topLeft()).pixel(plateSpot)));

    // An A string in tune: the zone lights and so does A2's plate, in TOOLBUTTON's hot look.
    meter->hear({110.0, 0.95});
    shown = clientPicture(*meter);
    QCOMPARE(QColor(shown.pixel(zone)), TuningDisplay::zoneColor(true));
    ElementRequest lit = plate;
    lit.state = SkinState::Hot;
    QCOMPARE(QColor(shown.pixel(plateSpot)),
             QColor(panelWith(skin, lit, a2.topLeft()).pixel(plateSpot)));
    const QRect d3 = TuningDisplay::stringRect(2);
    // The D3 plate stays in its Normal look: only the string heard is lit.
    QCOMPARE(QColor(shown.pixel(d3.topLeft() + QPoint(4, 5))),
             QColor(panelWith(skin, plate, d3.topLeft()).pixel(d3.topLeft() + QPoint(4, 5))));

    // 25 cents sharp of E4, a fresh note: the needle stands at +25, in the dial's ink; the
    // mirrored place is bare paper.
    f.capture.report(Status::Listening, QStringLiteral("Monitor of tuner"));
    // The wait covers the live time, the hold time and 100 ms more, and polling for Idle follows.
    // This lets the A2 reading die out, so the E4 reading arrives as a new note from rest and the
    // needle can be checked at once.
    QTest::qWait(int(TuningReadout::kLiveMs + TuningReadout::kHoldMs) + 100);
    QTRY_COMPARE(meter->readout().phase(), TuningReadout::Phase::Idle);
    // Multiplying by 2^(25/1200) raises 329.6276 Hz by 25 cents, since an octave holds 1200 cents.
    meter->hear({329.6276 * std::exp2(25.0 / 1200.0), 0.95});
    shown = clientPicture(*meter);
    const QColor ink = meter->Display1->inkColor();
    const QColor onNeedle(shown.pixel(onScale(25.0, 150)));
    QVERIFY2(std::abs(onNeedle.red() - ink.red()) < 40 &&
                 std::abs(onNeedle.green() - ink.green()) < 40,
             qPrintable(onNeedle.name()));
    QCOMPARE(QColor(shown.pixel(onScale(-25.0, 150))), QColor(paper));
}

void MeterWindowTest::readingTextAndString_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<int>("string");
    // off raises or lowers a frequency by the given cents. For example, off(82.4069, -3.0) is
    // about 82.26 Hz.
    const auto off = [](double hertz, double cents) { return hertz * std::exp2(cents / 1200.0); };
    // The string column counts from the low E as 0 to the high E as 5. The rows show that -1.6
    // cents still reads in tune while -3 does not, and that 2.2 cents sharp is spoken as 2 cents.
    QTest::newRow("A in tune") << 110.0 << QStringLiteral("A2, in tune") << 1;
    QTest::newRow("within the zone") << off(82.4069, -1.6) << QStringLiteral("E2, in tune") << 0;
    QTest::newRow("low E flat") << off(82.4069, -3.0) << QStringLiteral("E2, 3 cents flat") << 0;
    QTest::newRow("just out") << off(246.9417, 2.2) << QStringLiteral("B3, 2 cents sharp") << 4;
    QTest::newRow("sharp note, nearest string")
        << off(138.5913, -12.0) << QStringLiteral("C sharp 3, 12 cents flat") << 2;
    QTest::newRow("high E sharp") << off(329.6276, 40.0) << QStringLiteral("E4, 40 cents sharp")
                                  << 5;
    // A note above every string still takes the nearest string, the high E at index 5.
    QTest::newRow("far above the strings") << 880.0 << QStringLiteral("A5, in tune") << 5;
}

void MeterWindowTest::readingTextAndString()
{
    QFETCH(double, frequency);
    QFETCH(QString, spoken);
    QFETCH(int, string);
    TuningReadout readout;
    // Before any reading, the spoken text is empty and there is no nearest string (-1).
    QCOMPARE(readout.spokenText(), QString());
    QCOMPARE(readout.nearestString(), -1);
    // A single reading at 1000 ms is enough to set both the text and the string.
    readout.hear({frequency, 0.9}, 1000);
    QCOMPARE(readout.spokenText(), spoken);
    QCOMPARE(readout.nearestString(), string);
}

void MeterWindowTest::readingAgainstTheChoice_data()
{
    QTest::addColumn<int>("reference");
    QTest::addColumn<QStringList>("tuning"); // string 1 first; empty: standard
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<int>("string");
    // Both tuning lists give string 1 first. Each has six entries, which are copied in order into
    // customStrings.
    const QStringList dropD{QStringLiteral("E4"), QStringLiteral("B3"), QStringLiteral("G3"),
                            QStringLiteral("D3"), QStringLiteral("A2"), QStringLiteral("D2")};
    // A low string given in hertz, half a semitone above D2, and a flat one.
    const QStringList custom{QStringLiteral("D4"),  QStringLiteral("A3"), QStringLiteral("F#3"),
                             QStringLiteral("Eb3"), QStringLiteral("A2"), QStringLiteral("75.5")};
    const auto off = [](double hertz, double cents) { return hertz * std::exp2(cents / 1200.0); };

    QTest::newRow("drop D: D2 in tune")
        << 440 << dropD << 73.4162 << QStringLiteral("D2, in tune") << 0;
    QTest::newRow("drop D: low E is no string's")
        << 440 << dropD << off(82.4069, 5.0) << QStringLiteral("E2, 5 cents sharp") << 0;
    QTest::newRow("442: A4 in tune")
        << 442 << QStringList() << 442.0 << QStringLiteral("A4, in tune") << 5;
    // Against 442, 110 Hz is 1200 × log2(440/442), about -7.85 cents, and is spoken as 8 cents
    // flat.
    QTest::newRow("442: the A string at 440 is flat")
        << 442 << QStringList() << 110.0 << QStringLiteral("A2, 8 cents flat") << 1;
    QTest::newRow("442: within the zone")
        << 442 << QStringList() << off(331.1265, 1.5) << QStringLiteral("E4, in tune") << 5;
    QTest::newRow("custom: a string in hertz, in tune")
        << 440 << custom << 75.5 << QStringLiteral("D2, in tune") << 0;
    // 73.4162 Hz against the string's own 75.5 Hz is 1200 × log2(73.4162/75.5), about -48.5 cents,
    // and is spoken as 48 cents flat.
    QTest::newRow("custom: against the string's own frequency, not the scale's D2")
        << 440 << custom << 73.4162 << QStringLiteral("D2, 48 cents flat") << 0;
    QTest::newRow("custom: a flat string keeps its name")
        << 440 << custom << off(155.5635, -4.0) << QStringLiteral("E flat 3, 4 cents flat") << 2;
    // This frequency is 22 semitones below 432. It is named B2 and taken as nearest to string
    // index 1, the custom A2.
    QTest::newRow("custom at 432: a note between strings")
        << 432 << custom << 432.0 * std::exp2(-22.0 / 12.0) << QStringLiteral("B2, in tune") << 1;
}

void MeterWindowTest::readingAgainstTheChoice()
{
    QFETCH(int, reference);
    QFETCH(QStringList, tuning);
    QFETCH(double, frequency);
    QFETCH(QString, spoken);
    QFETCH(int, string);
    tones::TunerChoice choice;
    choice.referencePitch = reference;
    if (!tuning.isEmpty()) {
        choice.tuning = tones::Tuning::Custom;
        std::copy(tuning.begin(), tuning.end(), choice.customStrings.begin());
    }
    TuningReadout readout;
    readout.setChoice(choice);
    readout.hear({frequency, 0.9}, 1000);
    QCOMPARE(readout.spokenText(), spoken);
    QCOMPARE(readout.nearestString(), string);
    // The strings as labelled, string 6 first.
    for (int i = 0; i < 6; ++i) {
        // strings() starts with string 6, so entry i is checked against string 6 - i: the standard
        // pitch's note, or tuning[5 - i] for a custom list.
        const QString entry = tuning.isEmpty() ? choice.stringPitch(6 - i).note : tuning[5 - i];
        const TuningReadout::String& shown = readout.strings()[size_t(i)];
        // A string given in hertz has an empty note, so its frequency is compared as text.
        // QString::number(75.5) gives "75.5", which matches the entry.
        QCOMPARE(shown.note.isEmpty() ? QString::number(shown.frequency) : shown.note, entry);
    }
}

void MeterWindowTest::followsANewChoiceWhileOpen()
{
    Fixture f;
    QVERIFY(f.showMain());
    MeterWindow* meter = f.openMeter();
    QVERIFY(meter);
    const TuningView& view = meter->Display1->view();
    // view.strings starts with string 6 as well, so index 0 is the low E.
    QCOMPARE(view.strings, (std::array<QString, 6>{QStringLiteral("E2"), QStringLiteral("A2"),
                                                   QStringLiteral("D3"), QStringLiteral("G3"),
                                                   QStringLiteral("B3"), QStringLiteral("E4")}));
    const QImage standard = clientPicture(*meter);

    // Drop D from the main window: string 6 is relabelled at once, and only its plate changes.
    tones::TunerChoice dropD;
    dropD.tuning = tones::Tuning::DropD;
    f.form1.applyTunerChoice(dropD, false);
    QCOMPARE(view.strings[0], QStringLiteral("D2"));
    QCOMPARE(view.strings[1], QStringLiteral("A2"));
    const QImage relabelled = clientPicture(*meter);
    // Each differing pixel is united into changed as a 1x1 rectangle, leaving the bounding box of
    // every change. That box must fit inside string 6's plate.
    QRect changed;
    for (int y = 0; y < standard.height(); ++y)
        for (int x = 0; x < standard.width(); ++x)
            if (standard.pixel(x, y) != relabelled.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    QVERIFY(!changed.isEmpty());
    QVERIFY2(TuningDisplay::stringRect(0).contains(changed),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(changed.x())
                            .arg(changed.y())
                            .arg(changed.width())
                            .arg(changed.height())));

    // A note shown is read again against a new reference pitch without another reading.
    meter->hear({440.0, 0.95});
    QCOMPARE(meter->readout().spokenText(), QStringLiteral("A4, in tune"));
    dropD.referencePitch = 442;
    f.form1.applyTunerChoice(dropD, false);
    // No new reading comes in: the A4 held from 440 Hz is reread against 442, about -7.85 cents,
    // spoken as 8 cents flat.
    QCOMPARE(meter->readout().spokenText(), QStringLiteral("A4, 8 cents flat"));
    QVERIFY(!view.inTune);
    // The accessible name can lag behind the readout, so the comparison is retried.
    QTRY_COMPARE(meter->Display1->accessibleName(), QStringLiteral("A4, 8 cents flat"));
}

void MeterWindowTest::readingIsHeldThenRests()
{
    TuningReadout readout;
    // Six readings, 20 ms apart from 0 to 100 ms, all 10 cents sharp of A2.
    for (qint64 t = 0; t <= 100; t += 20)
        readout.hear({110.0 * std::exp2(10.0 / 1200.0), 0.9}, t);
    // advance returns true when the display moved. At 200 ms the reading is still live at full
    // strength.
    QVERIFY(readout.advance(200));
    QCOMPARE(readout.phase(), TuningReadout::Phase::Live);
    QCOMPARE(readout.strength(), 1.0);
    QVERIFY(std::abs(readout.needle() - 10.0) < 0.1);

    // The sound stops: held, fading, then at rest with the needle back in the middle.
    QVERIFY(readout.advance(100 + TuningReadout::kLiveMs + TuningReadout::kHoldMs / 2));
    QCOMPARE(readout.phase(), TuningReadout::Phase::Held);
    QVERIFY(readout.strength() > 0.4 && readout.strength() < 0.6);
    QCOMPARE(readout.spokenText(), QStringLiteral("A2, 10 cents sharp"));
    // One millisecond past the end of the hold the readout is at rest and the needle is back at 0.
    readout.advance(100 + TuningReadout::kLiveMs + TuningReadout::kHoldMs + 1);
    QCOMPARE(readout.phase(), TuningReadout::Phase::Idle);
    QCOMPARE(readout.needle(), 0.0);
    QVERIFY(!readout.advance(5000)); // nothing moves at rest

    // The needle follows a change smoothly, not at once, and arrives.
    readout.hear({110.0, 0.9}, 6000);
    readout.hear({110.0 * std::exp2(-20.0 / 1200.0), 0.9}, 6020);
    readout.hear({110.0 * std::exp2(-20.0 / 1200.0), 0.9}, 6040);
    // At 6056 ms the needle has started toward -20 but stays strictly short of both ends, so it
    // did not jump there at once.
    readout.advance(6056);
    QVERIFY(readout.needle() < -1.0 && readout.needle() > -19.0);
    // Steady readings every 16 ms, each followed by an advance, until 6600 ms. By then the needle
    // is within 0.1 of -20.
    for (qint64 t = 6072; t < 6600; t += 16) {
        readout.hear({110.0 * std::exp2(-20.0 / 1200.0), 0.9}, t);
        readout.advance(t);
    }
    QVERIFY(std::abs(readout.needle() + 20.0) < 0.1);
}

void MeterWindowTest::strayReadingIsNotShown()
{
    TuningReadout readout;
    readout.hear({110.0, 0.9}, 0);
    readout.hear({110.0, 0.9}, 20);
    // 220 Hz is an octave above 110 Hz. MIDI 45 is A2 and 57 is A3, so a single odd reading leaves
    // the note at A2.
    readout.hear({220.0, 0.9}, 40); // an octave slip
    QCOMPARE(readout.midi(), 45);
    readout.hear({220.0, 0.9}, 60); // but two in a row are the new note
    QCOMPARE(readout.midi(), 57);
}

void MeterWindowTest::screenReadersToldAtMostTwiceASecond()
{
    Fixture f;
    QVERIFY(f.showMain());
    MeterWindow* meter = f.openMeter();
    QVERIFY(meter);
    // Before any sound is heard, the name is "No note heard".
    QTRY_COMPARE(meter->Display1->accessibleName(), QStringLiteral("No note heard"));

    // A pitch that changes with every reading for 1.6 s: the name changes at most 4 times.
    QStringList names;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; clock.elapsed() < 1600; ++i) {
        // i % 40 - 20 steps the pitch one cent at a time through -20 to +19 cents around A2, so
        // every reading differs from the one before.
        f.capture.hear(110.0 * std::exp2((i % 40 - 20) / 1200.0));
        // Each pass waits 10 ms so events run. A name is recorded only when it differs from the
        // last one kept.
        QTest::qWait(10);
        const QString name = meter->Display1->accessibleName();
        if (names.isEmpty() || names.last() != name)
            names << name;
    }
    // 1.6 s at twice a second allows at most 4 changes after the first name, hence 1 + 4. At least
    // 2 names shows that the changing pitch was announced at all.
    QVERIFY2(names.size() >= 2 && names.size() <= 1 + 4, qPrintable(names.join(u'|')));

    // A steady one: said once, then left alone.
    names.clear();
    clock.restart();
    while (clock.elapsed() < 1200) {
        // 196 Hz is G3 at the standard reference of 440.
        f.capture.hear(196.0);
        QTest::qWait(10);
        const QString name = meter->Display1->accessibleName();
        if (names.isEmpty() || names.last() != name)
            names << name;
    }
    QCOMPARE(names.last(), QStringLiteral("G3, in tune"));
    // At most two names appear: the one left from before and G3.
    QVERIFY2(names.size() <= 2, qPrintable(names.join(u'|')));
}

void MeterWindowTest::statusInWords_data()
{
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("listening") << Status::Listening
                               << QStringLiteral("Listening to Monitor of tuner");
    QTest::newRow("no input") << Status::NoSource
                              << QStringLiteral("No sound input: connect a microphone");
    QTest::newRow("input gone") << Status::SourceGone
                                << QStringLiteral("The sound input went away: waiting for one");
    QTest::newRow("no server") << Status::ServerGone
                               << QStringLiteral("No sound server: waiting for it");
}

void MeterWindowTest::statusInWords()
{
    QFETCH(Status, status);
    QFETCH(QString, text);
    Fixture f;
    QVERIFY(f.showMain());
    MeterWindow* meter = f.openMeter();
    QVERIFY(meter);
    // A reading comes first, so the status that follows must be what hides it when there is no
    // input.
    meter->hear({110.0, 0.9});
    f.capture.report(status, QStringLiteral("Monitor of tuner"));
    QCOMPARE(meter->Display1->view().status, text);
    // Without input the reading goes; screen readers get the status instead.
    QCOMPARE(meter->Display1->view().showing, status == Status::Listening);
    if (status != Status::Listening)
        QTRY_COMPARE(meter->Display1->accessibleName(), text);
}

QTEST_MAIN(MeterWindowTest)
#include "MeterWindowTest.moc"
