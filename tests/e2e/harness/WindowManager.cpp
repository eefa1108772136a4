// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowManager.h"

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
    if (!runTool(QStringLiteral("xprop"), window + QStringList{QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                 &out))
        return {};
    // Only the first hex id in xprop's output is taken. Any other output, such as that of an unset
    // property, yields empty.
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)")).match(QString::fromLatin1(out));
    return id.hasMatch() ? id.captured(1) : QString();
}

} // namespace

WindowManager::~WindowManager()
{
    stop();
}

bool WindowManager::running()
{
    const QString check = checkWindow({QStringLiteral("-root")});
    // A live manager's check window names itself. Requiring that echo tells a live manager from a
    // stale property left on the root window.
    return !check.isEmpty() && checkWindow({QStringLiteral("-id"), check}) == check;
}

bool WindowManager::start()
{
    if (running())
        return false; // another one manages the screen
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Merged output goes to the null device, so nothing piles up in a pipe that nobody reads.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_process.waitForStarted(5000))
        return false;
    const QDeadlineTimer deadline(10000);
    // Polls every 20 ms for up to 10 seconds, and gives up early if openbox exits.
    while (m_process.state() == QProcess::Running && !deadline.hasExpired()) {
        if (running())
            return true;
        QThread::msleep(20);
    }
    return false;
}

void WindowManager::stop()
{
    // Returning at once makes the destructor harmless after a failed start or when start was never
    // called.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // terminate asks openbox to exit. kill follows only if openbox has not exited within 5
    // seconds.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

} // namespace sonaveld::harness
