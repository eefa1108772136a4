// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowDecoration.h"

#include <QVector>
#include <QWidget>

namespace sonaveld {

class WindowMover;

/// A window's own title bar: the caption at the left and the window's buttons at the right,
/// drawn by the window's decoration in the window's activation state. Its buttons are laid out
/// when they or the bar's size change, not while the pointer moves.
///
/// Dragging the bar anywhere but on a button moves the window (through `mover`); double-clicking
/// it does nothing. A right click asks for the window menu. A button acts when the left button
/// is released over the button it was pressed on.
class TitleBar : public QWidget
{
    Q_OBJECT
public:
    /// A child of `window`, drawn by `decoration` (which must outlive the bar).
    TitleBar(QWidget* window, const WindowDecoration* decoration, WindowMover* mover);

    /// The buttons, from the right edge leftwards.
    void setButtons(const QVector<TitleButtonKind>& buttons);
    const QVector<TitleButtonKind>& buttons() const { return m_buttons; }
    /// Where `kind` lies in the bar; null when the bar does not carry it.
    QRect buttonRect(TitleButtonKind kind) const;

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    /// What the bar shows now.
    TitleBarView view() const;

signals:
    void buttonClicked(sonaveld::TitleButtonKind kind);
    /// A right click at `globalPos`, once the click is over.
    void menuRequested(QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void layoutButtons();
    /// Index of the button under `pos`, or -1.
    int buttonAt(QPoint pos) const;
    void setHovered(int index);

    const WindowDecoration* m_decoration;
    WindowMover* m_mover;
    QString m_caption;
    QVector<TitleButtonKind> m_buttons;
    QVector<QRect> m_buttonRects;
    int m_hovered = -1;
    int m_pressed = -1;
};

} // namespace sonaveld
