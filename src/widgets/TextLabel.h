// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextFittedWidget.h"
#include <QColor>
#include <QMetaMethod>
#include <QString>

namespace sonaveld {

/// A plain one-line caption with a transparent background, sized to its text.
///
/// The text is drawn in the label's font and in its palette's window-text colour, so a label
/// that sets neither shows the window's font and text colour. It reports the pointer entering
/// and leaving its rectangle and clicks (press and release of the left button inside it).
class TextLabel : public TextFittedWidget
{
    Q_OBJECT
public:
    explicit TextLabel(QWidget* parent);

    QString text() const { return m_text; }
    void setText(const QString& text);

    QColor fontColor() const;
    void setFontColor(const QColor& color);

    QSize sizeHint() const override;

    /// True when something acts on its clicks: the caption is then a link.
    bool isLink() const { return isSignalConnected(QMetaMethod::fromSignal(&TextLabel::clicked)); }

public slots:
    /// A click by other means than the pointer (an assistive tool): runs `clicked`.
    void click() { emit clicked(this); }

signals:
    void clicked(sonaveld::TextLabel* sender);
    void mouseEntered(sonaveld::TextLabel* sender);
    void mouseLeft(sonaveld::TextLabel* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_text;
    bool m_pressed = false;
};

} // namespace sonaveld
