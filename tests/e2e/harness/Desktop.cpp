// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Desktop.h"

#include "Tools.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include <csignal>

namespace sonaveld::harness::desktop {

// Asks xdotool for windows that are visible, belong to `pid` and carry the title, and returns the
// first id it prints; when the tool fails or prints no lines, value(0) gives an empty string.
QString findWindow(qint64 pid, const QString& title)
{
    QByteArray out;
    // Escaping the title and anchoring it at both ends makes the match whole and literal: "Tuner"
    // does not match "Tuner settings", and a dot or bracket in a title matches only itself.
    const QString exactTitle =
        QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
    if (!runTool(QStringLiteral("xdotool"),
                 // --all: xdotool joins the conditions with "or" unless told otherwise.
                 {QStringLiteral("search"), QStringLiteral("--all"),
                  QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid),
                  QStringLiteral("--name"), exactTitle},
                 &out))
        return {};
    return QString::fromLatin1(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
}

// Example: an outer size of 420×340 around a 400×300 client gives a border of (420 − 400) / 2 = 10
// and an origin of (10, 340 − 300 − 10) = (10, 30), so the title bar is 30 pixels tall. Equal
// sizes give (0, 0), and an odd width difference rounds the border down.
ClientWindow clientWindow(const QString& id, QSize clientSize)
{
    const QRect outer = geometry(id);
    if (id.isEmpty() || outer.width() < clientSize.width() || outer.height() < clientSize.height())
        return {};
    const int border = (outer.width() - clientSize.width()) / 2;
    const QPoint origin(border, outer.height() - clientSize.height() - border);
    return {id, QRect(origin, clientSize)};
}

// The tool's success is not checked; whatever it printed is split into ids, one per line, and
// chooseFromMenu counts them to see pop-ups open and close.
QStringList visibleWindows(qint64 pid)
{
    QByteArray out;
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--pid"), QString::number(pid)},
            &out);
    return QString::fromLatin1(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool movePointer(const QString& window, QPoint at)
{
    // xdotool's --sync waits for the pointer to move, which it never does when it is there
    // already.
    QByteArray out;
    const QRect place = geometry(window);
    if (place.isValid() &&
        runTool(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")}, &out)) {
        // The target is on the screen, because getmouselocation reports screen coordinates; the
        // format string ends in a space so that, for example, "x:10 y:2 " cannot match a pointer
        // at y:20.
        const QPoint target = place.topLeft() + at;
        if (out.startsWith(QStringLiteral("x:%1 y:%2 ").arg(target.x()).arg(target.y()).toLatin1()))
            return true;
    }
    // Here `at` is given relative to the window, and --window makes xdotool add the window's
    // position itself.
    return runTool(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                    QStringLiteral("--window"), window, QString::number(at.x()),
                    QString::number(at.y())});
}

// The button is clicked only once the pointer has reached the spot, so a failed move never clicks
// elsewhere.
bool click(const QString& window, QPoint at)
{
    return movePointer(window, at) &&
           runTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
}

bool click(const ClientWindow& window, QPoint at)
{
    return click(window.id, window.toWindow(at));
}

bool movePointer(const ClientWindow& window, QPoint at)
{
    return movePointer(window.id, window.toWindow(at));
}

QImage grab(const ClientWindow& window)
{
    const QImage whole = grab(window.id);
    return whole.isNull() ? whole : whole.copy(window.client);
}

// ImageMagick's import writes the window as PNG to standard output ("png:-"); a failed tool or
// undecodable data gives a null image.
QImage grab(const QString& window)
{
    QByteArray png;
    if (!runTool(QStringLiteral("import"),
                 {QStringLiteral("-window"), window, QStringLiteral("png:-")}, &png))
        return {};
    return QImage::fromData(png, "PNG");
}

QRect geometry(const QString& window)
{
    QByteArray out;
    const QStringList which = window == QLatin1String("root")
                                  ? QStringList{QStringLiteral("-root")}
                                  : QStringList{QStringLiteral("-id"), window};
    if (!runTool(QStringLiteral("xwininfo"), which, &out))
        return {};
    const QString text = QString::fromLatin1(out);
    // Each field's pattern captures a signed integer after "name:". Once a field is missing, `ok`
    // turns false and stays false for the fields after it.
    const auto field = [&text](const char* name, bool* ok) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        const QRegularExpressionMatch match = line.match(text);
        *ok = *ok && match.hasMatch();
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    };
    bool ok = true;
    // A missing field yields a null rectangle, not a partial one.
    const QRect rect(field("Absolute upper-left X", &ok), field("Absolute upper-left Y", &ok),
                     field("Width", &ok), field("Height", &ok));
    return ok ? rect : QRect();
}

bool drag(const QString& window, QPoint from, QPoint by, int steps, qint64 heldProcess)
{
    const QStringList press{QStringLiteral("mousedown"), QStringLiteral("1")};
    if (!movePointer(window, from) ||
        (heldProcess == 0 && !runTool(QStringLiteral("xdotool"), press)))
        return false;
    bool ok = true;
    QPoint done;
    for (int i = 1; i <= steps && ok; ++i) {
        // Each step is the difference between rounded running targets, so the steps add up to
        // exactly `by`. For example, by (100, 0) in 6 steps gives targets 17, 33, 50, 67, 83 and
        // 100, and therefore steps of 17, 16, 17, 17, 16 and 17.
        const QPoint next = by * i / steps;
        const QPoint step = next - done;
        done = next;
        const QRect before = geometry(window);
        const QStringList move{QStringLiteral("mousemove_relative"), QStringLiteral("--sync"),
                               QStringLiteral("--"), QString::number(step.x()),
                               QString::number(step.y())};
        // With a held process, the mousedown was left out above. Here it is sent together with the
        // first move in a single xdotool call, while the process is stopped.
        if (i == 1 && heldProcess != 0) {
            // The press and the first step while the program cannot take either.
            if (::kill(pid_t(heldProcess), SIGSTOP) != 0)
                return false;
            ok = runTool(QStringLiteral("xdotool"), press + move);
            ::kill(pid_t(heldProcess), SIGCONT);
        } else {
            ok = runTool(QStringLiteral("xdotool"), move);
        }
        // The window follows the pointer; the next step waits for it (bounded).
        const QDeadlineTimer deadline(2000);
        // The wait is polled every 10 ms for up to 2 s per step; a window that never moves just
        // runs the deadline out and does not fail the drag.
        while (ok && geometry(window) == before && !deadline.hasExpired())
            QThread::msleep(10);
    }
    // The button is always released, even after a failed step, and the result needs both the
    // release and every step to succeed.
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")}) &&
           ok;
}

bool doubleClick(const QString& window, QPoint at)
{
    return movePointer(window, at) &&
           runTool(QStringLiteral("xdotool"),
                   {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                    QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

bool rightClick(const QString& window, QPoint at)
{
    return movePointer(window, at) &&
           runTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("3")});
}

// The keys are typed in the order given, 50 ms apart, so that a menu can open before the next key
// arrives.
bool key(const QStringList& keys)
{
    return runTool(
        QStringLiteral("xdotool"),
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} + keys);
}

QString property(const QString& window, const QString& name)
{
    QByteArray out;
    if (!runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, name}, &out))
        return {};
    return QString::fromUtf8(out).trimmed();
}

QSize screenSize()
{
    return geometry(QStringLiteral("root")).size();
}

bool isViewable(const QString& window)
{
    QByteArray out;
    return runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}, &out) &&
           out.contains("Map State: IsViewable");
}

// Success of xdpyinfo, which must connect to DISPLAY to report, stands for the server answering.
bool serverAnswers()
{
    return runTool(QStringLiteral("xdpyinfo"), {});
}

} // namespace sonaveld::harness::desktop
