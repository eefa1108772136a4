// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PreviewSheet.h"

#include "EmbeddedPictures.h"
#include "GlyphArt.h"
#include "GuitarArt.h"
#include "MasterBitmapArt.h"
#include "MasterRegions.h"
#include "WoodArt.h"

#include <QLinearGradient>
#include <QPainter>

namespace artgen {

namespace {

using sonaveld::imaging::kGlyphsAcross;
using sonaveld::imaging::kGlyphSide;

const MasterRegion& region(std::string_view section, std::string_view property)
{
    for (const MasterRegion& r : kMasterRegions)
        if (r.section == section && r.property == property)
            return r;
    return kMasterRegions[0];
}

int pieceSource(int t, int n, int frame, int piece)
{
    if (t < piece)
        return t;
    if (t >= n - piece)
        return frame - (n - t);
    const int middle = frame - 2 * piece;
    return piece + (t - piece) % std::max(1, middle);
}

// Draws frame `index` of a region over `target` at `place`, cut into corners, sides and middle.
void drawFrame(QImage& target, const QImage& master, const MasterRegion& r, int index, QRect place,
               bool middle, bool whole = false)
{
    const int fw = (r.right - r.left) / r.frames;
    const int fh = (r.bottom - r.top) / (r.maskType + 1);
    const int pw = r.borderWidth ? std::min(r.borderWidth, fw / 3) : fw / 3;
    const int ph = r.borderWidth ? std::min(r.borderWidth, fh / 3) : fh / 3;
    const int frame = std::min(index, r.frames - 1);
    for (int y = 0; y < place.height(); ++y)
        for (int x = 0; x < place.width(); ++x) {
            const int sx =
                whole ? x : pieceSource(x, place.width(), fw, r.borderWidth ? r.borderWidth : pw);
            const int sy =
                whole ? y : pieceSource(y, place.height(), fh, r.borderWidth ? r.borderWidth : ph);
            const bool inMiddle =
                !whole && x >= pw && x < place.width() - pw && y >= ph && y < place.height() - ph;
            if (inMiddle && !middle)
                continue;
            const QRgb c = master.pixel(r.left + frame * fw + sx, r.top + sy);
            if (c == kKey) // the drawing is opaque RGB32, so the key compares whole
                continue;
            const int tx = place.x() + x, ty = place.y() + y;
            if (r.maskType == 1) {
                const int m = qRed(master.pixel(r.left + frame * fw + sx, r.top + fh + sy));
                const QRgb b = target.pixel(tx, ty);
                auto mix = [m](int bg, int fg) { return (bg * m + fg * (255 - m)) / 255; };
                target.setPixel(tx, ty,
                                qRgb(mix(qRed(b), qRed(c)), mix(qGreen(b), qGreen(c)),
                                     mix(qBlue(b), qBlue(c))));
            } else {
                target.setPixel(tx, ty, c);
            }
        }
}

// Half wood, half a vertical gradient, as the themed backgrounds compose them.
void background(QPainter& p, const QRect& r, const QImage& wood, QColor from, QColor to,
                double woodShare)
{
    p.save();
    p.setClipRect(r);
    p.setBrushOrigin(r.topLeft());
    p.fillRect(r, QBrush(wood));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, from);
    g.setColorAt(0.99, to);
    p.setOpacity(1.0 - woodShare);
    p.fillRect(r, g);
    p.restore();
}

} // namespace

QImage previewSheet()
{
    const QImage master = masterBitmapDrawing();
    const QImage wood = woodTexture();
    const QImage glyphs = glyphStrip();
    QImage sheet(560, 360, QImage::Format_RGB32);
    sheet.fill(qRgb(157, 131, 87));
    QPainter p(&sheet);

    // A window: frame, title bar, a panel filling the client area.
    const QRect window(8, 8, 300, 340);
    p.fillRect(window, QColor(157, 131, 87));
    const QRect title(window.x() + 3, window.y() + 3, window.width() - 6, 22);
    const QImage titleTile = master.copy(regionArea(region("FORMTITLE", "PATTERN")));
    background(p, title, titleTile, QColor(40, 20, 0), QColor(147, 106, 32), 0.5);
    const QRect client(window.x() + 4, title.bottom() + 1, window.width() - 8,
                       window.bottom() - title.bottom() - 4);
    background(p, client, wood, QColor(227, 206, 149), QColor(99, 66, 29), 0.5);
    p.end();
    drawFrame(sheet, master, region("FORM", "BORDERSMASK"), 1, window, false);
    drawFrame(sheet, master, region("FORMTITLE", "BORDERSMASK"), 1, title, false);
    drawFrame(sheet, master, region("GLOBALINFO", "BICONMIN"), 0,
              QRect(title.right() - 38, title.y() + 3, 17, 16), false, true);
    drawFrame(sheet, master, region("GLOBALINFO", "BICONCLOSE"), 1,
              QRect(title.right() - 20, title.y() + 3, 17, 16), false, true);
    drawFrame(sheet, master, region("PANEL", "BORDERSMASK"), 0, client, false);

    // Sunken panel with the guitar.
    const QRect low(client.x() + 8, client.y() + 8, 145, 259);
    drawFrame(sheet, master, region("PANEL_LOW", "BORDERSMASK"), 0, low, false);
    p.begin(&sheet);
    p.drawImage(low.x() + 4, low.y() + 1, classicalGuitarPicture(QSize(136, 252)));

    // Tool buttons in three states with their glyphs.
    const QRect bar(low.right() + 6, client.y() + 8, 128, 182);
    p.end();
    for (int i = 0; i < 6; ++i) {
        const QRect b(bar.x() + (i % 2) * 64, bar.y() + (i / 2) * 60, 64, 60);
        const int state = i == 2 ? 2 : i == 1 ? 1 : 0;
        if (state > 0) {
            QImage face(b.size(), QImage::Format_RGB32);
            QPainter fp(&face);
            fp.drawImage(0, 0, sheet.copy(b));
            QLinearGradient g(0, 0, 0, b.height());
            g.setColorAt(0, Qt::white);
            g.setColorAt(0.26, Qt::white);
            g.setColorAt(0.99, QColor(177, 124, 46));
            fp.setOpacity(0.5);
            fp.fillRect(face.rect(), g);
            fp.end();
            p.begin(&sheet);
            p.drawImage(b.topLeft(), face);
            p.end();
        }
        drawFrame(sheet, master, region("SPEEDBUTTON", "BORDERSMASK"), state, b, true);
        p.begin(&sheet);
        const int shift = state == 2 ? 1 : 0;
        const QImage glyph = glyphs.copy((i % kGlyphsAcross) * kGlyphSide,
                                         (i / kGlyphsAcross) * kGlyphSide, kGlyphSide, kGlyphSide);
        p.drawImage(b.x() + 13 + shift, b.y() + 10 + shift, glyph);
        p.end();
    }
    // Big buttons, normal, hot and pressed.
    for (int s = 0; s < 3; ++s) {
        const QRect b(320, 20 + s * 34, 75, 25);
        p.begin(&sheet);
        if (s == 0)
            background(p, b, wood, QColor(210, 173, 96), QColor(134, 91, 2), 0.5);
        else {
            QLinearGradient g(b.topLeft(), b.bottomLeft());
            g.setColorAt(0, QColor(249, 216, 155));
            g.setColorAt(0.12, Qt::white);
            g.setColorAt(0.26, QColor(218, 174, 109));
            g.setColorAt(0.99, QColor(123, 90, 34));
            p.fillRect(b, g);
        }
        p.end();
        drawFrame(sheet, master, region("BUTTON_BIG", "BORDERSMASK"), s, b, true);
    }
    // Group box, check boxes, track bar.
    drawFrame(sheet, master, region("GROUPBOX", "BORDERSMASK"), 0, QRect(410, 20, 140, 120), false);
    for (int s = 0; s < 3; ++s) {
        drawFrame(sheet, master, region("GLOBALINFO", "BOXCHECKED"), s,
                  QRect(420 + s * 20, 40, 16, 18), false, true);
        drawFrame(sheet, master, region("GLOBALINFO", "BOXUNCHECKED"), s,
                  QRect(420 + s * 20, 62, 16, 18), false, true);
        drawFrame(sheet, master, region("GLOBALINFO", "BOXGRAYED"), s,
                  QRect(420 + s * 20, 84, 16, 18), false, true);
        drawFrame(sheet, master, region("GLOBALINFO", "RADIOCHECKED"), s,
                  QRect(490 + s * 20, 40, 16, 18), false, true);
    }
    drawFrame(sheet, master, region("TRACKBAR", "SLIDERCHANNEL"), 0, QRect(420, 117, 120, 6), true);
    for (int s = 0; s < 3; ++s)
        drawFrame(sheet, master, region("TRACKBAR", "SLIDERMASK"), s,
                  QRect(440 + s * 30, 110, 11, 21), false, true);
    drawFrame(sheet, master, region("MENUITEM", "BORDERSMASK"), 1, QRect(320, 130, 80, 18), true);
    drawFrame(sheet, master, region("GLOBALINFO", "GRIPIMAGE"), 0,
              QRect(window.right() - 16, window.bottom() - 16, 13, 13), false, true);
    return sheet;
}

} // namespace artgen
