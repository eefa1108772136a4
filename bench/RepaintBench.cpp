// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Painting the themed windows, in-process on the X server of DISPLAY: applying the theme (the
// skin manager reading and preparing it), a full repaint of the main window and of the About
// window (painted and flushed to the server), and the frame interval of the About button's fade
// when the pointer enters it.
//
// Usage: bench_repaint [repaints of each window]

#include "BenchStats.h"
#include "EmbeddedPictures.h"
#include "PreparedSkin.h"
#include "ProgramTheme.h"
#include "RecordingServices.h"
#include "ResourceCatalog.h"
#include "SkinManager.h"
#include "ThemedButton.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QEventLoop>
#include <QPixmapCache>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace sonaveld;

namespace {

double msSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void report(const char* what, const std::vector<double>& ms)
{
    std::printf("%-44s median %7.3f ms  min %7.3f  max %7.3f  (%zu)\n", what, bench::median(ms),
                bench::minimum(ms), bench::maximum(ms), ms.size());
}

// Times of the paint events a widget receives.
class PaintClock : public QObject
{
public:
    explicit PaintClock(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<double> stamps;
    QElapsedTimer timer;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            stamps.push_back(msSince(timer));
        return false;
    }
};

std::vector<double> repaintTimes(QWidget& window, int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        window.repaint();
        QApplication::sync();
        ms.push_back(msSince(timer));
    }
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;

    // The stored theme as the program has it (records built by compiled tables), and read from
    // its text as before; the first run of each is the one start-up pays.
    std::vector<double> apply;
    std::vector<double> applyText;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer timer;
        timer.start();
        const SkinManager fromTables(nullptr, programTheme());
        apply.push_back(msSince(timer));
        timer.start();
        const SkinManager fromText(
            nullptr, {.data = ResourceCatalog::find(u"THEME", u"RETRO.THEME"),
                      .picture = [](QStringView name) { return imaging::embeddedPicture(name); }});
        applyText.push_back(msSince(timer));
    }
    std::printf("first run: from tables %.2f ms, from text %.2f ms\n", apply.front(),
                applyText.front());
    report("applying the theme (from its tables)", apply);
    report("applying the theme (read from its text)", applyText);

    testing::RecordingSound sound;
    testing::RecordingVolume volume(0x80008000u);
    testing::RecordingLinkOpener links;
    TForm1 form1({sound, volume});
    Form1 = &form1;
    TForm2 form2(form1.sSkinManager1, links, &form1);
    Form2 = &form2;

    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1))
        return 1;
    QPixmapCache::clear();
    QElapsedTimer first;
    first.start();
    form1.repaint();
    QApplication::sync();
    std::printf("%-44s %7.3f ms\n", "main window, first paint (nothing cached)", msSince(first));
    report("main window, full repaint", repaintTimes(form1, runs));

    form2.move(form1.pos() + QPoint(80, 40));
    form2.show();
    if (!QTest::qWaitForWindowExposed(&form2))
        return 1;
    report("About window, full repaint", repaintTimes(form2, runs));
    form2.hide();

    // The About button's fade as the pointer enters and leaves it: the times between its paints.
    ThemedButton* button = form1.sButton7;
    form1.setFocus(); // the button hot only by the pointer
    PaintClock clock(button);
    std::vector<double> stepStamps;
    QObject::connect(&button->fade(), &StateFade::changed, &button->fade(),
                     [&] { stepStamps.push_back(msSince(clock.timer)); });
    std::vector<double> stepIntervals;
    std::vector<double> intervals;
    int longFades = 0;
    for (int i = 0; i < 40; ++i) {
        const bool entering = i % 2 == 0;
        button->setAttribute(Qt::WA_UnderMouse, entering);
        clock.stamps.clear();
        stepStamps.clear();
        clock.timer.start();
        if (entering) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(button, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button, &leave);
        }
        // A real event loop: QTest's waits sleep between turns and would slow the fade down.
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
        if (button->fade().isRunning())
            std::fprintf(stderr, "a fade did not end within 100 ms\n");
        for (size_t k = 1; k < stepStamps.size(); ++k)
            stepIntervals.push_back(stepStamps[k] - stepStamps[k - 1]);
        for (size_t k = 1; k < clock.stamps.size(); ++k)
            intervals.push_back(clock.stamps[k] - clock.stamps[k - 1]);
        longFades += int(clock.stamps.size()) > 6;
    }
    report("fade: time between the fade's steps", stepIntervals);
    report("fade: time between the button's frames", intervals);
    const FadeSettings fade = form1.sSkinManager1->prepared().look(u"BUTTON_BIG")->fade;
    std::printf(
        "fade: %d steps every %d ms; fades that took more frames than steps + 1: %d of 40\n",
        fade.iterations, fade.intervalIn, longFades);
    Form2 = nullptr;
    Form1 = nullptr;
    return 0;
}
