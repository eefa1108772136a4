// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EmbeddedPictures.h"

#include "Blending.h"
#include "PngReader.h"
#include "ResourceCatalog.h"

#include <QGuiApplication>
#include <QSysInfo>
#include <QtEndian>

namespace sonaveld::imaging {

namespace {

bool isPngType(QStringView type)
{
    return type == u"PNG" || type == u"MAINICON";
}

/// The pixels of picture `name` as decoded at build time, resource type `preparedType`: width,
/// height, then one word per pixel, all 32-bit little-endian; the words are `format`'s. A null
/// image when there are none or they do not add up. Pictures made at build time for HiDPI
/// screens only are carried compressed (qCompress) as `preparedType` + "Z".
QImage prepared(QStringView preparedType, QStringView name, QImage::Format format)
{
    QByteArrayView bytes = ResourceCatalog::find(preparedType, name);
    QByteArray inflated;
    if (bytes.isEmpty()) {
        const QByteArrayView compressed =
            ResourceCatalog::find(preparedType.toString() + u'Z', name);
        if (!compressed.isEmpty())
            inflated =
                qUncompress(reinterpret_cast<const uchar*>(compressed.data()), compressed.size());
        bytes = inflated;
    }
    if (bytes.size() < 8)
        return {};
    const auto width = qFromLittleEndian<quint32>(bytes.data());
    const auto height = qFromLittleEndian<quint32>(bytes.data() + 4);
    if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
        qsizetype(width) * height * 4 != bytes.size() - 8)
        return {};
    const char* pixels = bytes.data() + 8;
    // Where the words are already as the image holds them, the image reads the program's data
    // in place: nothing is copied or allocated, and the pages stay shared and clean.
    if (inflated.isEmpty() && QSysInfo::ByteOrder == QSysInfo::LittleEndian &&
        reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0)
        return QImage(reinterpret_cast<const uchar*>(pixels), int(width), int(height),
                      qsizetype(width) * 4, format);
    QImage image(int(width), int(height), format);
    for (int y = 0; y < image.height(); ++y, pixels += width * 4)
        qFromLittleEndian<quint32>(pixels, width, image.scanLine(y));
    return image;
}

} // namespace

QImage embeddedPicture(QStringView type, QStringView name)
{
    // Decoded at build time where it could be (a picture made at build time, as the master
    // bitmap at 2x, exists only so); the file is the fallback.
    if (isPngType(type)) {
        if (QImage pixels = prepared(u"ARGB32P", name, QImage::Format_ARGB32_Premultiplied);
            !pixels.isNull())
            return pixels;
        const QImage picture = decodePng(ResourceCatalog::find(type, name)).image;
        return picture.isNull() ? QImage() : forDrawing(picture);
    }
    if (type != u"BITMAP" && type != u"JPEG")
        return {};
    if (QImage pixels = prepared(u"RGB32", name, QImage::Format_RGB32); !pixels.isNull())
        return pixels;
    const QByteArrayView bytes = ResourceCatalog::find(type, name);
    if (bytes.isEmpty())
        return {};
    return QImage::fromData(bytes, type == u"BITMAP" ? "BMP" : "JPG");
}

QImage embeddedPicture(QStringView typeAndName)
{
    const qsizetype slash = typeAndName.indexOf(u'/');
    if (slash <= 0)
        return {};
    return embeddedPicture(typeAndName.left(slash), typeAndName.mid(slash + 1));
}

namespace {

// The glyphs cut from a strip drawn at `scale` times their size, each with one-bit transparency.
QVector<QImage> cutGlyphs(const QImage& strip, int scale)
{
    QVector<QImage> glyphs;
    const int side = kGlyphSide * scale;
    for (int i = 0; i < kGlyphCount; ++i) {
        const QRect cell((i % kGlyphsAcross) * side, (i / kGlyphsAcross) * side, side, side);
        if (!strip.rect().contains(cell))
            break;
        // The glyphs are either there or not: alpha is cut to one bit (already done at build
        // time for the strip the program carries, which this leaves as it is).
        QImage glyph = forDrawing(withOneBitAlpha(strip.copy(cell)));
        glyph.setDevicePixelRatio(scale);
        glyphs.push_back(glyph);
    }
    return glyphs;
}

} // namespace

QVector<QImage> buttonGlyphs()
{
    return cutGlyphs(embeddedPicture(u"PNG", u"GLYPHS"), 1);
}

bool hasHiDpiScreen()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
}

QImage hiDpiPicture(QStringView type, QStringView name)
{
    if (!hasHiDpiScreen())
        return {};
    QImage picture = embeddedPicture(type, name.toString() + QStringLiteral("_2X"));
    picture.setDevicePixelRatio(2.0);
    return picture;
}

QVector<QImage> hiDpiButtonGlyphs()
{
    if (!hasHiDpiScreen())
        return {};
    return cutGlyphs(embeddedPicture(u"PNG", u"GLYPHS_2X"), 2);
}

QIcon programIcon()
{
    // The sizes title and task bars take: the large one is for the desktop's launchers, which
    // read the installed icons, and every size given here goes to the window system.
    QIcon icon;
    auto add = [&icon](QStringView size) {
        const QImage image = embeddedPicture(u"MAINICON", size);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    };
    for (const char16_t* size : {u"16", u"32", u"48"})
        add(size);
    if (hasHiDpiScreen())
        for (const char16_t* size : {u"16_2X", u"32_2X", u"48_2X"})
            add(size);
    return icon;
}

} // namespace sonaveld::imaging
