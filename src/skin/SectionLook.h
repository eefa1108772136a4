// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FontColorList.h"
#include "GradientText.h"
#include "SkinState.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace sonaveld {

struct SectionRecord;

/// What one state of a section paints with: its record's values, parsed once.
struct StateLook
{
    QColor color;
    int transparency = 0; ///< percent of the parent's background that shows through
    int gradientPercent = 0;
    Gradient gradient;
    int imagePercent = 0;
    QImage pattern; ///< the tile repeated from the element's top-left corner; null when none
    FontColors font;
};

/// How a section animates between its normal and hot looks.
struct FadeSettings
{
    bool enabled = false;
    int intervalIn = 0;  ///< milliseconds between steps on the way to hot
    int intervalOut = 0; ///< milliseconds between steps on the way back
    int iterations = 0;  ///< number of steps
};

/// A section of the skin ready for painting: one look for the normal state and one for the
/// hot ones (hot, down), plus its animation and frame-keeping settings.
struct SectionLook
{
    QString name;
    StateLook normal;
    StateLook hot;
    FadeSettings fade;
    bool keepsFrame = false; ///< a painted window frame is held while the window's size holds
    bool showFocus = false;
    /// Set when a skin is prepared, unique for the program's life: painted pictures of the look
    /// are cached under it. 0 (a look made by hand) is never cached.
    quint64 id = 0;

    const StateLook& forState(SkinState state) const
    {
        return state == SkinState::Normal ? normal : hot;
    }
};

/// The look of `record`, with the pattern tiles its PATTERN and HOTPATTERN look-ups found.
SectionLook makeSectionLook(const SectionRecord& record, const QImage& pattern,
                            const QImage& hotPattern);

} // namespace sonaveld
