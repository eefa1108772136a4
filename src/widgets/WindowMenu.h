// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMenu>

namespace sonaveld {

class Form;

/// A window's menu, opened from its title bar (or its client area) and drawn by the window's
/// decoration: the menu's background, and each entry's text with its shortcut text at the right
/// (the part of an action's text after a tab), a tick before a checked entry and an arrow after
/// one that opens a menu of its own. The highlighted entry lights up; greyed entries never do.
class WindowMenu : public QMenu
{
    Q_OBJECT
public:
    explicit WindowMenu(Form* window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Form* m_window;
};

} // namespace sonaveld
