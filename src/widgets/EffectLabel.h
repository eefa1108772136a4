// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

namespace sonaveld {

/// A caption with a soft black drop shadow, drawn straight over whatever lies behind it.
///
/// The shadow is the text shape one pixel right and down, blurred (see blurredShadowMask); the
/// text goes on top, three pixels in from the left and top edges. The label keeps itself
/// 8 pixels wider and taller than its text, which leaves room for the shadow.
class EffectLabel : public QWidget
{
    Q_OBJECT
public:
    /// The theme's light text colour, (255, 232, 186), which these labels take instead of
    /// their own font colour.
    static QColor defaultTextColor();

    explicit EffectLabel(QWidget* parent);

    QString text() const { return m_text; }
    void setText(const QString& text);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);

    /// Where the top-left corner of the text lies inside the label.
    static constexpr QPoint kTextOffset{3, 3};
    /// How much wider and taller than its text the label is.
    static constexpr int kExtraSize = 8;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void textChanged();
    QSize textSize() const;
    QImage renderShadow() const;

    QString m_text;
    QColor m_textColor;
    QImage m_shadow; // black, its alpha the blurred mask; drawn at kTextOffset
    bool m_shadowMade = false;
};

} // namespace sonaveld
