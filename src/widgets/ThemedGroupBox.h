// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinData.h"

#include <QGroupBox>

namespace sonaveld {

/// A captioned frame around related controls, drawn from its theme section ("GROUPBOX"): the
/// body starts half way down the caption band, and the caption, centred at the top, lies on the
/// check-box section's background (so the outline stops on either side of it). Without a skin,
/// a standard group box.
class ThemedGroupBox : public QGroupBox, public Themed
{
    Q_OBJECT
public:
    ThemedGroupBox(QWidget* parent, SkinManager* manager, const QString& section);

    /// Where the caption and the body lie inside the box.
    QRect captionRect() const;
    QRect bodyRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace sonaveld
