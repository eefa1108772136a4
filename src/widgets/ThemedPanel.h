// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinData.h"

#include <QFrame>

namespace sonaveld {

/// A plain container drawn from its theme section ("PANEL", "PANEL_LOW"): the section's
/// background with its frame around it. Without a skin, a standard raised panel.
class ThemedPanel : public QFrame, public Themed
{
    Q_OBJECT
public:
    ThemedPanel(QWidget* parent, SkinManager* manager, const QString& section);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace sonaveld
