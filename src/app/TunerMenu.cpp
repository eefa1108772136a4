// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TunerMenu.h"

#include "Form.h"
#include "WindowMenu.h"

#include <QAction>

using namespace sonaveld;

TunerMenu::TunerMenu(Form* window)
    : QObject(window), m_window(window), m_menu(new WindowMenu(window))
{
    m_menu->setObjectName(QStringLiteral("TunerMenu"));
}

QAction* TunerMenu::addEntry(const QString& text, const QString& shortcut)
{
    return m_menu->addAction(shortcut.isEmpty() ? text : text + u'\t' + shortcut);
}

WindowMenu* TunerMenu::addSubmenu(const QString& title)
{
    auto* submenu = new WindowMenu(m_window);
    submenu->setTitle(title);
    m_menu->addMenu(submenu);
    return submenu;
}

void TunerMenu::addSeparator()
{
    m_menu->addSeparator();
}

void TunerMenu::popup(QPoint globalPos)
{
    m_menu->popup(globalPos);
}

void TunerMenu::popupFor(const QWidget* focus)
{
    if (focus && focus->window() == m_window && focus->isVisible())
        popup(focus->mapToGlobal(focus->rect().center()));
    else
        popup(m_window->client()->mapToGlobal(QPoint(0, 0)));
}
