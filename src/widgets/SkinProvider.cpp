// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SkinProvider.h"

#include <QWidget>

namespace sonaveld {

SkinProvider::SkinProvider(QWidget* window, SkinManager* manager)
    : QObject(window), m_window(window), m_manager(manager)
{
}

} // namespace sonaveld
