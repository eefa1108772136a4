// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace sonaveld {

TextLabel::TextLabel(QWidget* parent) : TextFittedWidget(parent)
{
    // The label never takes keyboard focus; clicks reach it from the pointer or from click().
    setFocusPolicy(Qt::NoFocus);
}

void TextLabel::setText(const QString& text)
{
    m_text = text;
    // Refits now if shown, else on the next show, then repaints with the new text.
    fitToText();
    update();
}

QColor TextLabel::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

// Only the colour changes, so the size is not fitted again.
void TextLabel::setFontColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

QSize TextLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The width is the text's advance and the height the font's line height; an empty text gives
    // zero width.
    return {metrics.horizontalAdvance(m_text), metrics.height()};
}

void TextLabel::changeEvent(QEvent* event)
{
    // Both measures of sizeHint() depend on the font, so a font change refits the label.
    if (event->type() == QEvent::FontChange)
        fitToText();
    TextFittedWidget::changeEvent(event);
}

void TextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(fontColor());
    // The baseline sits at the ascent so the text's top touches y 0; no background is filled, so
    // what lies behind shows through.
    painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), m_text);
}

void TextLabel::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    emit mouseEntered(this);
}

void TextLabel::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit mouseLeft(this);
}

void TextLabel::mousePressEvent(QMouseEvent* event)
{
    // A press of any other button clears the flag, so a later left release after it is not a
    // click.
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a left press and release both over the label, as for a button.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the signal, so a slot that starts a new interaction finds no stale press.
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        emit clicked(this);
}

} // namespace sonaveld
