// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program icon: an acoustic guitar lying diagonally over an orange-to-red background.
#pragma once

#include <QImage>

namespace artgen {

// The icon at `size` x `size` pixels, straight alpha. `scale` 2 draws the design of that size
// at twice the resolution, for HiDPI screens (the desktop's NxN@2 icons).
QImage iconPicture(int size, int scale = 1);

} // namespace artgen
