// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Desktop.h"

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>

namespace sonaveld::harness {

/// The real `sonaveld` executable running on the X server of DISPLAY, as a user starts it (or
/// another program with a window, such as a benchmark's yardstick). Killed when this object goes.
class TunerProcess
{
public:
    /// The client areas of the main window and of the About window.
    static constexpr QSize kClientSize{445, 268};
    static constexpr QSize kAboutClientSize{288, 192};

    /// In the main window's client coordinates: string button `n` (1..6, three rows of two on
    /// the string tool bar) and the Mute button.
    static QRect stringButtonRect(int n);
    static QRect muteButtonRect();
    /// Where a user clicks them: their middle.
    static QPoint stringButton(int n);
    static QPoint muteButton();
    /// The middle of the thumb of volume bar `bar` (1: upper, 2: lower) at `position` (0..655).
    static QPoint volumeThumb(int bar, int position);
    /// A spot that reacts to nothing (the guitar picture).
    static QPoint restingPlace();
    /// The About button of the main window, and OK in the About window's client coordinates.
    static QPoint aboutButton();
    static QPoint aboutOkButton();
    static constexpr const char* kAboutTitle = "About";

    /// `pulseServer` as in PULSE_SERVER; empty keeps the environment's. `title` is the main
    /// window's title to the window system; empty: the tuner's, the task bar's text made from
    /// the executable's name.
    TunerProcess(const QString& executable, const QByteArray& pulseServer = {},
                 const QString& title = {});
    ~TunerProcess();

    TunerProcess(const TunerProcess&) = delete;
    TunerProcess& operator=(const TunerProcess&) = delete;

    /// The locale of the next start() (LANG and LC_ALL; the user's LANGUAGE is dropped): C.UTF-8
    /// unless set, so that the texts are the same on any developer's desktop.
    void setLocale(const QString& locale) { m_locale = locale; }
    /// Command-line arguments for the next start() (the yardstick windows take some).
    void setArguments(const QStringList& arguments) { m_arguments = arguments; }
    bool start();
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    qint64 pid() const { return m_process.processId(); }
    /// Waits (bounded) for the process to end; true once it has.
    bool waitForEnd(int timeoutMs);

    /// Waits (bounded) for the main window to be mapped; empty when it did not come.
    desktop::ClientWindow waitForWindow(int timeoutMs = 20000);
    /// The About window while it is shown, else empty.
    desktop::ClientWindow aboutWindow() const;

    /// "running", or how the process ended: for failure messages.
    QString state() const;

private:
    QString m_executable;
    QByteArray m_pulseServer;
    QString m_title;
    QStringList m_arguments;
    QString m_locale = QStringLiteral("C.UTF-8");
    QProcess m_process;
};

} // namespace sonaveld::harness
