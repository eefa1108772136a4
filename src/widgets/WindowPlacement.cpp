// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowPlacement.h"

#include "WindowManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace sonaveld {

QRect outerGeometry(const QWidget* window)
{
    QRect outer = window->geometry();
    if (window->isVisible())
        if (const std::optional<QPoint> place =
                windowmanager::screenPosition(window->windowHandle()))
            outer.moveTopLeft(*place);
    return outer;
}

void centreOnDesktop(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is the window's own, so its outer size is known before it is shown.
    const QRect desktop = screen->virtualGeometry();
    const QSize outer = window->size();
    const int left = std::max(0, (desktop.width() - outer.width()) / 2);
    const int top = std::max(0, (desktop.height() - outer.height()) / 2);
    window->move(desktop.left() + left, desktop.top() + top);
}

void minimizeProgram(QWidget* window)
{
    QWidget* main = window->window();
    while (main->parentWidget())
        main = main->parentWidget()->window();
    main->showMinimized();
}

} // namespace sonaveld
