// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace sonaveld {

class SkinManager;

/// What a themed component records about its look: the manager that holds the theme and the
/// section of the theme it is drawn from.
struct SkinData
{
    SkinManager* manager = nullptr;
    QString section;
};

/// Base of every themed component: carries its SkinData.
class Themed
{
public:
    SkinData& skinData() { return m_skinData; }
    const SkinData& skinData() const { return m_skinData; }

protected:
    Themed(SkinManager* manager, const QString& section) : m_skinData{manager, section} {}
    ~Themed() = default;

private:
    SkinData m_skinData;
};

} // namespace sonaveld
