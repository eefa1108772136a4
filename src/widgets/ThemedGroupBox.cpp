// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThemedGroupBox.h"

namespace sonaveld {

ThemedGroupBox::ThemedGroupBox(QWidget* parent, SkinManager* manager, const QString& section)
    : QGroupBox(parent), Themed(manager, section)
{
    setAlignment(Qt::AlignHCenter);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace sonaveld
