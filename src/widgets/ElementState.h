// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sonaveld {

/// What a themed element's look depends on. Elements that cannot have one of these (a panel
/// has no focus, a frame no press) leave it false.
struct Interaction
{
    bool hovered = false; ///< the pointer is over it
    bool focused = false; ///< it has the keyboard focus
    bool active = false;  ///< a window frame or title bar: its window is the active one
    bool pressed = false; ///< the left button is held on it
    bool down = false;    ///< a check button that stays down
};

/// The skin state of an element: 2 pressed or down, 1 hot (pointer over it, focused, or its
/// window active), else 0 normal.
constexpr int skinState(const Interaction& i)
{
    if (i.pressed || i.down)
        return 2;
    if (i.hovered || i.focused || i.active)
        return 1;
    return 0;
}

} // namespace sonaveld
