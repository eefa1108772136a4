#include "Theme.h"

#include <algorithm>

namespace sonaveld {

namespace {

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QRect ImageRecord::frameRect(int state) const
{
    if (imageCount <= 0)
        return {};
    const int frame = std::clamp(state, 0, imageCount - 1);
    return QRect(left + frame * frameWidth(), top, frameWidth(), frameHeight());
}

const SectionRecord* StoredSkin::section(QStringView name) const
{
    if (name.isEmpty())
        return nullptr;
    for (const SectionRecord& s : sections)
        if (sameName(s.sectionName, name))
            return &s;
    return nullptr;
}

template <typename Found>
Found StoredSkin::followParents(QStringView section, const auto& findHere) const
{
    QVector<QStringView> visited;
    QStringView current = section;
    for (;;) {
        if (Found found = findHere(current))
            return found;
        visited.push_back(current);
        const SectionRecord* record = this->section(current);
        if (!record || record->parentClass.isEmpty())
            return Found{};
        const QStringView parent = record->parentClass;
        const bool seen = std::any_of(visited.begin(), visited.end(),
                                      [parent](QStringView v) { return sameName(v, parent); });
        if (seen || !this->section(parent))
            return Found{};
        current = parent;
    }
}

const ImageRecord* StoredSkin::image(QStringView section, QStringView property) const
{
    return followParents<const ImageRecord*>(section, [&](QStringView here) -> const ImageRecord* {
        for (const ImageRecord& r : images)
            if (sameName(r.propertyName, property) && sameName(r.sectionName, here))
                return &r;
        return nullptr;
    });
}

PatternSource StoredSkin::pattern(QStringView section, QStringView property) const
{
    struct Step
    {
        PatternSource source;
        explicit operator bool() const { return source.found(); }
    };
    return followParents<Step>(section, [&](QStringView here) {
               for (const PatternRecord& r : patterns)
                   if (sameName(r.propertyName, property) && sameName(r.sectionName, here))
                       return Step{{&r, nullptr}};
               for (const ImageRecord& r : images)
                   if (sameName(r.propertyName, property) && sameName(r.sectionName, here))
                       return Step{{nullptr, &r}};
               return Step{};
           })
        .source;
}

const StoredSkin* Theme::skinFor(QStringView name) const
{
    for (const StoredSkin& skin : internalSkins)
        if (skin.name == name)
            return &skin;
    return internalSkins.isEmpty() ? nullptr : &internalSkins.first();
}

} // namespace sonaveld
