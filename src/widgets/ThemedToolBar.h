// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinData.h"

#include <QVector>
#include <QWidget>

class QButtonGroup;
class QPainter;

namespace sonaveld {

class ImageList;
class ToolButton;

/// A bar of tool buttons of one size, laid out left to right and wrapped into rows, that draws
/// its buttons.
///
/// Consecutive grouped check buttons form an exclusive group (a QButtonGroup of the bar): a
/// click puts the clicked button down and raises the others of its group; a click on the
/// button already down leaves it down. All down states are updated before the clicked button's
/// handler runs. A group never reaches past its own tool bar.
class ThemedToolBar : public QWidget, public Themed
{
    Q_OBJECT
public:
    ThemedToolBar(QWidget* parent, SkinManager* manager, const QString& section);

    void setButtonSize(QSize size);
    QSize buttonSize() const { return m_buttonSize; }

    void setImages(ImageList* images);
    ImageList* images() const { return m_images; }

    /// Buttons in the order they were added; index 0 is the first.
    int buttonCount() const { return int(m_buttons.size()); }
    ToolButton* button(int index) const { return m_buttons.value(index); }

    /// Appends `button` (its constructor does this).
    void addButton(ToolButton* button);
    /// Puts the buttons into their exclusive groups again (a button's style or grouping
    /// changed).
    void regroup();

    /// Draws `button` as it is now, at once (tool buttons never fade): its face from the
    /// skin, else a standard tool button's while it is down, pressed or hot; then its glyph.
    void paintButton(QPainter& painter, const ToolButton& button) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutButtons();

    QSize m_buttonSize{23, 22};
    ImageList* m_images = nullptr;
    QVector<ToolButton*> m_buttons;
    QVector<QButtonGroup*> m_groups;
};

} // namespace sonaveld
