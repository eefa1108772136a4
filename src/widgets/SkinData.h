// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace sonaveld {

class PreparedSkin;
class SkinManager;
struct SectionLook;
struct SkinPicture;

/// What a themed component records about its look: the manager that holds the theme and the
/// section of the theme it is drawn from.
struct SkinData
{
    SkinManager* manager = nullptr;
    QString section;
};

/// Base of every themed component: carries its SkinData and finds what it paints with in the
/// applied skin. While skinning is off (no manager, or a manager without a skin) skin() is
/// nullptr and the component keeps its standard look.
class Themed
{
public:
    const SkinData& skinData() const { return m_skinData; }
    void setSkinSection(const QString& section);

    /// The applied skin, or nullptr while skinning is off.
    const PreparedSkin* skin() const;
    /// The component's own section in the applied skin.
    const SectionLook* look() const;
    /// The component's own frame (its section's BORDERSMASK, through the parent chain).
    const SkinPicture* frame() const;
    /// Another picture of the component's own section (SLIDERMASK, SLIDERCHANNEL, ...).
    const SkinPicture* picture(QStringView property) const;

protected:
    Themed(SkinManager* manager, const QString& section) : m_skinData{manager, section} {}
    ~Themed() = default;

private:
    void resolve() const;

    SkinData m_skinData;
    // Looked up once per applied skin.
    mutable int m_generation = -1;
    mutable const SectionLook* m_look = nullptr;
    mutable const SkinPicture* m_frame = nullptr;
};

} // namespace sonaveld
