// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QAction;
class QWidget;

namespace sonaveld {
class Form;
class WindowMenu;
} // namespace sonaveld

/// The main window's context menu: opened on its client area, in the look of the window menu
/// (MAINMENU, MENUITEM). Made when it is first opened; its owner adds the entries then.
class TunerMenu : public QObject
{
    Q_OBJECT
public:
    explicit TunerMenu(sonaveld::Form* window);

    /// Adds an entry; `shortcut` is the key shown at its right. Make it checkable on the action.
    QAction* addEntry(const QString& text, const QString& shortcut = {});
    /// Adds an entry that opens a menu of its own, in the same look; entries go into that.
    sonaveld::WindowMenu* addSubmenu(const QString& title);
    void addSeparator();

    sonaveld::WindowMenu* menu() const { return m_menu; }

    /// Opens the menu with its top-left corner at `globalPos`.
    void popup(QPoint globalPos);
    /// Opens it from the keyboard: at the middle of `focus` (the focused component), else at the
    /// client area's top-left corner.
    void popupFor(const QWidget* focus);

private:
    sonaveld::Form* m_window;
    sonaveld::WindowMenu* m_menu;
};
