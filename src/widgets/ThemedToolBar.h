// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinData.h"

#include <QVector>
#include <QWidget>

namespace sonaveld {

class ImageList;
class ToolButton;

/// A bar of tool buttons of one size, laid out left to right and wrapped into rows.
///
/// Consecutive grouped check buttons form an exclusive group: a click puts the clicked button
/// down and raises the others of its group; a click on the button already down leaves it down.
/// The bar updates all down states before it runs the clicked button's handler. A group never
/// reaches past its own tool bar.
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

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ToolButton;
    void addButton(ToolButton* button);
    void buttonClicked(ToolButton* button);
    void layoutButtons();

    QSize m_buttonSize{23, 22};
    ImageList* m_images = nullptr;
    QVector<ToolButton*> m_buttons;
};

} // namespace sonaveld
