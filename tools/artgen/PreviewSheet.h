// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The theme's elements in each state, painted by the program's own skin painter from the stored
// theme and the pictures drawn just now: for looking at the art in use. Not a program asset.
#pragma once

#include <QImage>

namespace artgen {

QImage previewSheet();

} // namespace artgen
