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

struct PatternRecord;
struct StoredSkin;

/// A stored skin ready for painting, prepared once when the skin is applied: every named section
/// as a SectionLook, every picture cut into frames, and the picture look-ups (with their parent
/// chains) already resolved, so painting neither parses text nor converts pictures.
class PreparedSkin
{
public:
    /// Decodes the picture of a pattern record (the wood); a null image when it cannot.
    using PatternDecoder = std::function<QImage(const PatternRecord&)>;

    /// No skin: every look-up finds nothing.
    PreparedSkin() = default;
    /// Prepares `skin` with its master bitmap (any 24- or 32-bit picture).
    PreparedSkin(const StoredSkin& skin, const QImage& masterBitmap,
                 const PatternDecoder& decodePattern);

    bool isEmpty() const { return m_looks.isEmpty(); }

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

    QHash<QString, std::shared_ptr<const SectionLook>> m_looks;
    QHash<QString, std::shared_ptr<const SkinPicture>> m_pictures;
    QColor m_windowColor;
    QColor m_effectLabelColor;
};

} // namespace sonaveld
