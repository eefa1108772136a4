// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThemedToolBar.h"

#include "ImageList.h"
#include "SkinPainter.h"
#include "ToolButton.h"

#include <QButtonGroup>
#include <QPainter>
#include <QStyleOptionButton>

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
    // Every button is moved and resized at once to the new size.
    m_buttonSize = size;
    layoutButtons();
}

void ThemedToolBar::setImages(ImageList* images)
{
    m_images = images;
    // The images are only drawn, not stored on the buttons, so each button is repainted to show
    // the new ones.
    for (ToolButton* b : std::as_const(m_buttons))
        b->update();
}

void ThemedToolBar::addButton(ToolButton* button)
{
    m_buttons.push_back(button);
    layoutButtons();
    // Regrouped after each addition, since a new button can extend a run of grouped check buttons.
    regroup();
}

void ThemedToolBar::regroup()
{
    // The groups are rebuilt from scratch; deleting a QButtonGroup leaves its buttons in place.
    qDeleteAll(m_groups);
    m_groups.clear();
    QButtonGroup* group = nullptr;
    for (ToolButton* b : std::as_const(m_buttons)) {
        // Only consecutive grouped check buttons share one exclusive group; any other button ends
        // the run, so grouped checks A and B, a plain C, then a grouped check D give groups {A, B}
        // and {D}.
        if (!b->isGrouped() || b->buttonStyle() != ToolButton::Style::Check) {
            group = nullptr;
            continue;
        }
        if (!group) {
            group = new QButtonGroup(this);
            group->setExclusive(true);
            m_groups.push_back(group);
        }
        group->addButton(b);
    }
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

void ThemedToolBar::paintButton(QPainter& painter, const ToolButton& button) const
{
    // The skinned face fills its interior and takes the button's own state.
    if (const SectionLook* face = button.look()) {
        paintElement(painter, {},
                     {.look = face,
                      .frame = button.frame(),
                      .state = button.skinState(),
                      .size = button.size(),
                      .fillsInterior = true});
    } else if (button.isDown() || button.isHot() || button.isHeld()) {
        // Without a skin, a standard tool button face.
        QStyleOptionButton option;
        option.initFrom(&button);
        // Sunken while down or held, raised otherwise; an idle unskinned button gets no face, only
        // its glyph.
        option.state |=
            (button.isDown() || button.isHeld()) ? QStyle::State_Sunken : QStyle::State_Raised;
        if (button.isHot())
            option.state |= QStyle::State_MouseOver;
        button.style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, &button);
    }
    // The glyph is drawn over the face, skinned or not, whenever the bar has images.
    if (m_images)
        m_images->draw(painter, button.glyphOrigin(), button.imageIndex());
}

void ThemedToolBar::layoutButtons()
{
    int x = 0;
    int y = kTopIndent;
    for (ToolButton* b : std::as_const(m_buttons)) {
        // A button that would pass the right edge starts a new row, but the first of a row is
        // always placed even when wider than the bar; with 23-wide buttons on a 70-wide bar, three
        // fit per row at x 0, 23 and 46, and the fourth starts a new row one button height lower.
        if (x > 0 && x + m_buttonSize.width() > width()) {
            x = 0;
            y += m_buttonSize.height();
        }
        b->setGeometry(QRect(QPoint(x, y), m_buttonSize));
        x += m_buttonSize.width();
    }
}

} // namespace sonaveld
