// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Desktop.h"

#include "Tools.h"

#include <QRegularExpression>

namespace sonaveld::harness::desktop {

QString findWindow(qint64 pid, const QString& title)
{
    QByteArray out;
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

ClientWindow clientWindow(const QString& id, QSize clientSize)
{
    const QRect outer = geometry(id);
    if (id.isEmpty() || outer.width() < clientSize.width() || outer.height() < clientSize.height())
        return {};
    const int border = (outer.width() - clientSize.width()) / 2;
    const QPoint origin(border, outer.height() - clientSize.height() - border);
    return {id, QRect(origin, clientSize)};
}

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
    return runTool(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                    QStringLiteral("--window"), window, QString::number(at.x()),
                    QString::number(at.y())});
}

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
    if (!runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}, &out))
        return {};
    const QString text = QString::fromLatin1(out);
    const auto field = [&text](const char* name, bool* ok) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        const QRegularExpressionMatch match = line.match(text);
        *ok = *ok && match.hasMatch();
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    };
    bool ok = true;
    const QRect rect(field("Absolute upper-left X", &ok), field("Absolute upper-left Y", &ok),
                     field("Width", &ok), field("Height", &ok));
    return ok ? rect : QRect();
}

bool isViewable(const QString& window)
{
    QByteArray out;
    return runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}, &out) &&
           out.contains("Map State: IsViewable");
}

bool serverAnswers()
{
    return runTool(QStringLiteral("xdpyinfo"), {});
}

} // namespace sonaveld::harness::desktop
