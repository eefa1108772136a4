// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinData.h"
#include "SkinState.h"

#include <QAbstractButton>

namespace sonaveld {

class ThemedToolBar;

/// A button on a tool bar, on Qt's button class: it clicks on a left-button release over the
/// button it was pressed on, and a click(), from a key or an assistive tool, takes the same
/// path. A check button is checkable; the tool bar puts consecutive grouped ones into one
/// exclusive QButtonGroup, so a click puts the button down and raises the others of its group
/// before `clicked` is emitted, and a click on the button already down keeps it down and is
/// still a click. Shows only its glyph from the tool bar's image list; its caption is its
/// text, kept but not displayed. Takes no keyboard focus.
///
/// The tool bar draws it: its face from the "TOOLBUTTON" section, normal, hot under the
/// pointer, down while pressed or checked, without animation.
class ToolButton : public QAbstractButton, public Themed
{
    Q_OBJECT
public:
    enum class Style { Button, Check };

    /// Appends the button to `toolBar`; the tool bar owns it.
    explicit ToolButton(ThemedToolBar* toolBar);

    ThemedToolBar* toolBar() const { return m_toolBar; }

    /// Down is a check button's checked state (QAbstractButton::isDown(), which this hides, is
    /// only the pressed look while the mouse button is held). Setting it changes the state at
    /// once and never runs a click handler; putting a grouped button down raises the others of
    /// its group, and raising one may leave its group with none down.
    bool isDown() const { return isChecked(); }
    void setDown(bool down);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    int imageIndex() const { return m_imageIndex; }
    void setImageIndex(int index);

    bool isGrouped() const { return m_grouped; }
    void setGrouped(bool grouped);

    Style buttonStyle() const { return m_style; }
    void setButtonStyle(Style style);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    /// True while the pointer is over the button.
    bool isHot() const { return m_hot; }
    /// True while the left button is held since a press on this button.
    bool isHeld() const { return m_held; }

    /// Where the glyph's top-left corner lies in the current state.
    QPoint glyphOrigin() const;

    /// The skin state the face is drawn in now.
    SkinState skinState() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHot(bool hot);

    ThemedToolBar* m_toolBar;
    bool m_held = false;
    bool m_hot = false;
    int m_tag = 0;
    int m_imageIndex = -1;
    bool m_grouped = false;
    Style m_style = Style::Button;
};

} // namespace sonaveld
