// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

namespace sonaveld {

/// Tells when the pointer enters or leaves a widget, or the widget gains or loses the keyboard
/// focus: the changes a themed component's hot look follows. By then the widget already reports
/// the new state (underMouse(), hasFocus()).
class InteractionWatcher : public QObject
{
    Q_OBJECT
public:
    /// Watches `widget`, which owns the watcher.
    explicit InteractionWatcher(QWidget* widget);

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace sonaveld
