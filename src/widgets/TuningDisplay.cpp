// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TuningDisplay.h"

#include "ColorRef.h"
#include "FontStandIns.h"
#include "PreparedSkin.h"
#include "SectionLook.h"
#include "SkinPainter.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace sonaveld {

namespace {

// Half the scale's span in cents, and the needle's angle at that point. angleAt maps cents
// linearly, so 1 cent turns the needle 0.72 degrees.
constexpr double kFullScaleCents = 50.0;
constexpr double kFullScaleDegrees = 36.0;

// A note as written ("F#3", "Eb2") with true sharp and flat signs.
QString withSigns(QString note)
{
    // Only the second character is replaced, and only when it is '#' or 'b'. "Eb2" gets a flat
    // sign and "F#3" a sharp sign, while "E2" or a one-letter note comes back unchanged.
    if (note.size() > 1 && note[1] == u'#')
        note[1] = QChar(0x266F);
    else if (note.size() > 1 && note[1] == u'b')
        note[1] = QChar(0x266D);
    return note;
}

// The point at `cents` on a circle of `radius` around kPivot, measured clockwise from straight up;
// y grows downwards, hence the minus. At 0 cents and kScaleRadius this is (150, 232 - 196) = (150,
// 36), inside the dial face.
QPointF onScale(double cents, double radius)
{
    const double angle = TuningDisplay::angleAt(cents) * std::numbers::pi / 180.0;
    return QPointF(TuningDisplay::kPivot) +
           QPointF(radius * std::sin(angle), -radius * std::cos(angle));
}

// Blends each channel linearly from a (amount 0) to b (amount 1) and rounds it; black and white at
// 0.35 give 89 in each channel. Alpha is not blended, so the result is opaque.
QColor mix(const QColor& a, const QColor& b, double amount)
{
    const auto channel = [amount](int x, int y) { return int(std::lround(x + (y - x) * amount)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

// The look's text colour for its Normal or Hot state. It is invalid when there is no look or its
// colour reference is negative, so callers can fall back to the palette.
QColor colorOf(const SectionLook* look, bool hot)
{
    if (!look)
        return {};
    const qint64 text = look->forState(hot ? SkinState::Hot : SkinState::Normal).font.text;
    return text < 0 ? QColor() : fromColorRef(quint32(text));
}

} // namespace

// Six string buttons, 44 px wide and 48 px apart, on the row from y 212 to 239 below the reading.
// Index 0 starts at x 8; index 5 starts at x 248 and ends at x 291.
QRect TuningDisplay::stringRect(int index)
{
    return {8 + index * 48, 212, 44, 28};
}

// Cents are clamped first, so a reading of 80 cents gives the same 36 degrees as 50. A reading of
// 25 cents gives 25 * 36 / 50 = 18 degrees to the right.
double TuningDisplay::angleAt(double cents)
{
    return std::clamp(cents, -kFullScaleCents, kFullScaleCents) * kFullScaleDegrees /
           kFullScaleCents;
}

// The background is translucent, so only what paintEvent draws covers the parent's panel. The
// widget is sized to kSize, which the absolute rectangles below are laid out for.
TuningDisplay::TuningDisplay(QWidget* parent, SkinManager* manager)
    : QWidget(parent), Themed(manager, QStringLiteral("GLOBALINFO"))
{
    setObjectName(QStringLiteral("TuningDisplay"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    resize(kSize);
}

void TuningDisplay::setView(const TuningView& view)
{
    // Equal views change nothing on screen, so no repaint is requested.
    if (view == m_view)
        return;
    // Only what changed is drawn again: most frames move the needle alone.
    const TuningView& old = m_view;
    // Showing, strength and inTune alter the lit zone, the reading's opacity and the lit string,
    // so a change in them dirties all three areas. A frame that only moves the needle repaints
    // kDial alone.
    const bool presence =
        view.showing != old.showing || view.strength != old.strength || view.inTune != old.inTune;
    QRegion changed;
    if (presence || view.needle != old.needle)
        changed += kDial;
    // listening is compared because the resting hint is drawn only while listening.
    if (presence || view.note != old.note || view.octave != old.octave ||
        view.frequency != old.frequency || view.cents != old.cents ||
        view.listening != old.listening)
        changed += kReading;
    // One rectangle from string 0's top-left to string 5's bottom-right covers all six buttons and
    // the gaps between them.
    if (presence || view.litString != old.litString || view.strings != old.strings)
        changed += QRect(stringRect(0).topLeft(), stringRect(5).bottomRight());
    if (view.status != old.status)
        changed += kStatus;
    // Assigned only after every comparison, because old is a reference to m_view itself.
    m_view = view;
    update(changed);
}

QColor TuningDisplay::paperColor() const
{
    const PreparedSkin* prepared = skin();
    if (prepared && prepared->effectLabelColor().isValid())
        return prepared->effectLabelColor();
    return palette().color(QPalette::Base);
}

QColor TuningDisplay::inkColor() const
{
    const PreparedSkin* prepared = skin();
    // Uses the MENUITEM look's Normal text colour. It falls back to the palette's Text when there
    // is no skin, no look or no colour.
    const QColor ink = prepared ? colorOf(prepared->look(u"MENUITEM"), false) : QColor();
    return ink.isValid() ? ink : palette().color(QPalette::Text);
}

QColor TuningDisplay::textColor() const
{
    // With a skin, text on the wood reuses the paper colour; without one, the palette's
    // WindowText.
    return skin() ? paperColor() : palette().color(QPalette::WindowText);
}

QColor TuningDisplay::zoneColor(bool lit)
{
    return lit ? QColor(96, 178, 58) : QColor(128, 150, 92);
}

const QPixmap& TuningDisplay::dialPicture(bool lit) const
{
    QPixmap& picture = m_dial[lit ? 1 : 0];
    const qreal ratio = devicePixelRatioF();
    // Each lit state has its own cached picture. It is redrawn when it is empty (first use, or
    // after changeEvent cleared it) or when the device pixel ratio has changed.
    if (picture.isNull() || picture.devicePixelRatio() != ratio) {
        picture = QPixmap(kDial.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Shifting the painter lets paintDial work in widget coordinates while it draws into a
        // pixmap the size of kDial.
        painter.translate(-kDial.topLeft());
        paintDial(painter, lit);
    }
    return picture;
}

QRect TuningDisplay::zoneBounds()
{
    QPainterPath zone = zonePath();
    // Grown by one pixel each way, so antialiased edge pixels fall inside the clip used when the
    // lit dial is laid over the dim one.
    return zone.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
}

void TuningDisplay::changeEvent(QEvent* event)
{
    // Both dial pictures and the cover are drawn from palette-dependent colours, so they are
    // dropped here and rebuilt on the next paint.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        m_dial[0] = m_dial[1] = m_cover = {};
    QWidget::changeEvent(event);
}

void TuningDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The dial is drawn once (with its zone dim and lit) and copied; a fading in-tune reading
    // lets the lit zone through by its strength.
    painter.drawPixmap(kDial.topLeft(), dialPicture(false));
    // For example, strength 0.5 shows the lit zone at half opacity over the dim one. Only the
    // zone's bounds are copied, so the rest of the dial is not drawn twice.
    if (m_view.showing && m_view.inTune) {
        painter.save();
        painter.setClipRect(zoneBounds());
        painter.setOpacity(m_view.strength);
        painter.drawPixmap(kDial.topLeft(), dialPicture(true));
        painter.restore();
    }
    // The needle and its cover must go over the dial, so they follow it; the texts and buttons lie
    // outside the dial.
    paintNeedle(painter);
    paintReading(painter);
    paintStrings(painter);
    paintStatus(painter);
}

QPainterPath TuningDisplay::zonePath()
{
    // The wedge is a thin quadrilateral from -2 to +2 cents (±1.44 degrees), from radius 174 to
    // radius 198.
    const double inner = kScaleRadius - 22.0;
    const double outer = kScaleRadius + 2.0;
    QPainterPath zone;
    zone.moveTo(onScale(-2.0, inner));
    zone.lineTo(onScale(-2.0, outer));
    zone.lineTo(onScale(2.0, outer));
    zone.lineTo(onScale(2.0, inner));
    zone.closeSubpath();
    return zone;
}

void TuningDisplay::paintDial(QPainter& painter, bool lit) const
{
    const PreparedSkin* prepared = skin();
    const QRect face = dialFace();
    const QColor paper = paperColor();
    const QColor ink = inkColor();
    painter.fillRect(face, paper);
    // A soft shade under the sunken rim, so the paper lies below the wood.
    for (int i = 0; i < 4; ++i) {
        QColor shade(ink);
        // Alpha falls 40, 30, 20, 10 over the four rows and columns just inside the face's top and
        // left edges.
        shade.setAlpha(40 - i * 10);
        painter.setPen(shade);
        painter.drawLine(face.left(), face.top() + i, face.right(), face.top() + i);
        painter.drawLine(face.left() + i, face.top(), face.left() + i, face.bottom());
    }
    if (prepared)
        paintElement(painter, kDial.topLeft(),
                     {.look = prepared->look(u"PANEL_LOW"),
                      .frame = prepared->picture(u"PANEL_LOW", u"BORDERSMASK"),
                      .size = kDial.size()});
    else
        painter.drawRect(kDial.adjusted(0, 0, -1, -1));

    painter.save();
    // Everything from here on is clipped to the face, so ticks and labels cannot spill over the
    // rim.
    painter.setClipRect(face);
    // The in-tune zone: a wedge across the scale's middle, lit while a note is in tune.
    painter.setPen(Qt::NoPen);
    painter.setBrush(zoneColor(lit));
    painter.drawPath(zonePath());

    // The arc and the ticks: every 5 cents, longer every 10, longest at 0.
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(Qt::NoBrush);
    const QRectF arc(QPointF(kPivot) - QPointF(kScaleRadius, kScaleRadius),
                     QSizeF(2.0 * kScaleRadius, 2.0 * kScaleRadius));
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. Start 864
    // and span 1152 cover 54 to 126 degrees, which is ±36 degrees around upright, the same span
    // angleAt gives for ±50 cents.
    painter.drawArc(arc, int((90.0 - kFullScaleDegrees) * 16), int(2 * kFullScaleDegrees * 16));
    for (int cents = -50; cents <= 50; cents += 5) {
        // Draws 21 ticks. C++ % keeps the sign, so -10 % 10 is 0 and -5 % 10 is -5, which makes
        // negative multiples of 10 long as well.
        const double length = cents == 0 ? 20.0 : cents % 10 == 0 ? 13.0 : 7.0;
        painter.setPen(QPen(ink, cents % 10 == 0 ? 1.6 : 1.0));
        painter.drawLine(onScale(cents, kScaleRadius), onScale(cents, kScaleRadius - length));
    }
    QFont labels = pixelFont(QStringLiteral("Arial"), 10);
    painter.setFont(labels);
    painter.setPen(ink);
    for (int cents = -50; cents <= 50; cents += 10) {
        // Zero gets no number, since its 20 px tick marks it. The other labels show absolute
        // values, and the flat and sharp signs tell the side.
        if (cents == 0)
            continue;
        // The labels sit 9 px outside the arc. At ±50 cents this is about (30, 66) and (270, 66),
        // still inside the face.
        const QPointF at = onScale(cents, kScaleRadius + 9.0);
        painter.drawText(QRectF(at - QPointF(12, 7), QSizeF(24, 14)), Qt::AlignCenter,
                         QString::number(std::abs(cents)));
    }
    // Flat at the left, sharp at the right, and what the scale counts.
    QFont signs = pixelFont(QStringLiteral("Arial"), 20);
    signs.setBold(true);
    painter.setFont(signs);
    painter.drawText(QRect(face.left() + 8, face.bottom() - 34, 30, 30),
                     Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("\u266D"));
    painter.drawText(QRect(face.right() - 38, face.bottom() - 34, 30, 30),
                     Qt::AlignRight | Qt::AlignBottom, QStringLiteral("\u266F"));
    QFont unit = pixelFont(QStringLiteral("Arial"), 10);
    painter.setFont(unit);
    painter.drawText(QRect(face.left(), face.bottom() - 36, face.width(), 14), Qt::AlignHCenter,
                     tr("cents"));
    painter.restore();
}

void TuningDisplay::paintNeedle(QPainter& painter) const
{
    const QRect face = dialFace();
    painter.save();
    // The needle is clipped to the face less its bottom row, so it never draws over the lower rim.
    painter.setClipRect(face.adjusted(0, 0, 0, -1));
    QColor needle = inkColor();
    // At rest the needle stands faintly at the middle.
    painter.setOpacity(m_view.showing ? 0.35 + 0.65 * m_view.strength : 0.3);
    const double cents = m_view.showing ? m_view.needle : 0.0;
    const QPointF tip = onScale(cents, kScaleRadius + 2.0);
    // The needle runs from radius 60 to 2 px past the scale; the part below the face is clipped
    // off, and the cover hides its foot.
    const QPointF base = onScale(cents, 60.0);
    QColor shadow(0, 0, 0, 50);
    painter.setPen(QPen(shadow, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(base + QPointF(2, 2), tip + QPointF(2, 2));
    painter.setPen(QPen(needle, 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(base, tip);
    painter.restore();

    // Drawn after restore, so the cover is neither faded with the needle nor limited by its clip.
    painter.drawPixmap(coverRect().topLeft(), coverPicture());
}

QRect TuningDisplay::coverRect()
{
    const QRect face = dialFace();
    // The face's bottom is at y 141. The result spans x 114 to 185 and y 124 to 141, a 72 by 18 px
    // strip centred on the pivot's x.
    return QRect(QPoint(kPivot.x() - 36, face.bottom() - 17), face.bottomRight())
        .intersected(QRect(kPivot.x() - 36, 0, 72, face.bottom() + 1));
}

const QPixmap& TuningDisplay::coverPicture() const
{
    // The cover over the needle's pivot, rising from the dial's lower edge; drawn once.
    const qreal ratio = devicePixelRatioF();
    // Cached like the dial pictures, by device pixel ratio, and dropped by changeEvent. The
    // painter is shifted so that drawing uses widget coordinates.
    if (m_cover.isNull() || m_cover.devicePixelRatio() != ratio) {
        const QRect rect = coverRect();
        m_cover = QPixmap(rect.size() * ratio);
        m_cover.setDevicePixelRatio(ratio);
        m_cover.fill(Qt::transparent);
        QPainter painter(&m_cover);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-rect.topLeft());
        const QRect face = dialFace();
        const QColor ink = inkColor();
        painter.setClipRect(face);
        // The centre (150, 152) lies 11 px below the face. The 34 by 26 ellipse rises to y 126, so
        // only its top cap shows inside the face clip.
        const QPointF centre(kPivot.x(), face.bottom() + 1 + 10);
        // The gradient's centre is 14 px above the ellipse's, so the cover is lightest near its
        // top (35% towards paper) and shades to pure ink at radius 40.
        QRadialGradient cover(centre - QPointF(0, 14), 40);
        cover.setColorAt(0.0, mix(ink, paperColor(), 0.35));
        cover.setColorAt(1.0, ink);
        painter.setPen(QPen(ink, 1.0));
        painter.setBrush(cover);
        painter.drawEllipse(centre, 34.0, 26.0);
    }
    return m_cover;
}

void TuningDisplay::paintShadowedText(QPainter& painter, const QRect& rect, int flags,
                                      const QString& text, const QColor& color) const
{
    // The shadow goes first: black at alpha 110, one pixel down and right. The text is then drawn
    // over it.
    painter.setPen(QColor(0, 0, 0, 110));
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(color);
    painter.drawText(rect, flags, text);
}

void TuningDisplay::paintReading(QPainter& painter) const
{
    const QColor text = textColor();
    painter.save();
    // At rest only the hint is drawn, and only while listening; the early return skips the whole
    // reading.
    if (!m_view.showing) {
        // At rest, only a quiet hint (and none while nothing can be heard: the status says why).
        if (m_view.listening) {
            painter.setOpacity(0.6);
            QFont hint = pixelFont(QStringLiteral("Arial"), 18);
            hint.setItalic(true);
            painter.setFont(hint);
            paintShadowedText(painter, kReading.adjusted(0, 4, 0, -4), Qt::AlignCenter,
                              tr("Play a string"), text);
        }
        painter.restore();
        return;
    }
    // Opacity runs from 0.4 for a faded reading up to 1.0 for a fresh one.
    painter.setOpacity(0.4 + 0.6 * m_view.strength);

    // The note, its sharp or flat raised and its octave lowered beside it.
    QFont big = pixelFont(QStringLiteral("Arial"), 50);
    big.setBold(true);
    QFont small = pixelFont(QStringLiteral("Arial"), 20);
    small.setBold(true);
    const int baseline = 202;
    const int left = 22;
    const QString letter = m_view.note.left(1);
    painter.setFont(big);
    // The letter is measured in the big font, so the sign and octave start 2 px past its advance
    // whatever its width.
    const int letterWidth = painter.fontMetrics().horizontalAdvance(letter);
    paintShadowedText(painter, QRect(left, baseline - 52, letterWidth + 4, 60),
                      Qt::AlignLeft | Qt::AlignBaseline, letter, text);
    painter.setFont(small);
    // The sign is drawn only for notes of two or more characters, top-aligned beside the letter.
    // The octave sits bottom-aligned below it.
    if (m_view.note.size() > 1)
        paintShadowedText(painter, QRect(left + letterWidth + 2, baseline - 48, 30, 24),
                          Qt::AlignLeft | Qt::AlignTop, withSigns(m_view.note).mid(1, 1), text);
    paintShadowedText(painter, QRect(left + letterWidth + 2, baseline - 22, 30, 24),
                      Qt::AlignLeft | Qt::AlignBottom, QString::number(m_view.octave), text);

    // The frequency and how far off, at the right.
    QFont hertz = pixelFont(QStringLiteral("Arial"), 20);
    hertz.setBold(true);
    painter.setFont(hertz);
    // Two decimals, so 82.406 shows as "82.41 Hz".
    paintShadowedText(painter, QRect(130, 156, 154, 26), Qt::AlignRight | Qt::AlignVCenter,
                      tr("%1 Hz").arg(m_view.frequency, 0, 'f', 2), text);
    painter.setFont(pixelFont(QStringLiteral("Arial"), 14));
    QString offText = tr("in tune");
    if (!m_view.inTune) {
        // Rounded before the sign is chosen, so -0.4 becomes 0 and shows without a sign. A value
        // of -3.4 shows as a minus sign and "3 cents", and tr picks the plural form for %n.
        const int cents = int(std::lround(m_view.cents));
        // A true minus sign.
        const QString sign = cents > 0   ? QStringLiteral("+")
                             : cents < 0 ? QStringLiteral("\u2212")
                                         : QString();
        offText = sign + tr("%n cents", nullptr, std::abs(cents));
    }
    paintShadowedText(painter, QRect(130, 182, 154, 22), Qt::AlignRight | Qt::AlignVCenter, offText,
                      text);
    painter.restore();
}

void TuningDisplay::paintStrings(QPainter& painter) const
{
    const PreparedSkin* prepared = skin();
    const SectionLook* look = prepared ? prepared->look(u"TOOLBUTTON") : nullptr;
    const SkinPicture* frame =
        prepared ? prepared->picture(u"TOOLBUTTON", u"BORDERSMASK") : nullptr;
    QFont font = pixelFont(QStringLiteral("Arial"), 13);
    font.setBold(true);
    painter.setFont(font);
    for (int i = 0; i < 6; ++i) {
        const QRect rect = stringRect(i);
        // A litString of -1, or any index past 5, lights nothing, and nothing is lit at rest.
        const bool lit = i == m_view.litString && m_view.showing;
        painter.save();
        // With a skin, each button uses the TOOLBUTTON look and frame in its Hot or Normal state.
        // Without a skin, it is filled with Highlight or Button from the palette.
        if (look) {
            paintElement(painter, rect.topLeft(),
                         {.look = look,
                          .frame = frame,
                          .state = lit ? SkinState::Hot : SkinState::Normal,
                          .size = rect.size(),
                          .fillsInterior = true});
        } else {
            painter.fillRect(rect, palette().color(lit ? QPalette::Highlight : QPalette::Button));
        }
        // A lit label uses the dial's ink, fades with strength and has no shadow. Unlit labels use
        // the wood's text colour with a shadow.
        const QColor ink = lit ? inkColor() : textColor();
        if (lit)
            painter.setOpacity(0.4 + 0.6 * m_view.strength);
        const QString name = withSigns(m_view.strings[size_t(i)]);
        if (lit) {
            painter.setPen(ink);
            painter.drawText(rect, Qt::AlignCenter, name);
        } else {
            paintShadowedText(painter, rect, Qt::AlignCenter, name, ink);
        }
        painter.restore();
    }
}

void TuningDisplay::paintStatus(QPainter& painter) const
{
    painter.save();
    painter.setFont(pixelFont(QStringLiteral("Arial"), 11));
    const QRect rect = kStatus.adjusted(2, 0, -2, 0);
    // Text too long for the 280 px row is cut off with an ellipsis at the right.
    const QString text =
        painter.fontMetrics().elidedText(m_view.status, Qt::ElideRight, rect.width());
    paintShadowedText(painter, rect, Qt::AlignLeft | Qt::AlignVCenter, text, textColor());
    painter.restore();
}

} // namespace sonaveld
