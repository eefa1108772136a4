// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PreparedSkin.h"
#include "Theme.h"

#include <QByteArrayView>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace sonaveld {

/// A theme as a skin manager is given it by its owner: the theme's records already read (the
/// program's are compiled into tables at build time) or else its data as stored, and the
/// pictures they name.
struct ThemeSource
{
    /// Read when the manager is made, unless records are given.
    QByteArrayView data{};
    std::optional<Theme> records{};
    /// The picture stored under a resource name ("TYPE/NAME"); a null image when none is.
    std::function<QImage(QStringView resource)> picture{};
    /// The same picture at twice its size, for screens at a device pixel ratio above 1; a null
    /// image when there is none or no screen needs it.
    std::function<QImage(QStringView resource)> picture2x{};
};

/// Holds the theme the windows are drawn with and applies it to every window.
///
/// Non-visual; owned by the main window and alive as long as it is, since the About window
/// takes its look from the same manager. On creation it takes the theme its owner hands it
/// (the program hands it the stored theme compiled into tables and its compiled-in pictures);
/// a theme that cannot be read, or none, leaves
/// the manager without a skin, and the windows keep their standard look.
///
/// Whenever a skin is applied it emits skinChanged(): what anyone looked up in the earlier
/// skin (its looks and pictures) is gone by then and must be looked up again.
class SkinManager : public QObject
{
    Q_OBJECT
public:
    explicit SkinManager(QObject* owner, ThemeSource theme = {});

    QString skinName() const { return m_skinName; }
    /// Selects the stored skin of that name (letter case included), else the first stored one,
    /// whose name then becomes the skin name; prepares its pictures.
    void setSkinName(const QString& name);

    QString skinDirectory() const { return m_skinDirectory; }
    void setSkinDirectory(const QString& dir) { m_skinDirectory = dir; }

    /// The applied skin's version, for information.
    QString skinInfo() const { return m_skinInfo; }

    /// Replaces the stored skins and settings with theme data (its pictures still come from the
    /// source the manager was made with); on malformed data keeps no skin and remembers the
    /// reason (themeError()). Returns whether the data were read.
    bool loadInternalSkins(QByteArrayView themeData);
    /// The same with theme records already read: the stored skins and settings become these.
    void loadInternalSkins(Theme theme);
    QString themeError() const { return m_themeError; }
    const Theme& theme() const { return m_theme; }

    /// The applied skin, or nullptr while skinning is off.
    const StoredSkin* skin() const { return m_skin; }

    /// The applied skin ready for painting; empty while skinning is off.
    const PreparedSkin& prepared() const { return m_prepared; }
    /// Counts the skins applied, so that what was looked up in an earlier one is looked up again.
    int generation() const { return m_generation; }

    /// The applied skin's master bitmap as a 24-bit picture (null if it has none).
    const QImage& masterBitmap() const { return m_masterBitmap; }
    /// The decoded picture of a pattern record of the applied skin (null if it cannot be had);
    /// each picture is decoded once, when first asked for.
    QImage patternPicture(const PatternRecord& pattern) const;

signals:
    /// A skin was applied, or skinning switched off: look up looks and pictures again, and
    /// repaint.
    void skinChanged();

private:
    void applySkin();
    QImage picture(const QString& resource) const;

    QString m_skinName;
    QString m_skinDirectory;
    QString m_skinInfo;
    Theme m_theme;
    QString m_themeError;
    std::function<QImage(QStringView resource)> m_pictures;
    std::function<QImage(QStringView resource)> m_pictures2x;
    const StoredSkin* m_skin = nullptr;
    QImage m_masterBitmap;
    mutable QHash<QString, QImage> m_patternPictures; ///< by resource, decoded once
    PreparedSkin m_prepared;
    int m_generation = 0;
};

} // namespace sonaveld
