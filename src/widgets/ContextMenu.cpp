// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ContextMenu.h"

#include "Form.h"

namespace sonaveld {

ContextMenu::ContextMenu(Form* window) : WindowMenu(window), m_window(window)
{
    setObjectName(QStringLiteral("ContextMenu"));
}

ContextMenu* ContextMenu::addSubmenu(const QString& title)
{
    auto* submenu = new ContextMenu(m_window);
    submenu->setTitle(title);
    addMenu(submenu);
    return submenu;
}

} // namespace sonaveld
