// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FontColorList.h"
#include "SkinState.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace sonaveld {

struct SectionLook;
struct SkinPicture;
struct StateLook;

/// One element to paint: its background from a section's look, its frame, in one state.
struct ElementRequest
{
    const SectionLook* look = nullptr;  ///< background values; none: no background
    const SkinPicture* frame = nullptr; ///< the BORDERSMASK picture; none: no frame
    SkinState state = SkinState::Normal;
    QSize size;
    /// Buttons, tool buttons, the check box and the track-bar channel fill their interior with
    /// the frame's middle piece; panels, window frames and group boxes do not.
    bool fillsInterior = false;
    /// Whether a parent's background lies below (a window's own frame has none): only then does
    /// the look's transparency let it show.
    bool onParentBackground = true;
    /// Device pixels per logical pixel where the element is shown (paintElement() takes it from
    /// its painter). Above 1 the element is rendered at twice its size from the skin's 2x art,
    /// where the frame has it, and is drawn smoothly scaled to a ratio other than 2.
    qreal devicePixelRatio = 1;

    bool operator==(const ElementRequest&) const = default;
};

/// The fill of a state's look over `size` pixels, opaque: the pattern tiled from the top-left
/// corner and the gradient laid over it, each with its share, and the colour with what is left;
/// an image share plus gradient share of 0 or above 100 gives the plain colour. A missing
/// pattern or an empty gradient gives the colour in its share.
QImage renderFill(const StateLook& look, QSize size);

/// The element as a picture of its own (premultiplied): the fill, let through by the look's
/// transparency, and the frame cut to fit over it. Pixels where what lies below shows are
/// transparent, so the picture drawn over the parent gives the element as the skin means it.
/// Rendered at twice the size (device pixel ratio 2) where renderScale() says so: the frame
/// from its 2x frames, cut as at 1x with every piece doubled, over the fill smoothly enlarged.
QImage renderElement(const ElementRequest& request);
/// The part `part` of that picture, rendered alone (a window's frame edge, without the rest of
/// the window).
QImage renderElement(const ElementRequest& request, const QRect& part);

/// 2 where the request's device pixel ratio is above 1 and its frame (if any) has 2x frames,
/// else 1.
int renderScale(const ElementRequest& request);

/// The element's picture, cached by look, frame, state and size when both come from a prepared
/// skin, so an unchanged element is rendered once and then only copied. Null for an element
/// that shows nothing (see-through, without a frame): there is nothing to draw.
QPixmap elementPicture(const ElementRequest& request);
/// The part `part` of the element's picture, rendered and cached alone.
QPixmap elementPicture(const ElementRequest& request, const QRect& part);

/// Draws the element with its top-left corner at `at`. Where `exposed` (in the painter's
/// coordinates) is not empty, only what lies in it needs to be drawn.
///
/// Two kinds of element keep no picture of their whole size: one whose fill lets all below show
/// (a sunken panel, a group box) draws its frame's four edges, each cached alone; and a filled
/// element of a window's size (the panel under a window's client area) is rendered for the
/// exposed part and not kept, since the window's backing store already holds its pixels.
void paintElement(QPainter& painter, QPoint at, const ElementRequest& request,
                  const QRect& exposed = {});

/// Draws the element `amount` (0 to 1) of the way from the look of `from` to that of `to`, as
/// a fade between two states shows it.
void paintElementBlend(QPainter& painter, QPoint at, const ElementRequest& from,
                       const ElementRequest& to, qreal amount);

/// How many element pictures have been rendered (not taken from the cache) so far.
int renderedElementCount();

/// Draws one frame of a glyph picture whole, key colour transparent, stretched to `target`
/// when the sizes differ; from its 2x frames where the painter's device pixel ratio is above 1.
void paintGlyph(QPainter& painter, const SkinPicture& glyph, SkinState state, const QRect& target);

/// Draws `image` into `target`, smoothly scaled where it is 2x art and the painter's device has
/// another pixel ratio (a 1.5x screen).
void drawScaledImage(QPainter& painter, const QRect& target, const QImage& image);

/// Draws `text` in `colors`: the contours (copies shifted one pixel left, up, right, down) that
/// have a colour first, in that order, then the text on top.
void paintSkinText(QPainter& painter, const QRect& rect, int flags, const QString& text,
                   const FontColors& colors);

/// The picture `amount` (0 to 1) of the way from `from` to `to` (premultiplied, same size):
/// drawn over a background it gives the same mix of the two pictures drawn over it.
QImage blendPictures(const QImage& from, const QImage& to, qreal amount);

} // namespace sonaveld
