// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any bytes given to the theme reader give a theme or a message; a theme that
// is read can be interpreted (colour lists, gradients, frames, look-ups) without a fault.

#include "FontColorList.h"
#include "GradientText.h"
#include "ThemeReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace sonaveld;
    const ThemeReadResult result =
        readTheme(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!result.ok()) {
        if (!result.theme.internalSkins.isEmpty())
            std::abort();
        return 0;
    }
    const StoredSkin* skin = result.theme.skinFor(result.theme.manager.skinName);
    if (!skin)
        return 0;
    for (const SectionRecord& s : skin->sections) {
        parseFontColors(s.fontColor);
        parseFontColors(s.hotFontColor);
        if (gradientLine(parseGradient(s.gradientData), 64).size() > 64 ||
            gradientLine(parseGradient(s.hotGradientData), 64).size() > 64)
            std::abort();
        for (const ImageRecord& i : skin->images)
            if (const ImageRecord* found = skin->image(s.sectionName, i.propertyName))
                found->frameRect(2);
        skin->pattern(s.sectionName, u"PATTERN");
        skin->pattern(s.parentClass, u"HOTPATTERN");
    }
    return 0;
}
