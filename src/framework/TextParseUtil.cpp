/*
 * Turns bar-separated cells into arrays, tests or filters text for symbols, and escapes text for
 * JSON. The three array readers share one path: an exact "N/A" returns nullopt early, otherwise
 * SplitAtBar cuts the text into views that are converted in order, and the first bad number
 * throws, which discards the values read so far. RemoveSymbols decodes the UTF-8 itself and asks
 * IsUnicodeSymbol, which searches a sorted table. No function keeps state between calls.
 */
#include "framework/TextParseUtil.h"

#include <algorithm>
#include <stdexcept>

#include "framework/CellNumberParser.h"

namespace {

// Compared with the whole cell, so "1|N/A" is split like any other text and a string array keeps
// "N/A" as its second entry.
constexpr std::string_view NotAvailable = "N/A";
constexpr std::string_view SpecialCharacters = "~!@#$%^&*()=+|\\/:;?\"<>'";

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// Code points of the Basic Multilingual Plane in the Unicode categories Sm, Sc, Sk and So
// (Unicode 14), as sorted closed ranges.
constexpr CodePointRange SymbolRanges[] = {
    {0x0024, 0x0024}, {0x002B, 0x002B}, {0x003C, 0x003E}, {0x005E, 0x005E}, {0x0060, 0x0060}, {0x007C, 0x007C},
    {0x007E, 0x007E}, {0x00A2, 0x00A6}, {0x00A8, 0x00A9}, {0x00AC, 0x00AC}, {0x00AE, 0x00B1}, {0x00B4, 0x00B4},
    {0x00B8, 0x00B8}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7}, {0x02C2, 0x02C5}, {0x02D2, 0x02DF}, {0x02E5, 0x02EB},
    {0x02ED, 0x02ED}, {0x02EF, 0x02FF}, {0x0375, 0x0375}, {0x0384, 0x0385}, {0x03F6, 0x03F6}, {0x0482, 0x0482},
    {0x058D, 0x058F}, {0x0606, 0x0608}, {0x060B, 0x060B}, {0x060E, 0x060F}, {0x06DE, 0x06DE}, {0x06E9, 0x06E9},
    {0x06FD, 0x06FE}, {0x07F6, 0x07F6}, {0x07FE, 0x07FF}, {0x0888, 0x0888}, {0x09F2, 0x09F3}, {0x09FA, 0x09FB},
    {0x0AF1, 0x0AF1}, {0x0B70, 0x0B70}, {0x0BF3, 0x0BFA}, {0x0C7F, 0x0C7F}, {0x0D4F, 0x0D4F}, {0x0D79, 0x0D79},
    {0x0E3F, 0x0E3F}, {0x0F01, 0x0F03}, {0x0F13, 0x0F13}, {0x0F15, 0x0F17}, {0x0F1A, 0x0F1F}, {0x0F34, 0x0F34},
    {0x0F36, 0x0F36}, {0x0F38, 0x0F38}, {0x0FBE, 0x0FC5}, {0x0FC7, 0x0FCC}, {0x0FCE, 0x0FCF}, {0x0FD5, 0x0FD8},
    {0x109E, 0x109F}, {0x1390, 0x1399}, {0x166D, 0x166D}, {0x17DB, 0x17DB}, {0x1940, 0x1940}, {0x19DE, 0x19FF},
    {0x1B61, 0x1B6A}, {0x1B74, 0x1B7C}, {0x1FBD, 0x1FBD}, {0x1FBF, 0x1FC1}, {0x1FCD, 0x1FCF}, {0x1FDD, 0x1FDF},
    {0x1FED, 0x1FEF}, {0x1FFD, 0x1FFE}, {0x2044, 0x2044}, {0x2052, 0x2052}, {0x207A, 0x207C}, {0x208A, 0x208C},
    {0x20A0, 0x20C0}, {0x2100, 0x2101}, {0x2103, 0x2106}, {0x2108, 0x2109}, {0x2114, 0x2114}, {0x2116, 0x2118},
    {0x211E, 0x2123}, {0x2125, 0x2125}, {0x2127, 0x2127}, {0x2129, 0x2129}, {0x212E, 0x212E}, {0x213A, 0x213B},
    {0x2140, 0x2144}, {0x214A, 0x214D}, {0x214F, 0x214F}, {0x218A, 0x218B}, {0x2190, 0x2307}, {0x230C, 0x2328},
    {0x232B, 0x2426}, {0x2440, 0x244A}, {0x249C, 0x24E9}, {0x2500, 0x2767}, {0x2794, 0x27C4}, {0x27C7, 0x27E5},
    {0x27F0, 0x2982}, {0x2999, 0x29D7}, {0x29DC, 0x29FB}, {0x29FE, 0x2B73}, {0x2B76, 0x2B95}, {0x2B97, 0x2BFF},
    {0x2CE5, 0x2CEA}, {0x2E50, 0x2E51}, {0x2E80, 0x2E99}, {0x2E9B, 0x2EF3}, {0x2F00, 0x2FD5}, {0x2FF0, 0x2FFB},
    {0x3004, 0x3004}, {0x3012, 0x3013}, {0x3020, 0x3020}, {0x3036, 0x3037}, {0x303E, 0x303F}, {0x309B, 0x309C},
    {0x3190, 0x3191}, {0x3196, 0x319F}, {0x31C0, 0x31E3}, {0x3200, 0x321E}, {0x322A, 0x3247}, {0x3250, 0x3250},
    {0x3260, 0x327F}, {0x328A, 0x32B0}, {0x32C0, 0x33FF}, {0x4DC0, 0x4DFF}, {0xA490, 0xA4C6}, {0xA700, 0xA716},
    {0xA720, 0xA721}, {0xA789, 0xA78A}, {0xA828, 0xA82B}, {0xA836, 0xA839}, {0xAA77, 0xAA79}, {0xAB5B, 0xAB5B},
    {0xAB6A, 0xAB6B}, {0xFB29, 0xFB29}, {0xFBB2, 0xFBC2}, {0xFD40, 0xFD4F}, {0xFDCF, 0xFDCF}, {0xFDFC, 0xFDFF},
    {0xFE62, 0xFE62}, {0xFE64, 0xFE66}, {0xFE69, 0xFE69}, {0xFF04, 0xFF04}, {0xFF0B, 0xFF0B}, {0xFF1C, 0xFF1E},
    {0xFF3E, 0xFF3E}, {0xFF40, 0xFF40}, {0xFF5C, 0xFF5C}, {0xFF5E, 0xFF5E}, {0xFFE0, 0xFFE6}, {0xFFE8, 0xFFEE},
    {0xFFFC, 0xFFFD},
};

// The parts are views into the caller's text, so they are valid only while that text lives. N bars
// give N + 1 parts: "1||3" gives "1", "" and "3", and an empty text gives one empty part.
std::vector<std::string_view> SplitAtBar(std::string_view text) {
    std::vector<std::string_view> parts;
    if (text.find('|') == std::string_view::npos) {
        parts.push_back(text);
        return parts;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) {
            // For a text that ends in a bar, start equals the size here; substr accepts that
            // position and gives the empty last part.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

// Being noreturn, it lets the readers dereference their parsed value right after the check.
[[noreturn]] void ThrowFormat(std::string_view entry, const char* kind) {
    throw std::invalid_argument("Input string was not in a correct format for " + std::string(kind) + ": '" +
                                std::string(entry) + "'");
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when the bytes are not valid UTF-8.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
    // Where char is signed, a byte such as 0xE2 would be negative and pass the ASCII test below,
    // hence the cast.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    std::size_t length = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        cp = b0 & 0x1F;
        length = 2;
    } else if ((b0 & 0xF0) == 0xE0) {
        cp = b0 & 0x0F;
        length = 3;
    } else if ((b0 & 0xF8) == 0xF0) {
        cp = b0 & 0x07;
        length = 4;
    } else {
        // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot start a sequence.
        return 0;
    }
    // Must come before the loop: a sequence cut off by the end of the text would otherwise be read
    // past its last byte.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        // cp may already hold a partial value on this path, so callers have to check the returned
        // length before using it.
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. For E2 82 AC the lead byte leaves 0x2, the next
        // makes 0x82 and the last makes 0x20AC, the euro sign.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    return length;
}

}  // namespace

std::optional<std::vector<int>> TextParseUtil::ParseIntArray(std::string_view text) {
    if (text == NotAvailable) return std::nullopt;
    std::vector<int> values;
    for (const std::string_view part : SplitAtBar(text)) {
        const auto value = CellNumberParser::ParseInt(part);
        if (!value) ThrowFormat(part, "an int");
        values.push_back(*value);
    }
    return values;
}

std::optional<std::vector<float>> TextParseUtil::ParseFloatArray(std::string_view text) {
    if (text == NotAvailable) return std::nullopt;
    std::vector<float> values;
    for (const std::string_view part : SplitAtBar(text)) {
        const auto value = CellNumberParser::ParseFloat(part, true);
        if (!value) ThrowFormat(part, "a float");
        values.push_back(*value);
    }
    return values;
}

std::optional<std::vector<std::string>> TextParseUtil::ParseStringArray(std::string_view text) {
    if (text == NotAvailable) return std::nullopt;
    std::vector<std::string> values;
    // Each view is copied into a string of its own, so the result does not depend on the lifetime
    // of the text.
    for (const std::string_view part : SplitAtBar(text)) values.emplace_back(part);
    return values;
}

bool TextParseUtil::HasSpecialCharacter(std::string_view text) {
    // A byte-wise search is enough for UTF-8: the listed characters are all ASCII, and the bytes
    // of a multi-byte character are all 0x80 or higher.
    return text.find_first_of(SpecialCharacters) != std::string_view::npos;
}

bool TextParseUtil::IsUnicodeSymbol(char32_t codePoint) {
    // Finds the first range that starts after the code point, so only the range before it can
    // contain it. This relies on the table staying sorted and free of overlaps. For 0x3D the
    // search stops at 0x5E and the range before, 0x3C to 0x3E, matches; for 0x25 the range before
    // is 0x24 alone, so the answer is false.
    const auto it = std::upper_bound(std::begin(SymbolRanges), std::end(SymbolRanges), codePoint,
                                     [](char32_t cp, const CodePointRange& r) { return cp < r.first; });
    // Below 0x24 there is no earlier range, and std::prev would step in front of the table.
    if (it == std::begin(SymbolRanges)) return false;
    return codePoint <= std::prev(it)->last;
}

std::string TextParseUtil::RemoveSymbols(std::string_view text, bool keepSurrogates, bool keepSymbols) {
    std::string out;
    // The result is never longer than the input, so this one reservation suffices.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, i, cp);
        if (length == 0) {
            // Keeps one undecodable byte and moves on by one, so that decoding can pick up again
            // at the next byte and the loop always advances.
            out.push_back(text[i]);
            ++i;
            continue;
        }
        // Outside the BMP (a surrogate pair in UTF-16) or an encoded lone surrogate.
        const bool surrogate = cp > 0xFFFF || (cp >= 0xD800 && cp <= 0xDFFF);
        bool drop = false;
        // keepSurrogates alone decides here, because the symbol table covers only the BMP: U+1F600
        // stays when keepSurrogates is true even if keepSymbols is false.
        if (surrogate) {
            drop = !keepSurrogates;
        } else {
            drop = !keepSymbols && IsUnicodeSymbol(cp);
        }
        if (!drop) out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string TextParseUtil::EscapeJsonText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Not idempotent: a second pass escapes the backslashes added by the first, so a text must
        // go through once only.
        if (c == '"' || c == '\\' || c == '/') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}
