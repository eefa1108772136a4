// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

namespace sonaveld::product {

/// Where users send their remarks; shown on the About window and used in its mail link.
inline constexpr QStringView authorEmail = u"sonaveld@example.com";

/// The product's web site: information and new versions.
inline constexpr QStringView webAddress = u"https://www.example.com/sonaveld/";

/// Subject of the mail the About window's e-mail link starts.
inline constexpr QStringView mailSubject = u"Guitar Sonaveld 1.0";

} // namespace sonaveld::product
