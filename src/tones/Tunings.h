// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

namespace sonaveld::tones {

/// The tunings the tuner offers, and the player's own.
enum class Tuning {
    Standard,
    DropD,
    DoubleDropD,
    Dadgad,
    OpenD,
    OpenG,
    OpenE,
    HalfStepDown,
    WholeStepDown,
    Custom
};

/// A listed tuning: how the menu names it (in English, the source of its translations: see
/// tuningTitle), how the settings file names it, and the note of each string, string 1 (the
/// highest) first.
struct TuningInfo
{
    Tuning tuning;
    const char* title;
    QStringView key;
    std::array<QStringView, 6> notes;
};

/// The nine listed tunings, in menu order (Custom is not among them).
std::span<const TuningInfo> listedTunings();

/// The menu's name of a listed tuning, in the user's language.
QString tuningTitle(const TuningInfo& info);

/// The listed tuning `tuning`; nothing for Custom.
const TuningInfo* tuningInfo(Tuning tuning);

/// The tuning the settings file names `key` ("drop-d"; "custom" too), or nothing.
std::optional<Tuning> tuningByKey(QStringView key);
QStringView tuningKey(Tuning tuning);

/// Reference pitch of A4: its range in whole hertz and the values one click away.
constexpr int kLowestReferencePitch = 415;
constexpr int kHighestReferencePitch = 466;
constexpr int kDefaultReferencePitch = 440;
constexpr std::array<int, 5> kPresetReferencePitches{415, 432, 440, 442, 443};

} // namespace sonaveld::tones
