// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window: its layout, placement over the main window, modality, closing through OK
// only, and the two links' hover look and targets.

#include "ColorRef.h"
#include "EffectLabel.h"
#include "FontStandIns.h"
#include "PictureBox.h"
#include "RecordingServices.h"
#include "TextLabel.h"
#include "ThemedButton.h"
#include "ThemedPanel.h"
#include "ThemedToolBar.h"
#include "TitleBar.h"
#include "ToolButton.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowFrame.h"

#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace sonaveld;
using namespace sonaveld::testing;

namespace {

/// Ends the About window's modal loop when it goes out of scope, so that a failed check inside
/// the loop cannot leave it open.
struct CloseAnyway
{
    TForm2& form;
    ~CloseAnyway()
    {
        if (form.isVisible())
            form.done(QDialog::Accepted);
    }
};

struct Fixture
{
    RecordingSound sound;
    RecordingVolume volume;
    RecordingLinkOpener links;
    TForm1 form1{{sound, volume}};
    TForm2 form2{form1.sSkinManager1, links, &form1};

    Fixture()
    {
        Form1 = &form1;
        Form2 = &form2;
    }
    ~Fixture()
    {
        Form2 = nullptr;
        Form1 = nullptr;
    }

    bool showMain()
    {
        form1.show();
        return QTest::qWaitForWindowActive(&form1);
    }

    /// Runs `body` inside the About window's modal loop, opened as the About button does it,
    /// and makes sure the loop ends even when a check in `body` fails.
    template <typename Body> void whileAboutIsOpen(Body body, bool* ran)
    {
        QTimer::singleShot(0, &form2, [this, body, ran] {
            const CloseAnyway closer{form2};
            if (!QTest::qWaitForWindowActive(&form2))
                return;
            body();
            *ran = !QTest::currentTestFailed();
        });
        form1.sButton7Click();
    }

    /// Clicks through the window system, so modality applies as for a real click.
    static void click(QWidget* widget)
    {
        QWidget* window = widget->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(window, widget->rect().center()));
    }

    static void hover(QWidget* widget)
    {
        QWidget* window = widget->window();
        QTest::mouseMove(window->windowHandle(), widget->mapTo(window, widget->rect().center()));
    }
};

bool linkLookIsPlain(const TextLabel* label)
{
    return !label->font().underline() && label->fontColor() == QColor(0, 0, 128);
}

bool linkLookIsHot(const TextLabel* label)
{
    return label->font().underline() && label->fontColor() == QColor(0, 0, 255);
}

} // namespace

class AboutWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { installFontStandIns(); }
    void windowAndComponents();
    void textsFitTheirPlaces();
    void opensCentredOnTheMainWindow_data();
    void opensCentredOnTheMainWindow();
    void enterAtStartOpensItWithFocusOnOk();
    void mainWindowTakesNoInputWhileOpen();
    void okClosesWithResultOne_data();
    void okClosesWithResultOne();
    void escapeAndCloseRequestsDoNothing();
    void builtWhenFirstOpened();
    void hoverMarksOnlyTheLinkUnderThePointer();
    void linkClicksOpenTheirExactTargets_data();
    void linkClicksOpenTheirExactTargets();

private:
    static void textsFitTheirPlacesIn(const TForm2& form2);
};

void AboutWindowTest::windowAndComponents()
{
    Fixture f;
    QCOMPARE(f.form2.frame()->caption(), QStringLiteral("About"));
    QCOMPARE(f.form2.windowTitle(), QStringLiteral("About"));
    QCOMPARE(f.form2.frame()->client()->size(), QSize(288, 192));
    QCOMPARE(f.form2.minimumSize(), f.form2.maximumSize());
    QVERIFY(f.form2.isHidden());
    // A dialog of the main window (no task-bar entry of its own) with our own title bar, which
    // carries no buttons at all.
    QCOMPARE(f.form2.windowType(), Qt::Dialog);
    QVERIFY(f.form2.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(f.form2.parentWidget(), &f.form1);
    QVERIFY(f.form2.frame()->titleBar()->buttons().isEmpty());
    QCOMPARE(f.form2.palette().color(QPalette::Window), QColor(157, 131, 87));

    struct Place
    {
        QWidget* widget;
        QWidget* parent;
        QRect rect;
    };
    const Place fixed[] = {
        {f.form2.sPanel1, f.form2.frame()->client(), {0, 0, 288, 192}},
        {f.form2.sButton1, f.form2.sPanel1, {184, 157, 89, 28}},
        {f.form2.sPanel2, f.form2.sPanel1, {8, 7, 273, 145}},
        {f.form2.Image1, f.form2.sPanel2, {8, 3, 79, 141}},
    };
    for (const Place& p : fixed) {
        QCOMPARE(p.widget->parentWidget(), p.parent);
        QCOMPARE(p.widget->geometry(), p.rect);
    }
    QCOMPARE(f.form2.sButton1->text(), QStringLiteral("OK"));

    // Labels keep their stored corner and size themselves to their text.
    const std::pair<QWidget*, QPoint> labels[] = {
        {f.form2.sLabelFX1, {48, 16}}, {f.form2.sLabelFX2, {160, 40}}, {f.form2.Label5, {104, 64}},
        {f.form2.Label1, {104, 80}},   {f.form2.Label10, {104, 96}},   {f.form2.Label2, {104, 111}},
    };
    for (const auto& [label, corner] : labels) {
        QCOMPARE(label->parentWidget(), f.form2.sPanel2);
        QCOMPARE(label->pos(), corner);
    }
    QCOMPARE(f.form2.sLabelFX1->text(), QStringLiteral("Guitar Sonaveld"));
    QCOMPARE(f.form2.sLabelFX2->text(), QStringLiteral("version 1.0"));
    // The skin's light text colour, stored as 12249087, not the labels' own black.
    QCOMPARE(f.form2.sLabelFX1->textColor(), fromColorRef(12249087));
    QCOMPARE(f.form2.sLabelFX2->textColor(), fromColorRef(12249087));
    QCOMPARE(f.form2.Label5->text(), QStringLiteral("Address for your remarks:"));
    QCOMPARE(f.form2.Label10->text(), QStringLiteral("Information and new versions:"));
    QCOMPARE(f.form2.Label5->font(), f.form2.font());
    QCOMPARE(f.form2.Label5->fontColor(), f.form2.palette().color(QPalette::WindowText));

    for (TextLabel* link : {f.form2.Label1, f.form2.Label2}) {
        QCOMPARE(link->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(link->font().pixelSize(), 9);
        QVERIFY(linkLookIsPlain(link));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->focusPolicy(), Qt::NoFocus);
    }
}

void AboutWindowTest::textsFitTheirPlaces()
{
    // With the stand-in faces the labels come out at about the sizes they were laid out for,
    // and the links stay inside the panel that holds them. They measure themselves when the
    // window is first shown.
    Fixture f;
    QVERIFY(f.showMain());
    bool ran = false;
    f.whileAboutIsOpen([&] { textsFitTheirPlacesIn(f.form2); }, &ran);
    QVERIFY(ran);
}

void AboutWindowTest::textsFitTheirPlacesIn(const TForm2& form2)
{
    const std::pair<QWidget*, QSize> stored[] = {
        {form2.sLabelFX1, {162, 32}},
        {form2.sLabelFX2, {62, 22}},
        {form2.Label5, {119, 13}},
        {form2.Label10, {141, 13}},
    };
    for (const auto& [label, size] : stored) {
        QVERIFY2(std::abs(label->width() - size.width()) <= 8 &&
                     std::abs(label->height() - size.height()) <= 2,
                 qPrintable(QStringLiteral("%1 is %2x%3")
                                .arg(label->objectName())
                                .arg(label->width())
                                .arg(label->height())));
    }
    const QRect inner = form2.sPanel2->contentsRect();
    for (TextLabel* link : {form2.Label1, form2.Label2}) {
        QVERIFY(inner.contains(link->geometry()));
        QVERIFY(link->height() >= 10 && link->height() <= 13);
    }
}

void AboutWindowTest::opensCentredOnTheMainWindow_data()
{
    QTest::addColumn<QPoint>("mainCorner");
    QTest::newRow("middle of the screen") << QPoint(180, 140);
    QTest::newRow("top-left corner, partly off screen") << QPoint(-200, -120);
    QTest::newRow("bottom-right corner") << QPoint(-1, -1); // placed at the screen's far corner
}

void AboutWindowTest::opensCentredOnTheMainWindow()
{
    QFETCH(QPoint, mainCorner);
    Fixture f;
    QVERIFY(f.showMain());
    if (mainCorner == QPoint(-1, -1)) {
        const QRect screen = f.form1.screen()->geometry();
        mainCorner = screen.bottomRight() - QPoint(100, 60);
    }
    f.form1.move(mainCorner);
    QTRY_COMPARE(f.form1.frameGeometry().topLeft(), mainCorner);

    QRect main, about;
    bool ran = false;
    f.whileAboutIsOpen(
        [&] {
            main = f.form1.frameGeometry();
            about = f.form2.frameGeometry();
        },
        &ran);
    QVERIFY(ran);

    // Outer sizes of both windows, halves rounded toward zero.
    QCOMPARE(main.topLeft(), mainCorner);
    QCOMPARE(about.topLeft(), main.topLeft() + QPoint((main.width() - about.width()) / 2,
                                                      (main.height() - about.height()) / 2));
    // The two windows carry the same frame, so the stored client sizes give the same answer.
    QCOMPARE(about.topLeft(), mainCorner + QPoint((445 - 288) / 2, (268 - 192) / 2));
}

void AboutWindowTest::enterAtStartOpensItWithFocusOnOk()
{
    Fixture f;
    QVERIFY(f.showMain());
    QCOMPARE(QApplication::focusWidget(), f.form1.sButton7);

    bool ran = false;
    bool opened = false;
    QTimer::singleShot(0, &f.form2, [&] {
        const CloseAnyway closer{f.form2};
        opened = QTest::qWaitForWindowActive(&f.form2);
        QCOMPARE(QApplication::activeModalWidget(), &f.form2);
        QTRY_COMPARE(QApplication::focusWidget(), f.form2.sButton1);
        ran = true;
    });
    QTest::keyClick(f.form1.windowHandle(), Qt::Key_Return);
    QVERIFY(opened);
    QVERIFY(ran);

    // Each opening starts on OK again.
    f.form2.sButton1->clearFocus();
    ran = false;
    f.whileAboutIsOpen([&] { QTRY_COMPARE(QApplication::focusWidget(), f.form2.sButton1); }, &ran);
    QVERIFY(ran);
}

void AboutWindowTest::mainWindowTakesNoInputWhileOpen()
{
    Fixture f;
    QVERIFY(f.showMain());
    // A tone already playing goes on: nothing tells the sound service to stop.
    Fixture::click(f.form1.sToolBar1->button(2));
    QCOMPARE(f.sound.calls.size(), 1);

    bool ran = false;
    f.whileAboutIsOpen(
        [&] {
            Fixture::click(f.form1.sToolBar1->button(0)); // another string
            Fixture::click(f.form1.ToolButton7);          // Mute
            Fixture::click(f.form1.sButton7);             // About again
            QTest::keyClick(f.form1.windowHandle(), Qt::Key_Space);
            QCoreApplication::processEvents();
            QVERIFY(f.form2.isVisible());
            // Modal through Qt's dialog class: the program's one modal window.
            QCOMPARE(QApplication::activeModalWidget(), &f.form2);
            QVERIFY(f.form2.isModal());
            QCOMPARE(f.sound.calls.size(), 1);
            QVERIFY(f.form1.sToolBar1->button(2)->isDown());
            QVERIFY(!f.form1.ToolButton7->isDown());
            // It still paints.
            QVERIFY(!f.form1.grab().isNull());
        },
        &ran);
    QVERIFY(ran);

    // Afterwards the main window takes input again.
    Fixture::click(f.form1.ToolButton7);
    QCOMPARE(f.sound.calls.size(), 2);
}

void AboutWindowTest::okClosesWithResultOne_data()
{
    QTest::addColumn<int>("key"); // 0: a mouse click on OK
    QTest::newRow("click") << 0;
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void AboutWindowTest::okClosesWithResultOne()
{
    QFETCH(int, key);
    Fixture f;
    QVERIFY(f.showMain());

    bool pressed = false;
    QTimer::singleShot(0, &f.form2, [&] {
        // Should the key not close it, end the loop with a result the test rejects.
        QTimer::singleShot(5000, &f.form2, [&] { f.form2.done(QDialog::Accepted + 1); });
        if (!QTest::qWaitForWindowActive(&f.form2))
            return;
        if (key == 0)
            Fixture::click(f.form2.sButton1);
        else
            QTest::keyClick(f.form2.windowHandle(), Qt::Key(key));
        pressed = true;
    });
    const int result = f.form2.exec();
    QVERIFY(pressed);
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(f.form2.isHidden());
    QTRY_COMPARE(QApplication::activeWindow(), &f.form1);
    QCOMPARE(QApplication::focusWidget(), f.form1.sButton7);
}

void AboutWindowTest::escapeAndCloseRequestsDoNothing()
{
    Fixture f;
    QVERIFY(f.showMain());
    bool ran = false;
    f.whileAboutIsOpen(
        [&] {
            QTest::keyClick(f.form2.windowHandle(), Qt::Key_Escape);
            QTest::keyClick(f.form2.windowHandle(), Qt::Key_F4, Qt::AltModifier);
            QVERIFY(!f.form2.close());
            QCoreApplication::processEvents();
            QVERIFY(f.form2.isVisible());
            QCOMPARE(f.form2.result(), 0);
        },
        &ran);
    QVERIFY(ran);
}

void AboutWindowTest::hoverMarksOnlyTheLinkUnderThePointer()
{
    Fixture f;
    QVERIFY(f.showMain());
    TextLabel* mail = f.form2.Label1;
    TextLabel* web = f.form2.Label2;
    // Leaving takes away only the underline; other style bits stay.
    QFont bold = mail->font();
    bold.setBold(true);
    mail->setFont(bold);

    bool ran = false;
    f.whileAboutIsOpen(
        [&] {
            Fixture::hover(f.form2.Label5);
            QVERIFY(linkLookIsPlain(mail) && linkLookIsPlain(web));

            Fixture::hover(mail);
            QTRY_VERIFY(linkLookIsHot(mail));
            QVERIFY(linkLookIsPlain(web));

            Fixture::hover(web);
            QTRY_VERIFY(linkLookIsHot(web));
            QVERIFY(linkLookIsPlain(mail));
            QVERIFY(mail->font().bold());

            Fixture::hover(f.form2.sButton1);
            QTRY_VERIFY(linkLookIsPlain(web));
            QVERIFY(linkLookIsPlain(mail));
            QVERIFY(f.links.links.isEmpty());
        },
        &ran);
    QVERIFY(ran);
}

void AboutWindowTest::linkClicksOpenTheirExactTargets_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("target");
    QTest::newRow("e-mail") << QStringLiteral("Label1") << QStringLiteral("sonaveld@example.com")
                            << QStringLiteral(
                                   "mailto:sonaveld@example.com?subject=Guitar Sonaveld 1.0");
    QTest::newRow("web") << QStringLiteral("Label2")
                         << QStringLiteral("https://www.example.com/sonaveld/")
                         << QStringLiteral("https://www.example.com/sonaveld/");
    QTest::newRow("caption is no link")
        << QStringLiteral("Label5") << QStringLiteral("Address for your remarks:") << QString();
}

void AboutWindowTest::linkClicksOpenTheirExactTargets()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QFETCH(QString, target);
    Fixture f;
    QVERIFY(f.showMain());
    auto* link = f.form2.findChild<TextLabel*>(label);
    QVERIFY(link);
    QCOMPARE(link->text(), shown);

    bool ran = false;
    f.whileAboutIsOpen(
        [&] {
            Fixture::click(link);
            QCoreApplication::processEvents();
            QCOMPARE(f.links.links, target.isNull() ? QStringList() : QStringList{target});
            QVERIFY(f.form2.isVisible()); // the window does not change
        },
        &ran);
    QVERIFY(ran);
}

QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"

void AboutWindowTest::builtWhenFirstOpened()
{
    // The program makes the About window only when About is first pressed: it must then open
    // as one made at start does (centred, modal, OK focused, themed) and be made only once.
    RecordingSound sound;
    RecordingVolume volume;
    RecordingLinkOpener links;
    TForm1 form1{{sound, volume}};
    std::unique_ptr<TForm2> form2;
    int made = 0;
    form1.setAboutWindowMaker([&] {
        ++made;
        form2 = std::make_unique<TForm2>(form1.sSkinManager1, links, &form1);
        Form2 = form2.get();
    });
    Form1 = &form1;
    Form2 = nullptr;
    const auto reset = qScopeGuard([] {
        Form2 = nullptr;
        Form1 = nullptr;
    });
    form1.show();
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    QCOMPARE(made, 0);

    for (int opening = 1; opening <= 2; ++opening) {
        bool ran = false;
        QTimer::singleShot(0, &form1, [&] {
            QVERIFY(Form2);
            const CloseAnyway closer{*Form2};
            QVERIFY(QTest::qWaitForWindowActive(Form2));
            QCOMPARE(QApplication::activeModalWidget(), Form2);
            QTRY_COMPARE(QApplication::focusWidget(), Form2->sButton1);
            const QRect main = form1.frameGeometry();
            const QRect about = Form2->frameGeometry();
            QCOMPARE(about.topLeft(),
                     main.topLeft() + QPoint((main.width() - about.width()) / 2,
                                             (main.height() - about.height()) / 2));
            QCOMPARE(Form2->palette().color(QPalette::Window), QColor(157, 131, 87));
            // Space on OK closes it, as on a window made at start.
            QTest::keyClick(Form2->windowHandle(), Qt::Key_Space);
            ran = true;
        });
        QTest::keyClick(form1.windowHandle(), Qt::Key_Return);
        QVERIFY2(ran, qPrintable(QStringLiteral("opening %1").arg(opening)));
        QCOMPARE(made, 1);
        QVERIFY(Form2 && Form2->isHidden());
        QTRY_VERIFY(form1.isActiveWindow());
    }
}
