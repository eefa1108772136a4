// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SkinProvider.h"

#include "SkinManager.h"

#include <QWidget>

namespace sonaveld {

// The provider is a child of its window, so it is deleted with it.
SkinProvider::SkinProvider(QWidget* window, SkinManager* manager)
    : QObject(window), m_window(window), m_manager(manager)
{
    // Run once here so the window has the skin colour before any skin change; with skinning off
    // the palette is left as it is.
    applyWindowColor();
    // Without a manager there is no connection, and the window colour is never set.
    if (m_manager)
        connect(m_manager, &SkinManager::skinChanged, this, &SkinProvider::applyWindowColor);
}

void SkinProvider::applyWindowColor()
{
    // The frame gives its window the skin's window colour.
    if (m_manager && !m_manager->prepared().isEmpty()) {
        QPalette palette = m_window->palette();
        palette.setColor(QPalette::Window, m_manager->prepared().windowColor());
        m_window->setPalette(palette);
    }
}

void SkinProvider::setBorderIcons(BorderIcons icons)
{
    // Equal flags emit nothing, so the window does not lay out its title bar again for no change.
    if (icons == m_borderIcons)
        return;
    m_borderIcons = icons;
    emit changed();
}

} // namespace sonaveld
