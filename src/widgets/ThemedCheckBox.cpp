// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThemedCheckBox.h"

namespace sonaveld {

ThemedCheckBox::ThemedCheckBox(QWidget* parent, SkinManager* manager, const QString& section)
    : QCheckBox(parent), Themed(manager, section)
{
    setFocusPolicy(Qt::StrongFocus);
}

} // namespace sonaveld
