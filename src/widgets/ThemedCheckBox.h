// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinData.h"

#include <QCheckBox>

namespace sonaveld {

/// A check box drawn from its theme section ("CHECKBOX").
class ThemedCheckBox : public QCheckBox, public Themed
{
    Q_OBJECT
public:
    ThemedCheckBox(QWidget* parent, SkinManager* manager, const QString& section);
};

} // namespace sonaveld
