// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Theme.h"

#include <algorithm>

namespace sonaveld {

namespace {

bool sameName(QStringView a, QStringView b)
{
    // Section and property names match without regard to case.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// The first of `records` of that section and property, or nullptr.
template <typename Record>
const Record* recordOf(const QVector<Record>& records, QStringView section, QStringView property)
{
    // When records repeat, the earliest one in the list wins.
    for (const Record& r : records)
        if (sameName(r.propertyName, property) && sameName(r.sectionName, section))
            return &r;
    return nullptr;
}

} // namespace

QRect ImageRecord::frameRect(int state) const
{
    // Frames lie left to right. With left 5, frameWidth 10, imageCount 3 and state 7, frame 2 is
    // used, which starts at x 25.
    if (imageCount <= 0)
        return {};
    const int frame = std::clamp(state, 0, imageCount - 1);
    return QRect(left + frame * frameWidth(), top, frameWidth(), frameHeight());
}

const SectionRecord* StoredSkin::section(QStringView sectionName) const
{
    // An empty name finds nothing, even if a section has an empty name.
    if (sectionName.isEmpty())
        return nullptr;
    for (const SectionRecord& s : sections)
        if (sameName(s.sectionName, sectionName))
            return &s;
    return nullptr;
}

template <typename Found>
Found StoredSkin::followParents(QStringView section, const auto& findHere) const
{
    // Remembering every section visited stops a cycle: with A's parent B and B's parent A, the
    // search ends at B.
    QVector<QStringView> visited;
    QStringView current = section;
    for (;;) {
        if (Found found = findHere(current))
            return found;
        visited.push_back(current);
        const SectionRecord* record = this->section(current);
        // The search ends with nothing when the section is unknown or names no parent.
        if (!record || record->parentClass.isEmpty())
            return Found{};
        const QStringView parent = record->parentClass;
        const bool seen = std::any_of(visited.begin(), visited.end(),
                                      [parent](QStringView v) { return sameName(v, parent); });
        // A parent that has no section record also ends the search, rather than being searched for
        // records.
        if (seen || !this->section(parent))
            return Found{};
        current = parent;
    }
}

const ImageRecord* StoredSkin::image(QStringView section, QStringView property) const
{
    return followParents<const ImageRecord*>(
        section, [&](QStringView here) { return recordOf(images, here, property); });
}

PatternSource StoredSkin::pattern(QStringView section, QStringView property) const
{
    // Wraps PatternSource so followParents can test whether a step found anything.
    struct Step
    {
        PatternSource source;
        explicit operator bool() const { return source.found(); }
    };
    return followParents<Step>(section,
                               [&](QStringView here) {
                                   // Within one section a pattern record wins over an image record
                                   // of the same property.
                                   if (const PatternRecord* r = recordOf(patterns, here, property))
                                       return Step{{r, nullptr}};
                                   return Step{{nullptr, recordOf(images, here, property)}};
                               })
        .source;
}

const StoredSkin* Theme::skinFor(QStringView name) const
{
    for (const StoredSkin& skin : internalSkins)
        if (skin.name == name)
            return &skin;
    // An unknown name falls back to the first internal skin. The name comparison here is
    // case-sensitive.
    return internalSkins.isEmpty() ? nullptr : &internalSkins.first();
}

} // namespace sonaveld
