// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Host tool run at build time: reads the program's stored theme (the text file stays the
// source) with the program's own theme reader and writes it out as C++ that builds the same
// Theme records directly, so that start-up neither reads nor parses theme text. Malformed theme
// data fail the build with the reader's message.
//
// Usage: sonaveld_themetables <theme file> <output .cpp>
// The output defines sonaveld::storedTheme() (StoredTheme.h).

#include "ThemeReader.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

using namespace sonaveld;

namespace {

// A C++ string literal for QStringLiteral holding `text` (ASCII as is, the rest as \u escapes).
QString literal(const QString& text)
{
    QString out = QStringLiteral("QStringLiteral(\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    }
    return out + QStringLiteral("\")");
}

QString number(qint64 value)
{
    return QString::number(value);
}

QString colour(quint32 value)
{
    return QString::number(value) + u'u';
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// One aggregate written with designated initializers: a field missing, renamed or out of order
// in Theme.h stops the build instead of going wrong quietly.
class Record
{
public:
    explicit Record(const char* type) : m_text(QString::fromLatin1(type) + u'{') {}
    Record& field(const char* name, const QString& value)
    {
        m_text += QStringLiteral("\n            .%1 = %2,").arg(QLatin1String(name), value);
        return *this;
    }
    QString done() const { return m_text + QStringLiteral("\n        }"); }

private:
    QString m_text;
};

QString section(const SectionRecord& s)
{
    return Record("SectionRecord")
        .field("sectionName", literal(s.sectionName))
        .field("parentClass", literal(s.parentClass))
        .field("color", colour(s.color))
        .field("bevel", literal(s.bevel))
        .field("shadowBlur", number(s.shadowBlur))
        .field("shadowColor", colour(s.shadowColor))
        .field("shadowDontUse", flag(s.shadowDontUse))
        .field("shadowEnabled", flag(s.shadowEnabled))
        .field("shadowOffset", number(s.shadowOffset))
        .field("shadowTransparency", number(s.shadowTransparency))
        .field("reservedBoolean", flag(s.reservedBoolean))
        .field("fontColor", literal(s.fontColor))
        .field("hotFontColor", literal(s.hotFontColor))
        .field("transparency", number(s.transparency))
        .field("gradientPercent", number(s.gradientPercent))
        .field("gradientData", literal(s.gradientData))
        .field("imagePercent", number(s.imagePercent))
        .field("showFocus", flag(s.showFocus))
        .field("fadingEnabled", flag(s.fadingEnabled))
        .field("fadingIntervalIn", number(s.fadingIntervalIn))
        .field("fadingIntervalOut", number(s.fadingIntervalOut))
        .field("fadingIterations", number(s.fadingIterations))
        .field("hotColor", colour(s.hotColor))
        .field("hotTransparency", number(s.hotTransparency))
        .field("hotBevel", literal(s.hotBevel))
        .field("hotGradientPercent", number(s.hotGradientPercent))
        .field("hotGradientData", literal(s.hotGradientData))
        .field("hotImagePercent", number(s.hotImagePercent))
        .field("borderColor1", colour(s.borderColor1))
        .field("borderColor2", colour(s.borderColor2))
        .done();
}

QString image(const ImageRecord& i)
{
    return Record("ImageRecord")
        .field("sectionName", literal(i.sectionName))
        .field("image", literal(i.image))
        .field("name", literal(i.name))
        .field("propertyName", literal(i.propertyName))
        .field("left", number(i.left))
        .field("top", number(i.top))
        .field("right", number(i.right))
        .field("bottom", number(i.bottom))
        .field("imageCount", number(i.imageCount))
        .field("maskType", number(i.maskType))
        .field("borderWidth", number(i.borderWidth))
        .field("stretchMode", number(i.stretchMode))
        .done();
}

QString pattern(const PatternRecord& p)
{
    return Record("PatternRecord")
        .field("sectionName", literal(p.sectionName))
        .field("image", literal(p.image))
        .field("name", literal(p.name))
        .field("propertyName", literal(p.propertyName))
        .done();
}

template <typename List, typename Write>
void writeList(QTextStream& out, const char* member, const List& list, Write write)
{
    out << "    skin." << member << ".reserve(" << list.size() << ");\n";
    for (const auto& item : list)
        out << "    skin." << member << ".push_back(" << write(item) << ");\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <theme file> <output .cpp>\n", argv[0]);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const ThemeReadResult read = readTheme(in.readAll());
    if (!read.ok()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(read.error));
        return 1;
    }
    const Theme& theme = read.theme;

    QString text;
    QTextStream out(&text);
    out << "// Generated at build time by tools/themetables from the stored theme; do not edit.\n\n"
        << "#include \"StoredTheme.h\"\n\n"
        << "namespace sonaveld {\n\n"
        << "Theme storedTheme()\n{\n"
        << "    Theme theme;\n"
        << "    theme.manager = SkinManagerSettings{" << literal(theme.manager.skinName) << ", "
        << literal(theme.manager.skinDirectory) << ", " << literal(theme.manager.skinInfo) << "};\n"
        << "    theme.internalSkins.reserve(" << theme.internalSkins.size() << ");\n";
    for (const StoredSkin& s : theme.internalSkins) {
        out << "    {\n    StoredSkin skin;\n"
            << "    skin.name = " << literal(s.name) << ";\n"
            << "    skin.version = " << literal(s.version) << ";\n"
            << "    skin.shadow1Color = " << colour(s.shadow1Color) << ";\n"
            << "    skin.shadow1Offset = " << s.shadow1Offset << ";\n"
            << "    skin.shadow1Blur = " << s.shadow1Blur << ";\n"
            << "    skin.shadow1Transparency = " << s.shadow1Transparency << ";\n"
            << "    skin.masterBitmap = " << literal(s.masterBitmap) << ";\n";
        writeList(out, "sections", s.sections, section);
        writeList(out, "images", s.images, image);
        writeList(out, "patterns", s.patterns, pattern);
        out << "    theme.internalSkins.push_back(std::move(skin));\n    }\n";
    }
    out << "    return theme;\n}\n\n} // namespace sonaveld\n";
    out.flush();

    QFile file(QString::fromLocal8Bit(argv[2]));
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
