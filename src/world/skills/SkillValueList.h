#pragma once
// The '/'-separated numbers of a skill row's SKILL_VALUE. Each entry is read on its own in the
// invariant culture; a missing, empty or malformed entry gives the caller's default and leaves the
// others alone. Entries are counted from 1.
#include <string>
#include <string_view>
#include <vector>

class SkillValueList {
public:
    explicit SkillValueList(std::string_view text);

    float Float(int entry, float fallback) const;
    int Int(int entry, int fallback) const;
    // The whole text as one number.
    static float WholeFloat(std::string_view text, float fallback);
    static int WholeInt(std::string_view text, int fallback);

private:
    std::vector<std::string> entries_;
};
