// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinProvider.h"
#include "WindowDecoration.h"

#include <QObject>
#include <QPointer>

class QAction;
class QRegion;
class QWidget;

namespace sonaveld {

class TitleBar;
class WindowMenu;
class WindowMover;

/// The frame and title bar a top-level window draws itself, composed onto the window: the
/// window is frameless to the window system, and its outer size is a client area of fixed size
/// plus the frame's four edges and the title bar (from the skin of its SkinProvider, plainly
/// without one), so it is known before the window is shown, with or without a window manager.
/// Components go into client(), whose coordinates are the client area's.
///
/// The frame paints the edges (each edge's picture is cached by state and length, never the
/// whole window), repaints edges and title bar when the window's activation changes, lays the
/// title bar out when the caption font changes, wires the title bar's buttons, the window menu
/// and Alt+F4 (with the system menu only), and rebuilds what it draws with when the skin
/// manager changes the skin.
///
/// A window without a parent is titled with the program's name for the task bar; a window with
/// a parent (the window it belongs to) is titled with its caption.
class WindowFrame : public QObject
{
    Q_OBJECT
public:
    /// Puts the frame on `window`, a top-level widget that owns it.
    explicit WindowFrame(QWidget* window);
    ~WindowFrame() override;

    /// The frame of `window`, if it has one.
    static WindowFrame* of(const QWidget* window);

    QWidget* window() const { return m_window; }
    /// The client area: the parent of the window's components.
    QWidget* client() const { return m_client; }

    /// Fixed client size; the window cannot be resized or maximised.
    void setClientSize(int width, int height);

    /// The caption the title bar shows.
    QString caption() const;
    void setCaption(const QString& caption);

    /// Draws the frame, title bar and menu from `provider`'s skin with its border icons.
    void setSkinProvider(SkinProvider* provider);
    SkinProvider::BorderIcons borderIcons() const;

    const WindowDecoration& decoration() const { return m_decoration; }
    TitleBar* titleBar() const { return m_titleBar; }
    WindowMover* mover() const { return m_mover; }

    /// The window menu a right click on the title bar opens; made when first asked for.
    WindowMenu* windowMenu();
    /// Opens the window menu with its top-left corner at `globalPos`.
    void showWindowMenu(QPoint globalPos);

signals:
    /// Once, right after the window's first frame has been drawn and handed to the window
    /// system: the place for work that frame does not need, so the window appears sooner.
    void firstFrameDrawn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void skinChanged();
    void layout();
    /// Where the frame shows: the window less its title bar and client area.
    QRegion edgesRegion() const;
    void paintEdges(const QRegion& region);

    QWidget* m_window;
    QWidget* m_client;
    WindowMover* m_mover;
    TitleBar* m_titleBar;
    QPointer<SkinProvider> m_provider;
    QPointer<SkinManager> m_manager;
    WindowDecoration m_decoration{nullptr};
    WindowMenu* m_menu = nullptr;
    QAction* m_closeShortcut;
    bool m_sized = false;
    bool m_drawnOnce = false;
};

} // namespace sonaveld
