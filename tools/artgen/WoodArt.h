// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The wood texture repeated over themed backgrounds.
#pragma once

#include <QImage>

namespace artgen {

// 398 x 145 light-brown wood with wavy darker grain and two knots. Every feature is periodic in
// both directions, so tiles meet without a seam.
QImage woodTexture();

} // namespace artgen
