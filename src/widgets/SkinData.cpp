// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SkinData.h"

#include "SkinManager.h"

namespace sonaveld {

void Themed::setSkinSection(const QString& section)
{
    // Putting the generation back to -1 makes the next look() or frame() repeat the lookup in the
    // new section.
    m_skinData.section = section;
    m_generation = -1;
}

const PreparedSkin* Themed::skin() const
{
    const SkinManager* manager = m_skinData.manager;
    // Skinning counts as off both without a manager and when the manager's prepared skin is empty.
    return manager && !manager->prepared().isEmpty() ? &manager->prepared() : nullptr;
}

void Themed::resolve() const
{
    const SkinManager* manager = m_skinData.manager;
    const int generation = manager ? manager->generation() : 0;
    // Without a manager the generation is 0, so the first call (cache at -1) stores two nulls and
    // later calls return at once.
    if (generation == m_generation)
        return;
    m_generation = generation;
    const PreparedSkin* prepared = skin();
    m_look = prepared ? prepared->look(m_skinData.section) : nullptr;
    m_frame = prepared ? prepared->picture(m_skinData.section, u"BORDERSMASK") : nullptr;
}

const SectionLook* Themed::look() const
{
    resolve();
    return m_look;
}

const SkinPicture* Themed::frame() const
{
    resolve();
    return m_frame;
}

// Unlike look() and frame(), this lookup is not cached and runs on every call.
const SkinPicture* Themed::picture(QStringView property) const
{
    const PreparedSkin* prepared = skin();
    return prepared ? prepared->picture(m_skinData.section, property) : nullptr;
}

} // namespace sonaveld
