// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThemedPanel.h"

namespace sonaveld {

ThemedPanel::ThemedPanel(QWidget* parent, SkinManager* manager, const QString& section)
    : QFrame(parent), Themed(manager, section)
{
    setFrameStyle(section.compare(u"PANEL_LOW", Qt::CaseInsensitive) == 0
                      ? QFrame::StyledPanel | QFrame::Sunken
                      : QFrame::StyledPanel | QFrame::Raised);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace sonaveld
