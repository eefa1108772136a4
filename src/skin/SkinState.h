// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sonaveld {

/// The state an element is drawn in. Normal takes a section's normal values, Hot and Down its
/// hot ones; a picture shows the frame of the same number (a state past its last frame takes
/// the last one).
enum class SkinState { Normal = 0, Hot = 1, Down = 2 };

/// The frame of a picture that shows `state`.
constexpr int frameIndex(SkinState state)
{
    return static_cast<int>(state);
}

/// What an element's look depends on. Elements that cannot have one of these (a panel has no
/// focus, a frame no press) leave it false.
struct Interaction
{
    bool hovered = false; ///< the pointer is over it
    bool focused = false; ///< it has the keyboard focus
    bool active = false;  ///< a window frame or title bar: its window is the active one
    bool pressed = false; ///< the left button is held on it
    bool down = false;    ///< a check button that stays down
};

/// The one rule for every element, client-area components and window frames alike: Down while
/// pressed or down, Hot while the pointer is over it, it has the focus or its window is active,
/// else Normal.
constexpr SkinState skinState(const Interaction& i)
{
    if (i.pressed || i.down)
        return SkinState::Down;
    if (i.hovered || i.focused || i.active)
        return SkinState::Hot;
    return SkinState::Normal;
}

} // namespace sonaveld
