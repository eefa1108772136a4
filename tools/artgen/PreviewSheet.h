// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A mock-up of the themed elements built from the drawn pictures, for looking at the art in use
// (frames cut into pieces and stretched, masks applied over backgrounds). Not a program asset.
#pragma once

#include <QImage>

namespace artgen {

QImage previewSheet();

} // namespace artgen
