// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinData.h"

#include <QPushButton>

namespace sonaveld {

/// A push button drawn from its theme section ("BUTTON_BIG").
class ThemedButton : public QPushButton, public Themed
{
    Q_OBJECT
public:
    ThemedButton(QWidget* parent, SkinManager* manager, const QString& section);
};

} // namespace sonaveld
