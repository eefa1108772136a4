// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowMenu.h"

#include "Form.h"

#include <QPaintEvent>
#include <QPainter>

namespace sonaveld {

WindowMenu::WindowMenu(Form* window) : QMenu(window), m_window(window)
{
    setObjectName(QStringLiteral("WindowMenu"));
    // A pop-up does not take its font from the window it opens over.
    setFont(window->font());
}

void WindowMenu::paintEvent(QPaintEvent* event)
{
    const WindowDecoration& decoration = m_window->decoration();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    decoration.paintMenuBackground(painter, size(), palette());
    for (QAction* action : actions()) {
        const QRect rect = actionGeometry(action);
        if (!action->isVisible() || !event->region().intersects(rect))
            continue;
        const QString text = action->text();
        const qsizetype tab = text.indexOf(u'\t');
        decoration.paintMenuRow(painter,
                                {.rect = rect,
                                 .text = text.left(tab),
                                 .shortcut = tab < 0 ? QString() : text.mid(tab + 1),
                                 .separator = action->isSeparator(),
                                 .enabled = action->isEnabled(),
                                 .highlighted = action == activeAction(),
                                 .checked = action->isCheckable() && action->isChecked(),
                                 .submenu = action->menu() != nullptr},
                                font(), palette());
    }
}

} // namespace sonaveld
