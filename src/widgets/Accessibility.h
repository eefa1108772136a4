// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sonaveld {

/// Makes our own components known to assistive tools (screen readers through AT-SPI, and the
/// like) as what they are: tool buttons as buttons, checkable for the check ones, that can be
/// pressed; track bars as sliders whose value is a percentage of their range; captions as text
/// and clickable captions as links; tool bars as tool bars, pictures as graphics and windows as
/// windows. Names are the components' accessible names, else their own texts. Call once, after the
/// application object exists.
void installAccessibility();

} // namespace sonaveld
