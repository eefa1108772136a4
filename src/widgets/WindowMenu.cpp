// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowMenu.h"

#include "WindowDecoration.h"

#include <QPaintEvent>
#include <QPainter>

namespace sonaveld {

// Sets only the parent, the decoration and the font; it adds no entries.
WindowMenu::WindowMenu(QWidget* window, const WindowDecoration* decoration)
    : QMenu(window), m_decoration(decoration)
{
    setObjectName(QStringLiteral("WindowMenu"));
    // A pop-up does not take its font from the window it opens over.
    setFont(window->font());
}

WindowMenu::WindowMenu(QWidget* window, const WindowDecoration* decoration,
                       SkinProvider::BorderIcons icons)
    : WindowMenu(window, decoration)
{
    // Without the system menu, only the move entry (enabled) and the size entry (always disabled)
    // appear. With it come a disabled first entry, minimise enabled by the Minimize flag, a
    // separator and close.
    const bool systemMenu = icons.testFlag(SkinProvider::SystemMenu);
    auto add = [this](const QString& text, bool enabled) {
        QAction* action = addAction(text);
        action->setEnabled(enabled);
        return action;
    };
    if (systemMenu)
        add(QStringLiteral("Восстановить"), false);
    connect(add(QStringLiteral("Переместить"), true), &QAction::triggered, this,
            &WindowMenu::moveChosen);
    add(QStringLiteral("Размер"), false);
    if (systemMenu) {
        connect(add(QStringLiteral("Свернуть"), icons.testFlag(SkinProvider::Minimize)),
                &QAction::triggered, this, &WindowMenu::minimizeChosen);
        addSeparator();
        // The text after the tab becomes the row's shortcut column in paintEvent.
        connect(add(QStringLiteral("Закрыть\tAlt+F4"), true), &QAction::triggered, this,
                &WindowMenu::closeChosen);
    }
}

// The menu is drawn wholly by the decoration, not by QMenu's style: the background first, then
// each visible action whose geometry meets the dirty region.
void WindowMenu::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    m_decoration->paintMenuBackground(painter, size(), palette());
    for (QAction* action : actions()) {
        const QRect rect = actionGeometry(action);
        if (!action->isVisible() || !event->region().intersects(rect))
            continue;
        const QString text = action->text();
        // When there is no tab, indexOf gives -1, left(-1) returns the whole text, and the
        // shortcut stays empty.
        const qsizetype tab = text.indexOf(u'\t');
        m_decoration->paintMenuRow(painter,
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
