// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program icon: an acoustic guitar lying diagonally over an orange-to-red background.
#pragma once

#include <QImage>

namespace artgen {

// The icon at `size` x `size` pixels, straight alpha.
QImage iconPicture(int size);

} // namespace artgen
