// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TunerProcess.h"

#include "Desktop.h"
#include "ProgramTitle.h"
#include "Tools.h"

#include <QDeadlineTimer>
#include <QThread>

namespace sonaveld::harness {

namespace {

// The middle of `r` rounded down; QRect::center() lies one pixel further up and left.
QPoint middle(const QRect& r)
{
    return r.topLeft() + QPoint(r.width() / 2, r.height() / 2);
}

} // namespace

QRect TunerProcess::stringButtonRect(int n)
{
    // sToolBar1 at (167, 3); buttons 64 x 60 from y = 2, in rows of two.
    const int column = (n - 1) % 2;
    const int row = (n - 1) / 2;
    return {167 + column * 64, 3 + 2 + row * 60, 64, 60};
}

QRect TunerProcess::muteButtonRect()
{
    // sToolBar2 at (167, 195); one button 130 x 60 from y = 2.
    return {167, 195 + 2, 130, 60};
}

QPoint TunerProcess::stringButton(int n)
{
    return middle(stringButtonRect(n));
}

QPoint TunerProcess::muteButton()
{
    return middle(muteButtonRect());
}

QPoint TunerProcess::volumeThumb(int bar, int position)
{
    // The bars lie at (8, 23) and (8, 63) in sGroupBox1 at (312, 8); the thumb (11 x 23, from
    // y = 2) travels 78 pixels from x = 8.
    const int top = 8 + (bar == 1 ? 23 : 63);
    return {312 + 8 + 8 + position * 78 / 655 + 5, top + 2 + 11};
}

QPoint TunerProcess::restingPlace()
{
    return {80, 130};
}

desktop::ClientWindow TunerProcess::aboutWindow() const
{
    return desktop::clientWindow(desktop::findWindow(pid(), QString::fromLatin1(kAboutTitle)),
                                 kAboutClientSize);
}

QPoint TunerProcess::aboutButton()
{
    // sButton7: 120 x 33 at (312, 220).
    return {312 + 60, 220 + 16};
}

QPoint TunerProcess::aboutOkButton()
{
    // sButton1: 89 x 28 at (184, 157).
    return {184 + 44, 157 + 14};
}

TunerProcess::TunerProcess(const QString& executable, const QByteArray& pulseServer,
                           const QString& title)
    : m_executable(executable), m_pulseServer(pulseServer),
      m_title(title.isEmpty() ? programTitle(executable) : title)
{
}

TunerProcess::~TunerProcess()
{
    stopProcess(m_process);
}

bool TunerProcess::start()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test runner may ask for the offscreen platform; a user's start uses the X server.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANG"), m_locale);
    env.insert(QStringLiteral("LC_ALL"), m_locale);
    if (!m_pulseServer.isEmpty())
        env.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(m_pulseServer));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(m_executable, m_arguments);
    return m_process.waitForStarted(5000);
}

bool TunerProcess::waitForEnd(int timeoutMs)
{
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

QString TunerProcess::state() const
{
    if (m_process.state() != QProcess::NotRunning)
        return QStringLiteral("running");
    if (m_process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("crashed");
    return QStringLiteral("exited with code %1").arg(m_process.exitCode());
}

desktop::ClientWindow TunerProcess::waitForWindow(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (isRunning()) {
        const QString window = desktop::findWindow(pid(), m_title);
        if (!window.isEmpty())
            return desktop::clientWindow(window, kClientSize);
        if (deadline.hasExpired())
            break;
        QThread::msleep(20);
    }
    return {};
}

} // namespace sonaveld::harness
