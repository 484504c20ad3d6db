/*
 * Splits the text once in the constructor and parses an entry each time it is asked for, so the
 * same entry can be read as a float or an int.
 */
#include "world/skills/SkillValueList.h"

#include <cmath>

#include "framework/CellNumberParser.h"

// There is at least one entry, even for empty text, and empty pieces keep their place: "1//3"
// gives "1", "" and "3", so entry 3 is still 3. The pieces are copied, so the list does not depend
// on the caller's text afterwards.
SkillValueList::SkillValueList(std::string_view text) {
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('/', start);
        entries_.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
}

float SkillValueList::Float(int entry, float fallback) const {
    if (entry < 1 || entry > static_cast<int>(entries_.size())) return fallback;
    return WholeFloat(entries_[static_cast<size_t>(entry - 1)], fallback);
}

int SkillValueList::Int(int entry, int fallback) const {
    if (entry < 1 || entry > static_cast<int>(entries_.size())) return fallback;
    return WholeInt(entries_[static_cast<size_t>(entry - 1)], fallback);
}

float SkillValueList::WholeFloat(std::string_view text, float fallback) {
    const auto value = CellNumberParser::ParseFloat(text, false);
    // A number too large for a float is out of range like any other unreadable entry.
    return value && std::isfinite(*value) ? *value : fallback;
}

int SkillValueList::WholeInt(std::string_view text, int fallback) {
    const auto value = CellNumberParser::ParseInt(text);
    return value ? *value : fallback;
}
