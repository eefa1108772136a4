// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowDecoration.h"

#include <QVector>
#include <QWidget>

namespace sonaveld {

class Form;

/// A window's own title bar: the caption at the left and the window's buttons at the right,
/// drawn by the window's decoration in the window's activation state.
///
/// Dragging the bar anywhere but on a button moves the window, through the window manager's
/// own move where one runs, else by itself; double-clicking it does nothing. A right click
/// opens the window menu. A button acts when the left button is released over the button it
/// was pressed on.
class TitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit TitleBar(Form* window);

    /// The buttons, from the right edge leftwards.
    void setButtons(const QVector<TitleButtonKind>& buttons);
    const QVector<TitleButtonKind>& buttons() const { return m_buttons; }
    /// Where `kind` lies in the bar; null when the bar does not carry it.
    QRect buttonRect(TitleButtonKind kind) const;

    /// What the bar shows now.
    TitleBarView view() const;

signals:
    void buttonClicked(TitleButtonKind kind);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// Index of the button under `pos`, or -1.
    int buttonAt(QPoint pos) const;
    void setHovered(int index);
    void startMove(QMouseEvent* event);

    Form* m_window;
    QVector<TitleButtonKind> m_buttons;
    int m_hovered = -1;
    int m_pressed = -1;
    /// While the window moves by itself: where the pointer holds it, from its top-left corner.
    bool m_dragging = false;
    QPoint m_grip;
};

} // namespace sonaveld
