// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ContextMenu.h"

#include "WindowFrame.h"

namespace sonaveld {

// The frame is kept as well as handed on, so that each submenu made later is drawn by the same
// window decoration.
ContextMenu::ContextMenu(WindowFrame* frame)
    : WindowMenu(frame->window(), &frame->decoration()), m_frame(frame)
{
    setObjectName(QStringLiteral("ContextMenu"));
}

ContextMenu* ContextMenu::addSubmenu(const QString& title)
{
    auto* submenu = new ContextMenu(m_frame);
    submenu->setTitle(title);
    addMenu(submenu);
    return submenu;
}

} // namespace sonaveld
