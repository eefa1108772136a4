// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThemedButton.h"

namespace sonaveld {

ThemedButton::ThemedButton(QWidget* parent, SkinManager* manager, const QString& section)
    : QPushButton(parent), Themed(manager, section)
{
    setFocusPolicy(Qt::StrongFocus);
    // Enter and Space both press the focused button, as on the desktop it was designed for.
    setAutoDefault(true);
}

} // namespace sonaveld
