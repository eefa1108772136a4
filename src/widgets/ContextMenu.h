// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowMenu.h"

namespace sonaveld {

class WindowFrame;

/// A menu opened over a window's client area, in the look of its window menu (which draws a
/// check mark before the entries in use and an arrow after entries that open a submenu).
/// Submenus are context menus of the same window, so they wear the same look.
class ContextMenu : public WindowMenu
{
    Q_OBJECT
public:
    /// Drawn by `frame`'s decoration, which is the frame's own and outlives its skins.
    explicit ContextMenu(WindowFrame* frame);

    /// A submenu titled `title`, added as the next entry.
    ContextMenu* addSubmenu(const QString& title);

private:
    WindowFrame* m_frame;
};

} // namespace sonaveld
