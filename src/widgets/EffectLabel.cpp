// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EffectLabel.h"

#include "PreparedSkin.h"
#include "ShadowMask.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace sonaveld {

EffectLabel::EffectLabel(QWidget* parent, SkinManager* manager, const QString& section)
    : TextFittedWidget(parent), Themed(manager, section)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EffectLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    textChanged();
}

QColor EffectLabel::textColor() const
{
    const PreparedSkin* prepared = skin();
    if (prepared && prepared->effectLabelColor().isValid())
        return prepared->effectLabelColor();
    return m_fontColor;
}

void EffectLabel::setFontColor(const QColor& color)
{
    m_fontColor = color;
    update();
}

QSize EffectLabel::textSize() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(m_text), metrics.height()};
}

QSize EffectLabel::sizeHint() const
{
    return textSize() + QSize(kExtraSize, kExtraSize);
}

void EffectLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        textChanged();
    TextFittedWidget::changeEvent(event);
}

void EffectLabel::textChanged()
{
    // Made at the next painting: a label is often given its font and text before it is shown,
    // and the About window, built at start, is not shown until asked for.
    m_shadow = {};
    m_shadowMade = false;
    fitToText();
    update();
}

QImage EffectLabel::renderShadow() const
{
    const QSize size = textSize();
    if (size.isEmpty())
        return {};
    QImage shape(size, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter painter(&shape);
        painter.setFont(font());
        painter.setPen(Qt::black);
        painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), m_text);
    }
    const QImage mask = blurredShadowMask(shape.convertToFormat(QImage::Format_Alpha8));

    // Black with the mask as its alpha: drawn over the panel, 255 gives full black.
    QImage shadow(mask.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* in = mask.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            out[x] = qRgba(0, 0, 0, in[x]);
    }
    return shadow;
}

void EffectLabel::paintEvent(QPaintEvent*)
{
    if (!m_shadowMade) {
        m_shadow = renderShadow();
        m_shadowMade = true;
    }
    QPainter painter(this);
    // The mask has a one-pixel margin, so drawing it at the text's corner puts the text shape
    // one pixel right and down.
    if (!m_shadow.isNull())
        painter.drawImage(kTextOffset, m_shadow);
    painter.setFont(font());
    painter.setPen(textColor());
    painter.drawText(kTextOffset + QPoint(0, QFontMetrics(font()).ascent()), m_text);
}

} // namespace sonaveld
