// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SkinManager.h"

#include "ThemeReader.h"

namespace sonaveld {

SkinManager::SkinManager(QObject* owner, ThemeSource theme)
    : QObject(owner), m_pictures(std::move(theme.picture)), m_pictures2x(std::move(theme.picture2x))
{
    if (theme.records)
        loadInternalSkins(std::move(*theme.records));
    else if (theme.data.isEmpty())
        m_themeError = QStringLiteral("no theme was given");
    else
        loadInternalSkins(theme.data);
}

bool SkinManager::loadInternalSkins(QByteArrayView themeData)
{
    ThemeReadResult read = readTheme(themeData);
    if (!read.ok()) {
        m_themeError = read.error;
        m_theme = Theme{};
        applySkin();
        return false;
    }
    loadInternalSkins(std::move(read.theme));
    return true;
}

void SkinManager::loadInternalSkins(Theme theme)
{
    m_themeError.clear();
    m_theme = std::move(theme);
    m_skinName = m_theme.manager.skinName;
    m_skinDirectory = m_theme.manager.skinDirectory;
    m_skinInfo = m_theme.manager.skinInfo;
    applySkin();
}

void SkinManager::setSkinName(const QString& name)
{
    const StoredSkin* chosen = m_theme.skinFor(name);
    if (chosen && chosen == m_skin) {
        m_skinName = chosen->name; // already applied and prepared
        return;
    }
    m_skinName = name;
    applySkin();
}

void SkinManager::applySkin()
{
    m_skin = m_theme.skinFor(m_skinName);
    m_masterBitmap = QImage();
    m_patternPictures.clear();
    m_prepared = PreparedSkin();
    ++m_generation;
    if (!m_skin) {
        emit skinChanged();
        return;
    }
    m_skinName = m_skin->name;
    m_skinInfo = m_skin->version;
    // Sections and pictures are prepared from these when elements first ask for them, never
    // again at painting time.
    m_masterBitmap = picture(m_skin->masterBitmap).convertToFormat(QImage::Format_RGB32);
    // The bitmap at twice its size (made at build time) only where a screen will show it.
    const QImage master2x = m_pictures2x && !m_skin->masterBitmap.isEmpty()
                                ? m_pictures2x(m_skin->masterBitmap)
                                : QImage();
    m_prepared = PreparedSkin(
        *m_skin, m_masterBitmap, [this](const PatternRecord& p) { return patternPicture(p); },
        master2x);
    emit skinChanged();
}

QImage SkinManager::picture(const QString& resource) const
{
    return m_pictures && !resource.isEmpty() ? m_pictures(resource) : QImage();
}

QImage SkinManager::patternPicture(const PatternRecord& pattern) const
{
    // Decoded when first asked for: the first frame needs the wood, nothing needs it sooner.
    auto found = m_patternPictures.constFind(pattern.image);
    if (found == m_patternPictures.constEnd())
        found = m_patternPictures.insert(pattern.image, picture(pattern.image));
    return *found;
}

} // namespace sonaveld
