// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThemedToolBar.h"

#include "SkinPainter.h"
#include "ToolButton.h"

#include <QPainter>

namespace sonaveld {

namespace {
// Buttons sit this far below the bar's top edge.
constexpr int kTopIndent = 2;
} // namespace

ThemedToolBar::ThemedToolBar(QWidget* parent, SkinManager* manager, const QString& section)
    : QWidget(parent), Themed(manager, section)
{
    setFocusPolicy(Qt::NoFocus);
}

void ThemedToolBar::setButtonSize(QSize size)
{
    m_buttonSize = size;
    layoutButtons();
}

void ThemedToolBar::setImages(ImageList* images)
{
    m_images = images;
    for (ToolButton* b : std::as_const(m_buttons))
        b->update();
}

void ThemedToolBar::addButton(ToolButton* button)
{
    m_buttons.push_back(button);
    layoutButtons();
}

void ThemedToolBar::resizeEvent(QResizeEvent*)
{
    layoutButtons();
}

void ThemedToolBar::paintEvent(QPaintEvent*)
{
    // Nothing at all without a skin: the bar is see-through.
    if (!look())
        return;
    QPainter painter(this);
    paintElement(painter, {}, {.look = look(), .frame = frame(), .size = size()});
}

void ThemedToolBar::layoutButtons()
{
    int x = 0;
    int y = kTopIndent;
    for (ToolButton* b : std::as_const(m_buttons)) {
        if (x > 0 && x + m_buttonSize.width() > width()) {
            x = 0;
            y += m_buttonSize.height();
        }
        b->setGeometry(QRect(QPoint(x, y), m_buttonSize));
        x += m_buttonSize.width();
    }
}

void ThemedToolBar::buttonClicked(ToolButton* button)
{
    const int index = int(m_buttons.indexOf(button));
    if (index < 0)
        return;
    if (button->buttonStyle() == ToolButton::Style::Check) {
        if (button->isGrouped()) {
            auto inGroup = [](const ToolButton* b) {
                return b->isGrouped() && b->buttonStyle() == ToolButton::Style::Check;
            };
            for (int i = index - 1; i >= 0 && inGroup(m_buttons[i]); --i)
                m_buttons[i]->setDown(false);
            for (int i = index + 1; i < m_buttons.size() && inGroup(m_buttons[i]); ++i)
                m_buttons[i]->setDown(false);
            button->setDown(true);
        } else {
            button->setDown(!button->isDown());
        }
    }
    emit button->clicked(button);
}

} // namespace sonaveld
