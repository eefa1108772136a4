// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QEventLoop;

namespace sonaveld {

/// A top-level window of fixed client size, with the behaviour both windows share:
/// centring on the desktop when first shown, and modal showing with a result.
class Form : public QWidget
{
    Q_OBJECT
public:
    /// Modal results.
    static constexpr int mrNone = 0;
    static constexpr int mrOk = 1;

    explicit Form(QWidget* parent = nullptr);

    /// Fixed client size; the window cannot be resized or maximised.
    void setClientSize(int width, int height);

    /// Centre the window on the whole desktop (all monitors) the first time it is shown.
    void setCentreOnDesktopWhenShown(bool centre) { m_centreOnFirstShow = centre; }

    /// Shows the window modally: every other window of the program takes no input until it
    /// closes. Returns the modal result that closed it.
    int showModal();

    /// Closes a modally shown window with `result` (hides it; it is not destroyed).
    void setModalResult(int result);
    int modalResult() const { return m_modalResult; }

    /// Outer (frame) geometry, as the window system reports it.
    QRect outerGeometry() const { return frameGeometry(); }

signals:
    /// Once, right after the window's first frame has been drawn and handed to the window
    /// system: the place for work that frame does not need, so the window appears sooner.
    void firstFrameDrawn();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void centreOnDesktop();

    bool m_centreOnFirstShow = false;
    bool m_shownOnce = false;
    bool m_drawnOnce = false;
    int m_modalResult = mrNone;
    QEventLoop* m_modalLoop = nullptr;
};

} // namespace sonaveld
