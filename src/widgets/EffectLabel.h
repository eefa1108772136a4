// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinData.h"

#include "TextFittedWidget.h"
#include <QColor>
#include <QImage>
#include <QString>

namespace sonaveld {

/// A caption with a soft black drop shadow, drawn straight over whatever lies behind it.
///
/// The shadow is the text shape one pixel right and down, blurred (see blurredShadowMask); the
/// text goes on top, three pixels in from the left and top edges. The label keeps itself
/// 8 pixels wider and taller than its text, which leaves room for the shadow.
///
/// Its text colour is the skin's effect-label colour (GLOBALINFO's light text colour) while a
/// skin is applied, else its own font colour.
class EffectLabel : public TextFittedWidget, public Themed
{
    Q_OBJECT
public:
    explicit EffectLabel(QWidget* parent, SkinManager* manager = nullptr,
                         const QString& section = QStringLiteral("GLOBALINFO"));

    QString text() const { return m_text; }
    void setText(const QString& text);

    /// The colour the text is drawn in.
    QColor textColor() const;
    /// The label's own font colour, used while no skin gives one.
    void setFontColor(const QColor& color);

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
    QColor m_fontColor = Qt::black;
    QImage m_shadow; // black, its alpha the blurred mask; drawn at kTextOffset
    bool m_shadowMade = false;
};

} // namespace sonaveld
