// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinProvider.h"
#include "WindowDecoration.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QAction;
class QEventLoop;

namespace sonaveld {

class KeyboardMove;
class TitleBar;
class WindowMenu;

/// A top-level window of fixed client size that draws its own frame and title bar, with the
/// behaviour both windows share: centring on the desktop when first shown, and modal showing
/// with a result.
///
/// The window is frameless to the window system: its outer size is the client area plus the
/// frame and title bar drawn here (from the skin of its SkinProvider, plainly without one), so
/// it is known before the window is shown, with or without a window manager. Components go into
/// client(), whose coordinates are the client area's.
///
/// A window without a parent gets a task-bar entry, titled with the program's name; a window
/// with a parent (the window it belongs to) stays above that one and out of the task bar.
class Form : public QWidget
{
    Q_OBJECT
public:
    /// Modal results.
    static constexpr int mrNone = 0;
    static constexpr int mrOk = 1;

    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    /// The client area: the parent of the window's components.
    QWidget* client() const { return m_client; }

    /// Fixed client size; the window cannot be resized or maximised.
    void setClientSize(int width, int height);
    QSize clientSize() const { return m_client->size(); }

    /// The caption the title bar shows. A window with a task-bar entry keeps the program's name
    /// as its title to the window system; one without takes the caption.
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    /// Centre the window on the whole desktop (all monitors) the first time it is shown.
    void setCentreOnDesktopWhenShown(bool centre) { m_centreOnFirstShow = centre; }

    /// Shows the window modally: every other window of the program takes no input until it
    /// closes. Returns the modal result that closed it.
    int showModal();

    /// Closes a modally shown window with `result` (hides it; it is not destroyed).
    void setModalResult(int result);
    int modalResult() const { return m_modalResult; }

    /// Outer geometry: the client area with the frame and title bar, where the window lies now.
    QRect outerGeometry() const;

    /// Draws this window's frame, title bar and menu from `provider`'s skin with its border
    /// icons (the provider calls this when it is made for the window).
    void setSkinProvider(SkinProvider* provider);
    SkinProvider::BorderIcons borderIcons() const;
    const WindowDecoration& decoration() const { return m_decoration; }
    TitleBar* titleBar() const { return m_titleBar; }

    /// The window menu a right click on the title bar opens; made when first asked for.
    WindowMenu* windowMenu();
    /// Opens the window menu with its top-left corner at `globalPos`.
    void showWindowMenu(QPoint globalPos);

    /// Minimises the whole program: its main window, and with it the windows that belong to it.
    void minimizeProgram();
    /// Starts moving the window with the keyboard: through the window manager where one offers
    /// it, else by itself (arrows move, Enter or a click ends, Escape goes back).
    void startKeyboardMove();

signals:
    /// Once, right after the window's first frame has been drawn and handed to the window
    /// system: the place for work that frame does not need, so the window appears sooner.
    void firstFrameDrawn();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void centreOnDesktop();
    void skinChanged();
    void layoutFrame();
    /// Where the frame shows: the window less its title bar and client area.
    QRegion frameRegion() const;
    const QPixmap& heldFramePicture();

    QWidget* m_client;
    TitleBar* m_titleBar;
    QPointer<SkinProvider> m_provider;
    WindowDecoration m_decoration{nullptr};
    WindowMenu* m_menu = nullptr;
    KeyboardMove* m_keyboardMove = nullptr;
    QAction* m_closeShortcut;
    QString m_caption;
    // The painted frame, held while the window's size and activation are unchanged.
    ElementRequest m_heldFrameRequest;
    QPixmap m_heldFrame;

    bool m_sized = false;
    bool m_centreOnFirstShow = false;
    bool m_shownOnce = false;
    bool m_drawnOnce = false;
    int m_modalResult = mrNone;
    QEventLoop* m_modalLoop = nullptr;
};

} // namespace sonaveld
