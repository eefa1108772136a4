// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's own frame on the X server of DISPLAY, in-process: how long the GUI thread
// takes from an activation change to the repainted frame and title bar, the longest the GUI
// thread is kept busy by one event of the window while it is dragged across the screen by the
// pointer (xdotool), and how many element pictures are rendered anew meanwhile (none should be
// while the window's size holds). Once without a window manager, then under openbox.
//
// Run under scripts/with-test-services.sh. Usage: bench_window_frame [activation rounds]

#include "BenchLoop.h"
#include "BenchStats.h"
#include "FontStandIns.h"
#include "PulseConnection.h"
#include "PulseDeviceVolume.h"
#include "PulseOutputSink.h"
#include "PulseSoundService.h"
#include "SkinPainter.h"
#include "TitleBar.h"
#include "Unit1.h"
#include "WindowManager.h"
#include "WindowManagerProcess.h"

#include <QApplication>
#include <QProcess>
#include <QWindow>

#include <cstdio>
#include <vector>

using namespace sonaveld;
using bench::Clock;

namespace {

/// Times every event delivered to one window (input, expose, paint and flush all start there
/// or at its widget).
class TimingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    /// The window and its top-level widget (repaints are asked of the widget).
    QWindow* watched = nullptr;
    QWidget* watchedWidget = nullptr;
    /// How long each event took, and when the last one ended.
    std::vector<double> durations;
    Clock::time_point lastEnd;
    /// When the watched window's last UpdateRequest (paint and flush) ended.
    Clock::time_point lastPaintEnd;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if ((receiver != watched && receiver != watchedWidget) || m_depth > 0)
            return QApplication::notify(receiver, event);
        ++m_depth;
        const auto start = Clock::now();
        const bool result = QApplication::notify(receiver, event);
        lastEnd = Clock::now();
        --m_depth;
        durations.push_back(bench::msBetween(start, lastEnd));
        if (event->type() == QEvent::UpdateRequest)
            lastPaintEnd = lastEnd;
        return result;
    }

private:
    int m_depth = 0;
};

/// When the window last learnt that its activation changed.
class ActivationWatch : public QObject
{
public:
    Clock::time_point changed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ActivationChange)
            changed = Clock::now();
        return QObject::eventFilter(watched, event);
    }
};

TimingApplication* timing()
{
    return static_cast<TimingApplication*>(QCoreApplication::instance());
}

bool runXdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForStarted(5000))
        return false;
    // The tuner's window is in this process: its events must go on while the tool runs.
    bench::spinUntil([&] { return tool.state() == QProcess::NotRunning; }, 60000, 0);
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

void report(const char* what, const std::vector<double>& values)
{
    std::printf("  %-44s median %6.2f ms  max %6.2f ms  (%zu)\n", what, bench::median(values),
                bench::maximum(values), values.size());
}

int measure(const char* setting, int rounds, bool managed)
{
    std::printf("%s\n", setting);
    PulseConnection pulse;
    PulseOutputSink output;
    PulseSoundService sound(pulse, output);
    PulseDeviceVolume volume(pulse, output);
    TForm1 form({sound, volume});
    Form1 = &form;
    form.show();
    QWidget other;
    other.setWindowTitle(QStringLiteral("other window"));
    other.setGeometry(0, 0, 200, 100);
    other.show();
    TimingApplication* app = timing();
    app->watched = form.windowHandle();
    app->watchedWidget = &form;
    auto activate = [managed](QWidget& w) {
        // A window manager activates on a pager's request, as it does on a click (it keeps a
        // program from taking the focus by itself).
        // A window manager that has just started may not manage the window yet: ask again.
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (managed)
                runXdotool({QStringLiteral("windowactivate"), QString::number(w.winId())});
            else
                w.activateWindow();
            if (bench::spinUntil([&] { return w.isActiveWindow(); }, 1000, 0))
                return true;
        }
        return false;
    };
    if (!activate(form)) {
        std::fprintf(stderr, "the main window was not activated\n");
        return 1;
    }
    bench::idle(300, 0);

    // Activation: from the change reaching the window to the end of the repaint it asked for.
    ActivationWatch watch;
    form.installEventFilter(&watch);
    std::vector<double> repaint;
    std::vector<double> events;
    int renderedAfterFirst = -1;
    for (int i = 0; i < rounds; ++i) {
        for (QWidget* target : {static_cast<QWidget*>(&other), static_cast<QWidget*>(&form)}) {
            app->durations.clear();
            const auto changedBefore = watch.changed;
            if (!activate(*target) || !bench::spinUntil(
                                          [&] {
                                              return watch.changed != changedBefore &&
                                                     app->lastPaintEnd > watch.changed;
                                          },
                                          2000, 0)) {
                std::fprintf(stderr, "no repaint after an activation change\n");
                return 1;
            }
            repaint.push_back(bench::msBetween(watch.changed, app->lastPaintEnd));
            events.insert(events.end(), app->durations.begin(), app->durations.end());
        }
        if (i == 0)
            renderedAfterFirst = renderedElementCount();
    }
    report("activation change to repainted frame", repaint);
    report("one event of the window, while switching", events);
    std::printf("  element pictures rendered after the first round: %d\n",
                renderedElementCount() - renderedAfterFirst);

    // A drag of the title bar across the screen, 40 pointer steps of (15, 10).
    const QString id = QString::number(form.winId());
    // Qt learns a window manager's placement of a new window late: ask the X server.
    auto place = [&form] {
        return windowmanager::screenPosition(form.windowHandle()).value_or(form.pos());
    };
    const QPoint start = place();
    const int rendered = renderedElementCount();
    app->durations.clear();
    QStringList drag{
        QStringLiteral("mousemove"), QStringLiteral("--window"), id,
        QStringLiteral("150"),       QStringLiteral("12"),       QStringLiteral("mousedown"),
        QStringLiteral("1")};
    for (int step = 0; step < 40; ++step)
        drag << QStringLiteral("mousemove_relative") << QStringLiteral("--sync")
             << QStringLiteral("--") << QStringLiteral("15") << QStringLiteral("10");
    drag << QStringLiteral("mouseup") << QStringLiteral("1");
    if (!runXdotool({QStringLiteral("mousemove"), QStringLiteral("640"), QStringLiteral("900")}) ||
        !runXdotool(drag)) {
        std::fprintf(stderr, "xdotool failed\n");
        return 1;
    }
    bench::idle(300, 0);
    const QPoint moved = place() - start;
    report("one event of the window, while dragged", app->durations);
    std::printf("  moved by (%d, %d); element pictures rendered: %d\n", moved.x(), moved.y(),
                renderedElementCount() - rendered);
    app->watched = nullptr;
    app->watchedWidget = nullptr;
    Form1 = nullptr;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    TimingApplication app(argc, argv);
    installFontStandIns();
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 30;
    if (windowmanager::mayMoveWindows() && qgetenv("QT_QPA_PLATFORM") != "offscreen") {
        // A manager that runs already: measure under it only.
        return measure("under the running window manager", rounds, true);
    }
    if (const int failed = measure("without a window manager", rounds, false))
        return failed;
    harness::WindowManagerProcess openbox;
    if (!openbox.start()) {
        std::fprintf(stderr, "openbox did not start\n");
        return 1;
    }
    return measure("under openbox", rounds, true);
}
