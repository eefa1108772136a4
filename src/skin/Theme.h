// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>
#include <QVector>

namespace sonaveld {

/// One named set of colours, shares and gradients (a section of the skin). Colours are colour
/// values with red in the lowest byte; shares and transparencies are percent.
struct SectionRecord
{
    QString sectionName; ///< empty only in the closing record, which no name finds
    QString parentClass; ///< section whose pictures stand in for missing ones; may be empty
    quint32 color = 0;
    QString bevel;
    int shadowBlur = 0;
    quint32 shadowColor = 0;
    bool shadowDontUse = false;
    bool shadowEnabled = false;
    int shadowOffset = 0;
    int shadowTransparency = 0;
    bool reservedBoolean = false; ///< for FORM: keep a painted window frame while the size holds
    QString fontColor;            ///< font colour list, see parseFontColors()
    QString hotFontColor;
    int transparency = 0;
    int gradientPercent = 0;
    QString gradientData; ///< gradient text, see parseGradient(); a single blank when none
    int imagePercent = 0;
    bool showFocus = false;
    bool fadingEnabled = false;
    int fadingIntervalIn = 0;  ///< milliseconds
    int fadingIntervalOut = 0; ///< milliseconds
    int fadingIterations = 0;
    quint32 hotColor = 0;
    int hotTransparency = 0;
    QString hotBevel;
    int hotGradientPercent = 0;
    QString hotGradientData;
    int hotImagePercent = 0;
    quint32 borderColor1 = 0;
    quint32 borderColor2 = 0;

    bool operator==(const SectionRecord&) const = default;
};

/// A picture of a section: a rectangle of the master bitmap cut into frames.
struct ImageRecord
{
    QString sectionName;
    QString image;        ///< resource ("TYPE/NAME") of a picture of its own; empty in most records
    QString name;         ///< file name of that picture
    QString propertyName; ///< BORDERSMASK, PATTERN, SLIDERMASK, BOXCHECKED, ...
    int left = 0;
    int top = 0;
    int right = 0;  ///< exclusive
    int bottom = 0; ///< exclusive
    int imageCount = 0;
    int maskType = 0; ///< 1: a grey mask under each frame in the lower half
    int borderWidth = 0;
    int stretchMode = 0;

    bool operator==(const ImageRecord&) const = default;

    QRect rect() const { return QRect(left, top, right - left, bottom - top); }
    /// Frames lie side by side; sizes are rounded down and a record without frames has none.
    int frameWidth() const { return imageCount > 0 ? (right - left) / imageCount : 0; }
    int frameHeight() const { return (bottom - top) / (maskType + 1); }
    QSize frameSize() const { return QSize(frameWidth(), frameHeight()); }
    /// Frame `state` (0 normal, 1 hot, 2 pressed) within the master bitmap; a state past the
    /// last frame takes the last one.
    QRect frameRect(int state) const;
};

/// A texture of a section, held as a picture of its own (the wood).
struct PatternRecord
{
    QString sectionName;
    QString image;        ///< resource ("TYPE/NAME") of the picture
    QString name;         ///< its file name
    QString propertyName; ///< PATTERN or HOTPATTERN

    bool operator==(const PatternRecord&) const = default;
};

/// Where a section's pattern comes from: a pattern record of its own picture, or a master-bitmap
/// rectangle used whole as a tile. At most one is set.
struct PatternSource
{
    const PatternRecord* pattern = nullptr;
    const ImageRecord* tile = nullptr;

    bool found() const { return pattern || tile; }
};

/// One skin: its sections, pictures and the text shadow effect labels may take from it.
struct StoredSkin
{
    QString name;
    QString version;
    quint32 shadow1Color = 0;
    int shadow1Offset = 0;
    int shadow1Blur = 0;
    int shadow1Transparency = 0;
    QString masterBitmap;            ///< resource ("TYPE/NAME") of the master bitmap
    QVector<SectionRecord> sections; ///< in stored order
    QVector<ImageRecord> images;
    QVector<PatternRecord> patterns;

    bool operator==(const StoredSkin&) const = default;

    /// The first section named `sectionName`, ignoring letter case; an empty name finds nothing.
    const SectionRecord* section(QStringView sectionName) const;

    /// The first image record of `section` for `property` (both ignoring case); failing that,
    /// the same for the section's parent, and so on up the chain. A section naming itself, an
    /// empty or unknown parent, or a parent already visited ends the search.
    const ImageRecord* image(QStringView section, QStringView property) const;

    /// The pattern picture of `section` for `property` (PATTERN or HOTPATTERN), looked up like
    /// image(): at each step of the chain a pattern record first, then an image record.
    PatternSource pattern(QStringView section, QStringView property) const;

private:
    template <typename Found> Found followParents(QStringView section, const auto& findHere) const;
};

/// The skin manager's stored settings.
struct SkinManagerSettings
{
    QString skinName;
    QString skinDirectory;
    QString skinInfo;

    bool operator==(const SkinManagerSettings&) const = default;
};

/// Everything the program's theme data hold: the manager's settings and its stored skins.
struct Theme
{
    SkinManagerSettings manager;
    QVector<StoredSkin> internalSkins;

    bool operator==(const Theme&) const = default;

    /// The stored skin called `name` (letter case included); if none is, the first stored skin;
    /// with none stored, nothing (skinning off).
    const StoredSkin* skinFor(QStringView name) const;
};

} // namespace sonaveld
