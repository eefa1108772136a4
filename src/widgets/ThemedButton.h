// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinData.h"
#include "StateFade.h"

#include <QPushButton>

namespace sonaveld {

/// A push button drawn from its theme section ("BUTTON_BIG"): normal, hot while the pointer is
/// over it or it has the focus, pressed while held; changes fade as the section says, a press
/// shows at once. Without a skin, a standard push button.
class ThemedButton : public QPushButton, public Themed
{
    Q_OBJECT
public:
    ThemedButton(QWidget* parent, SkinManager* manager, const QString& section);

    /// The skin state the button shows once any fade is over.
    SkinState skinState() const { return m_fade.state(); }
    /// The fade between its looks, for whoever needs to step or watch it.
    StateFade& fade() { return m_fade; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void followState();

    StateFade m_fade;
};

} // namespace sonaveld
