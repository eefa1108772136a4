// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SectionLook.h"

#include "ColorRef.h"
#include "Theme.h"

namespace sonaveld {

// Colours are converted and the gradient and font-colour texts are parsed once for each state. The
// tiles come from the caller, and the id stays 0 until PreparedSkin sets it.
SectionLook makeSectionLook(const SectionRecord& record, const QImage& pattern,
                            const QImage& hotPattern)
{
    SectionLook look;
    look.name = record.sectionName;
    look.normal = {fromColorRef(record.color),         record.transparency, record.gradientPercent,
                   parseGradient(record.gradientData), record.imagePercent, pattern,
                   parseFontColors(record.fontColor)};
    look.hot = {
        fromColorRef(record.hotColor),         record.hotTransparency, record.hotGradientPercent,
        parseGradient(record.hotGradientData), record.hotImagePercent, hotPattern,
        parseFontColors(record.hotFontColor)};
    // The fade values are copied as stored, with no range checks.
    look.fade = {record.fadingEnabled, record.fadingIntervalIn, record.fadingIntervalOut,
                 record.fadingIterations};
    // keepsFrame comes from the record's reservedBoolean field.
    look.keepsFrame = record.reservedBoolean;
    look.showFocus = record.showFocus;
    return look;
}

} // namespace sonaveld
