// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinData.h"
#include "SkinState.h"

#include <QCheckBox>

namespace sonaveld {

/// A check box drawn from its theme section ("CHECKBOX"): the skin's check glyph for its check
/// state at the left margin, centred vertically, then the caption. The glyph shows its pressed
/// frame while the box is held and its hot frame while the pointer is over it or it has the
/// focus, and so do the caption's colours. Without a skin, a standard check box.
class ThemedCheckBox : public QCheckBox, public Themed
{
    Q_OBJECT
public:
    ThemedCheckBox(QWidget* parent, SkinManager* manager, const QString& section);

    /// The skin state the box is drawn in now.
    SkinState skinState() const;
    /// Where the check glyph lies (empty without a skin).
    QRect glyphRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    const SkinPicture* glyph() const;
};

} // namespace sonaveld
