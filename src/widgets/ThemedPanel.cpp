// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThemedPanel.h"

#include "SkinPainter.h"

#include <QPaintEvent>
#include <QPainter>

namespace sonaveld {

ThemedPanel::ThemedPanel(QWidget* parent, SkinManager* manager, const QString& section)
    : QFrame(parent), Themed(manager, section)
{
    // The raised style shows only when the skin is off and QFrame paints.
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setFocusPolicy(Qt::NoFocus);
}

void ThemedPanel::paintEvent(QPaintEvent* event)
{
    if (!look()) {
        QFrame::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // Only the area the paint event asks for is passed on, unlike the other themed widgets, which
    // paint all of themselves.
    paintElement(painter, {}, {.look = look(), .frame = frame(), .size = size()}, event->rect());
}

} // namespace sonaveld
