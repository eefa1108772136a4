// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowManagerProcess.h"

#include "Tools.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

namespace sonaveld::harness {

namespace {

/// The window named by `window`'s _NET_SUPPORTING_WM_CHECK, or empty.
QString checkWindow(const QStringList& window)
{
    QByteArray out;
    if (!runTool(QStringLiteral("xprop"),
                 window + QStringList{QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, &out))
        return {};
    // xprop prints the id after "window id # ". The first such hex id is returned, and no match
    // means empty.
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)"))
            .match(QString::fromLatin1(out));
    return id.hasMatch() ? id.captured(1) : QString();
}

} // namespace

WindowManagerProcess::~WindowManagerProcess()
{
    stop();
}

bool WindowManagerProcess::running()
{
    const QString check = checkWindow({QStringLiteral("-root")});
    // The second xprop asks the named window itself. A manager counts as running only when that
    // window points back at its own id.
    return !check.isEmpty() && checkWindow({QStringLiteral("-id"), check}) == check;
}

bool WindowManagerProcess::start()
{
    if (running())
        return false; // another one manages the screen
    // openbox's merged output is discarded rather than kept in a pipe.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // Only the launch itself gets 5 seconds, and a program that cannot be found fails here.
    if (!m_process.waitForStarted(5000))
        return false;
    const QDeadlineTimer deadline(10000);
    // Checks every 20 ms until the manager answers, the 10-second deadline passes or openbox
    // exits.
    while (m_process.state() == QProcess::Running && !deadline.hasExpired()) {
        if (running())
            return true;
        QThread::msleep(20);
    }
    return false;
}

void WindowManagerProcess::stop()
{
    stopProcess(m_process);
}

} // namespace sonaveld::harness
