// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThemeReader.h"

#include <QHash>
#include <QList>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace sonaveld {

namespace {

// The lexical checks are plain character tests: the theme is read at every start, and these
// run for each of its thousand lines.
bool isAsciiLetter(QChar c)
{
    // Only A to Z and a to z count as letters, so accented or other non-ASCII letters are refused
    // in field and bevel names.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// A letter, then letters and digits.
bool isFieldName(QStringView s)
{
    // The empty string fails, and so does a name that starts with a digit: "Shadow1Color" passes,
    // "1Color" does not.
    if (s.isEmpty() || !isAsciiLetter(s.front()))
        return false;
    return std::all_of(s.begin(), s.end(),
                       [](QChar c) { return isAsciiLetter(c) || isAsciiDigit(c); });
}

/// "cb" and one or more letters, such as cbNone.
bool isBevelName(QStringView s)
{
    // The test is case-sensitive and allows no digits: "cbNone" passes, while "cb" (no letters
    // after the prefix), "CBNone" and "cb3D" fail.
    return s.size() > 2 && s.startsWith(u"cb") &&
           std::all_of(s.begin() + 2, s.end(), isAsciiLetter);
}

/// One to four digits, optionally a point and one to four more, such as 4.5.
bool isVersionNumber(QStringView s)
{
    // Each side of the point needs one to four digits, so "12345" and an empty part both fail.
    const auto isDigits = [](QStringView part) {
        return !part.isEmpty() && part.size() <= 4 &&
               std::all_of(part.begin(), part.end(), isAsciiDigit);
    };
    // Only the first point splits the text, so any further point falls into the right part and
    // fails the digit test: "4.5.1" gives "4" and "5.1" and is refused. "4." and ".5" fail on
    // their empty side.
    const qsizetype point = s.indexOf(u'.');
    if (point < 0)
        return isDigits(s);
    return isDigits(s.left(point)) && isDigits(s.mid(point + 1));
}

// Holds one "Key = value" line: the raw value after the '=', trimmed and with quotes kept, and its
// line for messages. take() sets used, so finish() can find the fields nobody read.
struct Field
{
    QString value;
    int line = 0;
    bool used = false;
};

/// The lines of one block, by key.
struct Block
{
    // The header's name between the brackets, and the header's line, which is used when the block
    // lacks a field.
    QString kind;
    int line = 0;
    QHash<QString, Field> fields;
    // Keys in file order, because QHash order is arbitrary. finish() walks this list so that the
    // first unknown field in the file is the one reported.
    QStringList order;
};

/// Takes typed values out of a block; the first problem is kept and ends all further reading.
class FieldReader
{
public:
    // The error string is shared by every reader in one readTheme() call. Once any reader sets it,
    // each later take() returns null, so all getters fall back to their defaults.
    FieldReader(Block& block, QString& error) : m_block(block), m_error(error) {}

    QString text(const QString& key)
    {
        // Needs at least the two quotes, so "" gives an empty text. A quote inside is refused
        // ("a"b" fails), because there are no escapes.
        Field* f = take(key);
        if (!f)
            return {};
        const QString& v = f->value;
        if (v.size() < 2 || !v.startsWith(u'"') || !v.endsWith(u'"') ||
            v.mid(1, v.size() - 2).contains(u'"')) {
            fail(*f, key, QStringLiteral("a text in double quotes"));
            return {};
        }
        return v.mid(1, v.size() - 2);
    }

    int integer(const QString& key, int min, int max)
    {
        Field* f = take(key);
        if (!f)
            return 0;
        bool ok = false;
        // Parses in base 10 into 64 bits, so an over-long number such as 99999999999 is refused by
        // the range test rather than wrapped. For example, MaskType = 2 against the range 0 to 1
        // gives "must be an integer from 0 to 1".
        const qlonglong n = f->value.toLongLong(&ok);
        if (!ok || n < min || n > max) {
            fail(*f, key, QStringLiteral("an integer from %1 to %2").arg(min).arg(max));
            return 0;
        }
        return int(n);
    }

    quint32 colour(const QString& key)
    {
        Field* f = take(key);
        if (!f)
            return 0;
        // The two names must match exactly, so "clRed" or "clwhite" fall through to the number
        // parse and are refused. Numbers are decimal only: "0xff" fails, while "255" gives 0xff,
        // which is pure red since red is the lowest byte.
        if (f->value == u"clBlack")
            return 0;
        if (f->value == u"clWhite")
            return 0xffffff;
        bool ok = false;
        const qlonglong n = f->value.toLongLong(&ok);
        if (!ok || n < 0 || n > 0xffffff) {
            fail(*f, key, QStringLiteral("a colour (0 to 16777215, clBlack or clWhite)"));
            return 0;
        }
        return quint32(n);
    }

    bool flag(const QString& key)
    {
        Field* f = take(key);
        if (!f)
            return false;
        // Only the exact words count, so "true" is refused. The failing path also returns false,
        // but the set error discards the whole theme.
        if (f->value == u"True")
            return true;
        if (f->value != u"False")
            fail(*f, key, QStringLiteral("True or False"));
        return false;
    }

    QString bevel(const QString& key)
    {
        Field* f = take(key);
        if (!f)
            return {};
        // The value is returned even when it is bad; the error that was set makes readTheme() drop
        // the result, so the value is never used.
        if (!isBevelName(f->value))
            fail(*f, key, QStringLiteral("a bevel name such as cbNone"));
        return f->value;
    }

    QString version(const QString& key)
    {
        Field* f = take(key);
        if (!f)
            return {};
        if (!isVersionNumber(f->value))
            fail(*f, key, QStringLiteral("a version number such as 4.5"));
        // As with bevel(), a bad value is returned but thrown away along with the theme.
        return f->value;
    }

    /// After all fields are taken: complains about any the block has but nobody asked for.
    void finish()
    {
        // Skipped after an error, so the first problem found stays the one reported.
        if (!m_error.isEmpty())
            return;
        for (const QString& key : m_block.order) {
            // Every key in order was also inserted into fields, so operator[] finds an existing
            // entry here and never adds one.
            const Field& f = m_block.fields[key];
            if (!f.used) {
                m_error = QStringLiteral("line %1: unknown field \"%2\" in [%3]")
                              .arg(f.line)
                              .arg(key, m_block.kind);
                return;
            }
        }
    }

private:
    Field* take(const QString& key)
    {
        // Stops every read after the first error, so no later message can replace it.
        if (!m_error.isEmpty())
            return nullptr;
        auto it = m_block.fields.find(key);
        if (it == m_block.fields.end()) {
            // A missing field has no line of its own, so the block's header line is reported.
            m_error = QStringLiteral("line %1: [%2] lacks the field \"%3\"")
                          .arg(m_block.line)
                          .arg(m_block.kind, key);
            return nullptr;
        }
        it->used = true;
        return &*it;
    }

    void fail(const Field& f, const QString& key, const QString& expected)
    {
        // This overwrites without a check, but fail() only runs after take() succeeded, which
        // needs the error to be empty, so the first error still wins.
        m_error = QStringLiteral("line %1: \"%2\" must be %3").arg(f.line).arg(key, expected);
    }

    Block& m_block;
    QString& m_error;
};

constexpr int kMaxPercent = 100;
constexpr int kMaxCount = 1000;         // frames, milliseconds, iterations, offsets
// Equals 16384; coordinates above it are refused by readImage().
constexpr int kMaxCoordinate = 1 << 14; // master-bitmap coordinates

// The reads run in a fixed order, so when several fields are missing, the first in this order is
// reported.
SkinManagerSettings readManager(FieldReader& r)
{
    SkinManagerSettings m;
    m.skinName = r.text(QStringLiteral("SkinName"));
    m.skinDirectory = r.text(QStringLiteral("SkinDirectory"));
    m.skinInfo = r.text(QStringLiteral("SkinInfo"));
    return m;
}

// The section, image and pattern lists stay empty here; readTheme() fills them from the blocks
// that follow this one.
StoredSkin readSkin(FieldReader& r)
{
    StoredSkin s;
    s.name = r.text(QStringLiteral("Name"));
    s.version = r.version(QStringLiteral("Version"));
    s.shadow1Color = r.colour(QStringLiteral("Shadow1Color"));
    s.shadow1Offset = r.integer(QStringLiteral("Shadow1Offset"), -kMaxCount, kMaxCount);
    s.shadow1Blur = r.integer(QStringLiteral("Shadow1Blur"), 0, kMaxCount);
    s.shadow1Transparency = r.integer(QStringLiteral("Shadow1Transparency"), 0, kMaxPercent);
    s.masterBitmap = r.text(QStringLiteral("MasterBitmap"));
    return s;
}

// The fields are read in this fixed order, so a problem with an earlier field hides any problem
// with a later one. GradientData is read as plain quoted text here; its inner format is checked
// elsewhere.
SectionRecord readSection(FieldReader& r)
{
    SectionRecord s;
    s.sectionName = r.text(QStringLiteral("SectionName"));
    s.parentClass = r.text(QStringLiteral("ParentClass"));
    s.color = r.colour(QStringLiteral("Color"));
    s.bevel = r.bevel(QStringLiteral("Bevel"));
    s.shadowBlur = r.integer(QStringLiteral("ShadowBlur"), 0, kMaxCount);
    s.shadowColor = r.colour(QStringLiteral("ShadowColor"));
    s.shadowDontUse = r.flag(QStringLiteral("ShadowDontUse"));
    s.shadowEnabled = r.flag(QStringLiteral("ShadowEnabled"));
    s.shadowOffset = r.integer(QStringLiteral("ShadowOffset"), -kMaxCount, kMaxCount);
    s.shadowTransparency = r.integer(QStringLiteral("ShadowTransparency"), 0, kMaxPercent);
    s.reservedBoolean = r.flag(QStringLiteral("ReservedBoolean"));
    s.fontColor = r.text(QStringLiteral("FontColor"));
    s.hotFontColor = r.text(QStringLiteral("HotFontColor"));
    s.transparency = r.integer(QStringLiteral("Transparency"), 0, kMaxPercent);
    s.gradientPercent = r.integer(QStringLiteral("GradientPercent"), 0, kMaxPercent);
    s.gradientData = r.text(QStringLiteral("GradientData"));
    s.imagePercent = r.integer(QStringLiteral("ImagePercent"), 0, kMaxPercent);
    s.showFocus = r.flag(QStringLiteral("ShowFocus"));
    s.fadingEnabled = r.flag(QStringLiteral("FadingEnabled"));
    s.fadingIntervalIn = r.integer(QStringLiteral("FadingIntervalIn"), 0, kMaxCount);
    s.fadingIntervalOut = r.integer(QStringLiteral("FadingIntervalOut"), 0, kMaxCount);
    s.fadingIterations = r.integer(QStringLiteral("FadingIterations"), 0, kMaxCount);
    s.hotColor = r.colour(QStringLiteral("HotColor"));
    s.hotTransparency = r.integer(QStringLiteral("HotTransparency"), 0, kMaxPercent);
    s.hotBevel = r.bevel(QStringLiteral("HotBevel"));
    s.hotGradientPercent = r.integer(QStringLiteral("HotGradientPercent"), 0, kMaxPercent);
    s.hotGradientData = r.text(QStringLiteral("HotGradientData"));
    s.hotImagePercent = r.integer(QStringLiteral("HotImagePercent"), 0, kMaxPercent);
    s.borderColor1 = r.colour(QStringLiteral("BorderColor1"));
    s.borderColor2 = r.colour(QStringLiteral("BorderColor2"));
    return s;
}

// Takes the block and the shared error as well, so the rectangle check can report the header line
// after all fields are read.
ImageRecord readImage(FieldReader& r, const Block& block, QString& error)
{
    ImageRecord i;
    i.sectionName = r.text(QStringLiteral("SectionName"));
    i.image = r.text(QStringLiteral("Image"));
    i.name = r.text(QStringLiteral("Name"));
    i.propertyName = r.text(QStringLiteral("PropertyName"));
    i.left = r.integer(QStringLiteral("Left"), 0, kMaxCoordinate);
    i.top = r.integer(QStringLiteral("Top"), 0, kMaxCoordinate);
    i.right = r.integer(QStringLiteral("Right"), 0, kMaxCoordinate);
    i.bottom = r.integer(QStringLiteral("Bottom"), 0, kMaxCoordinate);
    i.imageCount = r.integer(QStringLiteral("ImageCount"), 0, kMaxCount);
    // Limited to 0 or 1, so frameHeight() divides by 1 or 2. ImageCount may be 0, which gives
    // frame width 0.
    i.maskType = r.integer(QStringLiteral("MaskType"), 0, 1);
    i.borderWidth = r.integer(QStringLiteral("BorderWidth"), 0, kMaxCount);
    i.stretchMode = r.integer(QStringLiteral("StretchMode"), 0, 1);
    // This is checked only when no field failed. Equal edges (an empty rectangle) pass, while Left
    // = 10 with Right = 4 is refused.
    if (error.isEmpty() && (i.right < i.left || i.bottom < i.top))
        error = QStringLiteral("line %1: the rectangle of [image] is turned inside out")
                    .arg(block.line);
    return i;
}

PatternRecord readPattern(FieldReader& r)
{
    PatternRecord p;
    p.sectionName = r.text(QStringLiteral("SectionName"));
    p.image = r.text(QStringLiteral("Image"));
    p.name = r.text(QStringLiteral("Name"));
    p.propertyName = r.text(QStringLiteral("PropertyName"));
    return p;
}

/// Splits the text into blocks; returns an error text or an empty string.
QString splitBlocks(const QString& text, QList<Block>& blocks)
{
    // Header names are case-sensitive, so "[Skin]" is an unknown block.
    static const QStringList kinds{QStringLiteral("manager"), QStringLiteral("skin"),
                                   QStringLiteral("section"), QStringLiteral("image"),
                                   QStringLiteral("pattern")};
    // Splitting on '\n' and then chopping a trailing '\r' accepts both LF and CRLF line ends. Line
    // numbers count from 1.
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const int lineNo = int(n + 1);
        QStringView line = lines[n];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // After trimming, indented headers and comments are accepted. '#' counts only at the start
        // of a line, so in "Left = 1 # x" the value is "1 # x", and the integer parse refuses it.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']'))
                return QStringLiteral("line %1: a block header must end with \"]\"").arg(lineNo);
            // Spaces inside the brackets are trimmed, so "[ skin ]" names the skin block.
            const QString kind = line.mid(1, line.size() - 2).trimmed().toString();
            if (!kinds.contains(kind))
                return QStringLiteral("line %1: unknown block [%2]").arg(lineNo).arg(kind);
            blocks.push_back(Block{kind, lineNo, {}, {}});
            continue;
        }
        // The first '=' splits the line, so a value may contain '=': Name = "a=b" has the key Name
        // and the value "a=b" with its quotes.
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            return QStringLiteral("line %1: expected \"Key = value\"").arg(lineNo);
        // The '=' test runs first, so a stray line before any block is reported as a malformed
        // line rather than as a misplaced field.
        if (blocks.isEmpty())
            return QStringLiteral("line %1: a field before the first block").arg(lineNo);
        const QString key = line.left(eq).trimmed().toString();
        if (!isFieldName(key))
            return QStringLiteral("line %1: \"%2\" is not a field name").arg(lineNo).arg(key);
        Block& block = blocks.last();
        // A key may appear only once within a block; the same key in different blocks is fine.
        if (block.fields.contains(key))
            return QStringLiteral("line %1: the field \"%2\" is given twice").arg(lineNo).arg(key);
        block.fields.insert(key, Field{line.mid(eq + 1).trimmed().toString(), lineNo, false});
        block.order.push_back(key);
    }
    return {};
}

} // namespace

ThemeReadResult readTheme(QByteArrayView data)
{
    ThemeReadResult result;
    QString& error = result.error;
    // The size is checked before decoding, so data over kMaxThemeBytes (1 MiB) are never decoded.
    if (data.size() > kMaxThemeBytes)
        return {{}, QStringLiteral("the theme data are larger than %1 bytes").arg(kMaxThemeBytes)};
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(data);
    // Any invalid UTF-8 sequence in the whole input refuses the data, even if it sits inside a
    // comment line.
    if (decoder.hasError())
        return {{}, QStringLiteral("the theme data are not UTF-8 text")};

    QList<Block> blocks;
    // error refers to result.error, so everything written through it, including by each
    // FieldReader, lands in the result.
    error = splitBlocks(text, blocks);
    if (!error.isEmpty())
        return {{}, error};
    // Data with only comments or blank lines have no blocks and are refused here too.
    if (blocks.isEmpty() || blocks.first().kind != u"manager")
        return {{}, QStringLiteral("the theme data must begin with a [manager] block")};

    Theme& theme = result.theme;
    // Each block gets a fresh reader, but all readers share error, so the loop ends after the
    // first block that fails.
    for (qsizetype b = 0; b < blocks.size() && error.isEmpty(); ++b) {
        Block& block = blocks[b];
        FieldReader r(block, error);
        if (block.kind == u"manager") {
            // A [manager] block anywhere after the first is refused; the first block is already
            // known to be [manager].
            if (b != 0) {
                error = QStringLiteral("line %1: a second [manager] block").arg(block.line);
                break;
            }
            theme.manager = readManager(r);
        } else if (block.kind == u"skin") {
            theme.internalSkins.push_back(readSkin(r));
        } else if (theme.internalSkins.isEmpty()) {
            error = QStringLiteral("line %1: [%2] comes before any [skin]")
                        .arg(block.line)
                        .arg(block.kind);
            break;
        } else if (block.kind == u"section") {
            theme.internalSkins.last().sections.push_back(readSection(r));
        } else if (block.kind == u"image") {
            theme.internalSkins.last().images.push_back(readImage(r, block, error));
        } else {
            theme.internalSkins.last().patterns.push_back(readPattern(r));
        }
        // Runs after the record is read, so unknown fields are reported only when every expected
        // field was present and valid.
        r.finish();
    }
    // On any error the partly filled theme is dropped, and the caller gets an empty Theme with the
    // message.
    if (!error.isEmpty())
        return {{}, error};
    return result;
}

} // namespace sonaveld
