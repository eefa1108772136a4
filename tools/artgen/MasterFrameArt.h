// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing of the individual pictures of the master bitmap, one frame at a time.
#pragma once

#include <QImage>

#include <string_view>

namespace artgen {

// Colour and grey mask of one frame. Both start out as "nothing": colour magenta (the key),
// mask white (background shows). Pictures without a mask only use `colour`.
struct FramePair
{
    QImage colour;
    QImage mask;
};

// Draws frame `index` (0 normal, 1 hot, 2 pressed) of the picture named by section and property.
// Returns false for a picture it does not know.
bool drawMasterFrame(std::string_view section, std::string_view property, int index,
                     FramePair& frame);

} // namespace artgen
