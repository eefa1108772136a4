// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The assets library holds only compiled-in resources; this unit gives it a translation unit.
namespace sonaveld::assets {
int anchor()
{
    return 0;
}
} // namespace sonaveld::assets
