// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PreparedSkin.h"

#include "ColorRef.h"
#include "Theme.h"

#include <atomic>

namespace sonaveld {

namespace {

// One counter for the whole process, starting from 1, so ids never repeat across prepared skins,
// and 0 stays free for looks and pictures that are not cached.
quint64 nextId()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

} // namespace

// Upper-casing makes look-ups ignore letter case: ("GlobalInfo", "Pattern") gives
// "GLOBALINFO|PATTERN".
QString PreparedSkin::key(QStringView section, QStringView property)
{
    QString k = section.toString().toUpper();
    if (!property.isEmpty())
        k += u'|' + property.toString().toUpper();
    return k;
}

// m_skin is set in the initializer list before the body runs, so look() below already finds the
// skin's sections.
PreparedSkin::PreparedSkin(const StoredSkin& skin, const QImage& masterBitmap,
                           const PatternDecoder& decodePattern, const QImage& masterBitmap2x)
    : m_skin(&skin), m_master(masterBitmap.convertToFormat(QImage::Format_RGB32)),
      m_decodePattern(decodePattern)
{
    // Only a bitmap of exactly twice the size holds the same pictures at the doubled places.
    if (!m_master.isNull() && masterBitmap2x.size() == m_master.size() * 2)
        m_master2x = masterBitmap2x.convertToFormat(QImage::Format_RGB32);
    if (const SectionLook* global = look(u"GLOBALINFO")) {
        m_windowColor = global->normal.color;
        // The second value of the font colour list, read as the first contour's place.
        const qint64 labelColor = global->normal.font.contours[0];
        // A negative entry stands for no colour and leaves the colour invalid, as it also stays
        // when there is no GLOBALINFO section.
        m_effectLabelColor = labelColor >= 0 ? fromColorRef(quint32(labelColor)) : QColor();
    }
}

// The cache is keyed by record address, so two section and property pairs that lead to one record
// share a single cut picture and id.
std::shared_ptr<const SkinPicture> PreparedSkin::cut(const ImageRecord* record) const
{
    if (!record)
        return nullptr;
    // Each record is cut once, however many sections reach it through their parents.
    const auto found = m_cut.constFind(record);
    if (found != m_cut.constEnd())
        return *found;
    auto picture = std::make_shared<SkinPicture>(cutSkinPicture(*record, m_master));
    // The 2x frames are cut only when the constructor kept a bitmap of exactly double size.
    if (!m_master2x.isNull())
        picture->hiDpiFrames = cutSkinPicture(*record, m_master2x, 2).frames;
    picture->id = nextId();
    std::shared_ptr<const SkinPicture> result;
    // A picture without frames is cached as nullptr, so it is neither cut again nor handed out.
    if (!picture->isEmpty())
        result = std::move(picture);
    m_cut.insert(record, result);
    return result;
}

// A pattern record takes precedence and goes through the decoder; otherwise a tile is cut from the
// master bitmap; with neither, the result is a null image.
QImage PreparedSkin::tile(const PatternSource& source) const
{
    if (source.pattern)
        return m_decodePattern(*source.pattern).convertToFormat(QImage::Format_RGB32);
    return source.tile ? patternTile(*source.tile, m_master) : QImage();
}

// Misses are cached too, as empty entries, so a missing section is searched for only once. The
// returned pointer points into a shared_ptr's object, so it stays valid when the hash grows.
const SectionLook* PreparedSkin::look(QStringView section) const
{
    if (!m_skin || section.isEmpty())
        return nullptr;
    const QString k = key(section);
    auto found = m_looks.constFind(k);
    if (found == m_looks.constEnd()) {
        std::shared_ptr<SectionLook> look;
        if (const SectionRecord* record = m_skin->section(section)) {
            look = std::make_shared<SectionLook>(
                makeSectionLook(*record, tile(m_skin->pattern(section, u"PATTERN")),
                                tile(m_skin->pattern(section, u"HOTPATTERN"))));
            look->id = nextId();
        }
        found = m_looks.insert(k, std::move(look));
    }
    return found->get();
}

// Both names are needed. The first call for a pair cuts through cut(), and later calls return the
// cached result, including nullptr.
const SkinPicture* PreparedSkin::picture(QStringView section, QStringView property) const
{
    if (!m_skin || section.isEmpty() || property.isEmpty())
        return nullptr;
    const QString k = key(section, property);
    auto found = m_pictures.constFind(k);
    if (found == m_pictures.constEnd())
        found = m_pictures.insert(k, cut(m_skin->image(section, property)));
    return found->get();
}

} // namespace sonaveld
