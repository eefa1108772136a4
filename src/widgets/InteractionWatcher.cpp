// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InteractionWatcher.h"

#include <QEvent>
#include <QWidget>

namespace sonaveld {

InteractionWatcher::InteractionWatcher(QWidget* widget) : QObject(widget)
{
    // The watcher is parented to the widget, so it lives as long as the widget does.
    widget->installEventFilter(this);
}

bool InteractionWatcher::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        emit changed();
        break;
    default:
        break;
    }
    // No event is swallowed here, so the widget still handles the ones that were reported.
    return QObject::eventFilter(watched, event);
}

} // namespace sonaveld
