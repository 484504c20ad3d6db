#pragma once
// The texts that belong to one language rather than to a screen: its name in the language list and
// the confirmation of a change to it (message, yes, no). Each is written in that language in every
// text table, so the list and the confirmation read in the language they offer, and the Arabic ones
// are shaped whichever language is current.
#include <array>
#include <cstddef>

#include "tables/TableEnums.h"

struct LanguageTextIds {
    int Message = 0;
    int Yes = 0;
    int No = 0;
    int Name = 0;

    static constexpr int LanguageCount = 8;

    // The four ids run from a base by language: EN 100, KR 200, JP 300, AR 400, TH 120, VI 140,
    // TR 160, HI 180. No ids (all 0) for a value outside the eight languages.
    static constexpr LanguageTextIds Of(LanguageType language) {
        constexpr std::array<int, LanguageCount> bases{100, 200, 300, 400, 120, 140, 160, 180};
        const int index = static_cast<int>(language);
        if (index < 0 || index >= LanguageCount) return LanguageTextIds{};
        const int base = bases[static_cast<std::size_t>(index)];
        return LanguageTextIds{base, base + 1, base + 2, base + 3};
    }

    // The Arabic texts of this kind, which the text lookup shapes in every language.
    static constexpr bool IsArabicLanguageText(int txtIdx) {
        constexpr LanguageTextIds arabic = Of(LanguageType::AR);
        return txtIdx >= arabic.Message && txtIdx <= arabic.Name;
    }
};
