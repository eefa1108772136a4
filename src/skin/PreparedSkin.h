// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SectionLook.h"
#include "SkinPicture.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>

namespace sonaveld {

struct ImageRecord;
struct PatternRecord;
struct PatternSource;
struct StoredSkin;

/// A stored skin ready for painting. Each section becomes a SectionLook and each picture is cut
/// into frames the first time an element asks for it, and is kept from then on, so painting
/// neither parses text nor converts pictures twice, and start-up prepares only what the first
/// frame shows. Look-ups, with their parent chains, happen here and nowhere else.
///
/// Holds on to the stored skin it was made from, which must outlive it. GUI thread only.
class PreparedSkin
{
public:
    /// The picture of a pattern record (the wood), or a null image when it cannot be had. Asked
    /// each time a look needs it, so it should hand out a picture decoded once (as
    /// SkinManager::patternPicture() does).
    using PatternDecoder = std::function<QImage(const PatternRecord&)>;

    /// No skin: every look-up finds nothing.
    PreparedSkin() = default;
    /// Prepares `skin` with its master bitmap (any 24- or 32-bit picture) and, for screens with
    /// a device pixel ratio above 1, that bitmap at twice its size (null: none, the pictures are
    /// drawn from the 1x frames there too).
    PreparedSkin(const StoredSkin& skin, const QImage& masterBitmap,
                 const PatternDecoder& decodePattern, const QImage& masterBitmap2x = {});

    bool isEmpty() const { return m_skin == nullptr; }

    /// The section of that name, ignoring letter case; the first of the name wins.
    const SectionLook* look(QStringView section) const;

    /// The picture of `section` for `property` (BORDERSMASK, SLIDERMASK, BOXCHECKED, ...),
    /// found through the section's parent chain; nullptr when the skin has none.
    const SkinPicture* picture(QStringView section, QStringView property) const;

    /// The window colour both windows take (GLOBALINFO's colour).
    QColor windowColor() const { return m_windowColor; }
    /// The text colour of effect labels that take theirs from the skin (the second value of
    /// GLOBALINFO's font colour list).
    QColor effectLabelColor() const { return m_effectLabelColor; }

private:
    static QString key(QStringView section, QStringView property = {});
    std::shared_ptr<const SkinPicture> cut(const ImageRecord* record) const;
    QImage tile(const PatternSource& source) const;

    const StoredSkin* m_skin = nullptr;
    QImage m_master;   ///< 32-bit
    QImage m_master2x; ///< 32-bit, twice the size of m_master, or null
    PatternDecoder m_decodePattern;
    // Filled as elements ask; an entry without a value records that the skin has none.
    mutable QHash<QString, std::shared_ptr<const SectionLook>> m_looks;
    mutable QHash<QString, std::shared_ptr<const SkinPicture>> m_pictures;
    mutable QHash<const ImageRecord*, std::shared_ptr<const SkinPicture>> m_cut;
    QColor m_windowColor;
    QColor m_effectLabelColor;
};

} // namespace sonaveld
