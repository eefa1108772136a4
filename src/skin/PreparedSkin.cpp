// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PreparedSkin.h"

#include "ColorRef.h"
#include "Theme.h"

#include <QSet>

#include <atomic>

namespace sonaveld {

namespace {

quint64 nextId()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

bool isPatternProperty(QStringView property)
{
    return property.compare(u"PATTERN", Qt::CaseInsensitive) == 0 ||
           property.compare(u"HOTPATTERN", Qt::CaseInsensitive) == 0;
}

} // namespace

QString PreparedSkin::key(QStringView section, QStringView property)
{
    QString k = section.toString().toUpper();
    if (!property.isEmpty())
        k += u'|' + property.toString().toUpper();
    return k;
}

PreparedSkin::PreparedSkin(const StoredSkin& skin, const QImage& masterBitmap,
                           const PatternDecoder& decodePattern)
{
    const QImage master = masterBitmap.convertToFormat(QImage::Format_RGB32);

    // Each record is cut once, however many sections reach it through their parents.
    QHash<const ImageRecord*, std::shared_ptr<const SkinPicture>> cut;
    auto pictureOf = [&](const ImageRecord* record) -> std::shared_ptr<const SkinPicture> {
        if (!record)
            return nullptr;
        if (cut.contains(record))
            return cut.value(record);
        auto picture = std::make_shared<SkinPicture>(cutSkinPicture(*record, master));
        picture->id = nextId();
        std::shared_ptr<const SkinPicture> result;
        if (!picture->isEmpty())
            result = std::move(picture);
        cut.insert(record, result);
        return result;
    };
    QHash<const PatternRecord*, QImage> decoded;
    auto tileOf = [&](const PatternSource& source) -> QImage {
        if (source.pattern) {
            if (!decoded.contains(source.pattern))
                decoded.insert(
                    source.pattern,
                    decodePattern(*source.pattern).convertToFormat(QImage::Format_RGB32));
            return decoded.value(source.pattern);
        }
        return source.tile ? patternTile(*source.tile, master) : QImage();
    };

    QSet<QString> properties;
    for (const ImageRecord& image : skin.images)
        if (!isPatternProperty(image.propertyName))
            properties.insert(image.propertyName.toUpper());

    for (const SectionRecord& section : skin.sections) {
        if (section.sectionName.isEmpty() || m_looks.contains(key(section.sectionName)))
            continue; // the first record of a name wins; the closing record has none
        const QImage pattern = tileOf(skin.pattern(section.sectionName, u"PATTERN"));
        const QImage hotPattern = tileOf(skin.pattern(section.sectionName, u"HOTPATTERN"));
        auto look = std::make_shared<SectionLook>(makeSectionLook(section, pattern, hotPattern));
        look->id = nextId();
        m_looks.insert(key(section.sectionName), std::move(look));
        for (const QString& property : std::as_const(properties))
            if (auto picture = pictureOf(skin.image(section.sectionName, property)))
                m_pictures.insert(key(section.sectionName, property), picture);
    }

    if (const SectionLook* global = look(u"GLOBALINFO")) {
        m_windowColor = global->normal.color;
        const qint64 labelColor = global->normal.font.contours[0];
        m_effectLabelColor = labelColor >= 0 ? fromColorRef(quint32(labelColor)) : QColor();
    }
}

const SectionLook* PreparedSkin::look(QStringView section) const
{
    if (section.isEmpty())
        return nullptr;
    const auto found = m_looks.constFind(key(section));
    return found == m_looks.constEnd() ? nullptr : found->get();
}

const SkinPicture* PreparedSkin::picture(QStringView section, QStringView property) const
{
    if (section.isEmpty() || property.isEmpty())
        return nullptr;
    const auto found = m_pictures.constFind(key(section, property));
    return found == m_pictures.constEnd() ? nullptr : found->get();
}

} // namespace sonaveld
