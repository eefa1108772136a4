// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinData.h"
#include "SkinState.h"

#include <QWidget>

namespace sonaveld {

class ThemedToolBar;

/// A button on a tool bar. As a check button it stays down when clicked; the tool bar keeps
/// its group exclusive. Shows only its glyph from the tool bar's image list; its caption is
/// kept but not displayed. Takes no keyboard focus.
///
/// Its face comes from the "TOOLBUTTON" section of the tool bar's skin: normal, hot under the
/// pointer, down while pressed or checked, without animation.
class ToolButton : public QWidget, public Themed
{
    Q_OBJECT
public:
    enum class Style { Button, Check };

    /// Appends the button to `toolBar`; the tool bar owns it.
    explicit ToolButton(ThemedToolBar* toolBar);

    ThemedToolBar* toolBar() const { return m_toolBar; }

    /// Setting Down changes the state at once and never runs a click handler.
    bool isDown() const { return m_down; }
    void setDown(bool down);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    int imageIndex() const { return m_imageIndex; }
    void setImageIndex(int index);

    bool isGrouped() const { return m_grouped; }
    void setGrouped(bool grouped) { m_grouped = grouped; }

    Style buttonStyle() const { return m_style; }
    void setButtonStyle(Style style) { m_style = style; }

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }

    /// True while the pointer is over the button.
    bool isHot() const { return m_hot; }

    /// Where the glyph's top-left corner lies in the current state.
    QPoint glyphOrigin() const;

    /// The skin state the face is drawn in now.
    SkinState skinState() const;

public slots:
    /// A click by other means than the pointer (a key, an assistive tool): the same path as a
    /// completed pointer click, the tool bar's group update and then `clicked`.
    void click();

signals:
    /// A completed click: the tool bar has already updated the down states.
    void clicked(ToolButton* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class ThemedToolBar;

    ThemedToolBar* m_toolBar;
    bool m_down = false;
    bool m_pressed = false; // left button held since a press on this button
    bool m_hot = false;
    int m_tag = 0;
    int m_imageIndex = -1;
    bool m_grouped = false;
    Style m_style = Style::Button;
    QString m_caption;
};

} // namespace sonaveld
