// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinProvider.h"

#include <QMenu>

namespace sonaveld {

class WindowDecoration;

/// A window's menu, opened from its title bar, with the entries its border icons give: with the
/// system menu Restore (greyed), Move, Size (greyed), Minimise (greyed without Minimize), a
/// separator and Close with its shortcut text; without it only Move and Size (greyed). The
/// windows are never minimised while the menu can open, nor ever maximised or resized.
///
/// Drawn by the window's decoration: the menu's background, and each entry's text with its
/// shortcut text at the right (the part of an action's text after a tab), a tick before a
/// checked entry and an arrow after one that opens a menu of its own. The highlighted entry
/// lights up; greyed entries never do.
class WindowMenu : public QMenu
{
    Q_OBJECT
public:
    /// `decoration` must outlive the menu.
    WindowMenu(QWidget* window, const WindowDecoration* decoration,
               SkinProvider::BorderIcons icons);

signals:
    void moveChosen();
    void minimizeChosen();
    void closeChosen();

protected:
    /// A menu in the same look with no entries of its own (a menu over the client area).
    WindowMenu(QWidget* window, const WindowDecoration* decoration);

    void paintEvent(QPaintEvent* event) override;

private:
    const WindowDecoration* m_decoration;
};

} // namespace sonaveld
