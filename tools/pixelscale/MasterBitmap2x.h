// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace pixelscale {

/// The theme's master bitmap at twice its size, for screens with a device pixel ratio above 1.
///
/// Every frame of every picture is doubled on its own (EdgeScale2x), so that no pixel of the
/// frame beside it or of another picture leaks in; a picture's grey masks are doubled with the
/// decisions made on its colours, so masks and holes stay where the colours put them; pattern
/// tiles are doubled as tiles (their edges wrap), so they still repeat without a seam. What no
/// picture claims is doubled as a whole.
QImage masterBitmap2x(const QImage& master);

} // namespace pixelscale
