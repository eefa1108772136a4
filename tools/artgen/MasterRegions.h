// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where each picture of the theme lies in the master bitmap. The theme data carries the same
// rectangles; this table is the one place the drawing takes them from.
#pragma once

#include <QRect>
#include <QRgb>

#include <string_view>

namespace artgen {

// Magenta marks the pixels of a picture that are not part of it (the theme's transparent key).
inline constexpr QRgb kKey = qRgb(255, 0, 255);

struct MasterRegion
{
    std::string_view section;
    std::string_view property;
    int left, top, right, bottom; // right and bottom exclusive
    int frames;                   // equal frames side by side
    int maskType;                 // 1: the lower half holds a grey mask under each frame
    int borderWidth;              // 0: frames are cut into thirds
};

inline constexpr MasterRegion kMasterRegions[] = {
    // section, property, left, top, right, bottom, frames, mask type, border width
    {"FORM", "BORDERSMASK", 0, 16, 45, 61, 1, 0, 4},
    {"FORM", "PATTERN", 3, 19, 42, 57, 1, 1, 0}, // the whole rectangle is the tile
    {"FORMTITLE", "BORDERSMASK", 45, 16, 66, 46, 1, 1, 0},
    {"FORMTITLE", "PATTERN", 156, 112, 177, 133, 1, 1, 0}, // the whole rectangle is the tile
    {"PANEL", "BORDERSMASK", 0, 106, 21, 148, 1, 1, 0},
    {"PANEL_LOW", "BORDERSMASK", 183, 16, 228, 106, 1, 1, 0},
    {"BUTTON_BIG", "BORDERSMASK", 66, 16, 147, 70, 3, 1, 0},
    {"GROUPBOX", "BORDERSMASK", 42, 61, 66, 85, 1, 0, 2},
    {"TRACKBAR", "SLIDERCHANNEL", 45, 46, 51, 58, 1, 1, 0},
    {"TRACKBAR", "SLIDERMASK", 42, 85, 75, 106, 3, 0, 0},
    {"TRACKBAR", "SLIDERVMASK", 147, 142, 210, 153, 3, 0, 0},
    {"SPEEDBUTTON", "BORDERSMASK", 255, 0, 390, 72, 3, 1, 0},
    {"MENUITEM", "BORDERSMASK", 211, 142, 238, 160, 3, 1, 0},
    {"GLOBALINFO", "BOXCHECKED", 341, 130, 389, 166, 3, 1, 0},
    {"GLOBALINFO", "BOXUNCHECKED", 292, 130, 340, 166, 3, 1, 0},
    {"GLOBALINFO", "BOXGRAYED", 318, 84, 366, 120, 3, 1, 0},
    {"GLOBALINFO", "RADIOCHECKED", 182, 106, 230, 142, 3, 1, 0},
    {"GLOBALINFO", "RADIOUNCHECKED", 75, 70, 123, 106, 3, 1, 0},
    {"GLOBALINFO", "BICONCLOSE", 0, 0, 51, 16, 3, 0, 0},
    {"GLOBALINFO", "BICONNORM", 51, 0, 102, 16, 3, 0, 0},
    {"GLOBALINFO", "BICONMIN", 102, 0, 153, 16, 3, 0, 0},
    {"GLOBALINFO", "BICONMAX", 153, 0, 204, 16, 3, 0, 0},
    {"GLOBALINFO", "BICONHELP", 204, 0, 255, 16, 3, 0, 0},
    {"GLOBALINFO", "TITLEBUTTON", 94, 149, 146, 165, 3, 0, 0},
    {"GLOBALINFO", "GRIPIMAGE", 52, 46, 65, 59, 1, 0, 0},
};

inline constexpr int kMasterWidth = 390;
inline constexpr int kMasterHeight = 166;

// A pattern is one tile over its whole rectangle, whatever its frame count and mask type say.
inline bool isPattern(const MasterRegion& r)
{
    return r.property == "PATTERN";
}

// Whether the lower half of the region holds the grey masks of the frames above it.
inline bool hasMaskHalf(const MasterRegion& r)
{
    return r.maskType == 1 && !isPattern(r);
}

// The whole rectangle of a region.
inline QRect regionArea(const MasterRegion& r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The lower half of a region, where its masks lie when it has them.
inline QRect maskArea(const MasterRegion& r)
{
    const int frameHeight = (r.bottom - r.top) / 2;
    return QRect(r.left, r.top + frameHeight, r.right - r.left, frameHeight);
}

} // namespace artgen
