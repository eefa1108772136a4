// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinData.h"

#include <QGroupBox>

namespace sonaveld {

/// A captioned frame around related controls, drawn from its theme section ("GROUPBOX").
class ThemedGroupBox : public QGroupBox, public Themed
{
    Q_OBJECT
public:
    ThemedGroupBox(QWidget* parent, SkinManager* manager, const QString& section);
};

} // namespace sonaveld
