// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PreviewSheet.h"

#include "GlyphArt.h"
#include "MasterBitmapArt.h"
#include "PreparedSkin.h"
#include "ResourceCatalog.h"
#include "SkinManager.h"
#include "SkinPainter.h"
#include "ThemeReader.h"
#include "WoodArt.h"

#include <QPainter>

#include <stdexcept>

namespace artgen {

namespace {

using namespace sonaveld;

// One row of the sheet: an element of a section, or a glyph, shown in each of its states.
struct Row
{
    const char16_t* label;
    const char16_t* section;
    // Glyph rows look this name up as a picture of their section and draw it with paintGlyph.
    // Element rows pass it to paintElement as the frame.
    const char16_t* property; // BORDERSMASK for elements, else the glyph's picture
    QSize size;
    // Passed on to paintElement unchanged.
    bool fillsInterior = false;
    // Glyph rows skip the element painting, the caption and the tool-button icon.
    bool glyph = false;
    bool ownBackground = false; // a window frame: no parent below it
    // The caption is drawn only when its first character is non-zero, so the empty default means
    // no text.
    const char16_t* caption = u"";
};

constexpr int kMargin = 8;
constexpr int kLabelWidth = 120;
// Each row is drawn once per state, as SkinState(0), SkinState(1) and SkinState(2), one column
// each.
constexpr int kStates = 3;

// Rows that stop early take the defaults of the remaining fields. The order here is the
// top-to-bottom order on the sheet, and the tallest and widest sizes set the sheet's size.
const Row kRows[] = {
    {u"FORM frame", u"FORM", u"BORDERSMASK", {160, 48}, false, false, true},
    {u"FORMTITLE",
     u"FORMTITLE",
     u"BORDERSMASK",
     {160, 18},
     false,
     false,
     false,
     u"Guitar Sonaveld 1.0"},
    {u"PANEL", u"PANEL", u"BORDERSMASK", {160, 48}},
    {u"PANEL_LOW", u"PANEL_LOW", u"BORDERSMASK", {160, 48}},
    {u"BUTTON_BIG", u"BUTTON_BIG", u"BORDERSMASK", {120, 33}, true, false, false, u"About"},
    {u"GROUPBOX", u"GROUPBOX", u"BORDERSMASK", {121, 48}},
    {u"TOOLBUTTON", u"TOOLBUTTON", u"BORDERSMASK", {64, 60}, true},
    {u"MAINMENU", u"MAINMENU", u"BORDERSMASK", {120, 30}},
    {u"MENUITEM", u"MENUITEM", u"BORDERSMASK", {120, 18}, true, false, false, u"Свернуть"},
    {u"channel", u"TRACKBAR", u"SLIDERCHANNEL", {89, 6}, true},
    {u"thumb", u"TRACKBAR", u"SLIDERMASK", {11, 23}, false, true},
    {u"BOXCHECKED", u"GLOBALINFO", u"BOXCHECKED", {16, 18}, false, true},
    {u"BOXUNCHECKED", u"GLOBALINFO", u"BOXUNCHECKED", {16, 18}, false, true},
    {u"BOXGRAYED", u"GLOBALINFO", u"BOXGRAYED", {16, 18}, false, true},
    {u"BICONMIN", u"GLOBALINFO", u"BICONMIN", {17, 16}, false, true},
    {u"BICONCLOSE", u"GLOBALINFO", u"BICONCLOSE", {17, 16}, false, true},
};

// The stored theme, with the master bitmap and wood drawn just now instead of the committed
// files, so the sheet shows the art as the program would paint it.
PreparedSkin skinWithFreshArt(const StoredSkin*& skin, Theme& theme)
{
    // A theme that cannot be read, or that has no skin for its manager's skin name, throws a
    // runtime_error. The caller's caller catches and prints it.
    const QByteArrayView data = ResourceCatalog::find(u"THEME", u"RETRO.THEME");
    ThemeReadResult read = readTheme(data);
    if (!read.ok())
        throw std::runtime_error("the stored theme cannot be read: " + read.error.toStdString());
    theme = std::move(read.theme);
    skin = theme.skinFor(theme.manager.skinName);
    if (!skin)
        throw std::runtime_error("the stored theme holds no skin");
    const QImage wood = woodTexture();
    // The lambda ignores which pattern is asked for and answers every one with the same freshly
    // drawn wood.
    return PreparedSkin(*skin, masterBitmapDrawing(), [&](const PatternRecord&) { return wood; });
}

} // namespace

QImage previewSheet()
{
    Theme theme;
    const StoredSkin* stored = nullptr;
    const PreparedSkin skin = skinWithFreshArt(stored, theme);

    // The height is a top margin plus, for each row, its height and a margin below it. The sixteen
    // rows sum to 466, and 8 + 466 + 16 * 8 gives 602.
    int height = kMargin;
    int cellWidth = 0;
    for (const Row& row : kRows) {
        height += row.size.height() + kMargin;
        cellWidth = std::max(cellWidth, row.size.width());
    }
    // The width is the label column, then three cells each as wide as the widest row plus a
    // margin, then a right margin. With the widest row at 160 this gives 120 + 3 * 168 + 8 = 632.
    const QSize sheetSize(kLabelWidth + kStates * (cellWidth + kMargin) + kMargin, height);

    // Everything lies on the panel's background, as in the windows.
    QImage sheet(sheetSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&sheet);
    // The PANEL look is painted over the whole sheet size first, so every row sits on it.
    paintElement(painter, {}, {.look = skin.look(u"PANEL"), .size = sheetSize});
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    painter.setFont(font);

    // Taken once before the loop and used only for the TOOLBUTTON icons.
    const QImage glyphs = glyphStrip();
    int y = kMargin;
    for (const Row& row : kRows) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(kMargin, y, kLabelWidth, row.size.height()), Qt::AlignVCenter,
                         QString::fromUtf16(row.label));
        const SectionLook* look = skin.look(row.section);
        // The picture may be null. A glyph row then draws nothing in its cells, and an element row
        // is painted with a null frame.
        const SkinPicture* picture = skin.picture(row.section, row.property);
        for (int state = 0; state < kStates; ++state) {
            // The cell for state 2 with cellWidth 160 starts at x = 120 + 2 * 168 = 456. Rows
            // narrower than cellWidth stay at the left of their column.
            const QRect cell(QPoint(kLabelWidth + state * (cellWidth + kMargin), y), row.size);
            if (row.glyph) {
                if (picture)
                    paintGlyph(painter, *picture, SkinState(state), cell);
                continue;
            }
            paintElement(painter, cell.topLeft(),
                         {.look = look,
                          .frame = picture,
                          .state = SkinState(state),
                          .size = row.size,
                          .fillsInterior = row.fillsInterior,
                          .onParentBackground = !row.ownBackground});
            // The caption needs the section's look, because its font comes from that look's entry
            // for the state. It starts 4 pixels in from the cell's left edge.
            if (look && *row.caption)
                paintSkinText(painter, cell.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                              QString::fromUtf16(row.caption),
                              look->forState(SkinState(state)).font);
            // The 40 x 40 slice at x = state * 40 of the glyph strip is drawn at (13, 10) in the
            // cell. It is shifted by state / 2, which is 0, 0 and 1 for the three states, so only
            // the last one moves one pixel down and right.
            if (QStringView(row.section) == u"TOOLBUTTON")
                painter.drawImage(cell.topLeft() + QPoint(13, 10) + QPoint(state / 2, state / 2),
                                  glyphs, QRect(state * 40, 0, 40, 40));
        }
        // The next row starts below this one plus a margin, matching the height sum taken earlier.
        y += row.size.height() + kMargin;
    }
    return sheet;
}

} // namespace artgen
