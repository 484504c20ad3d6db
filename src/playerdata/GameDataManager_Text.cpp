/*
 * Turns a text number into the finished string for the current language, and keeps the language
 * choice and the notice of the day. GetText copies the row from the table Language selects,
 * converts escapes, shapes Arabic, rewrites colour tags and fills in the arguments last, so
 * shaping still sees raw placeholders. The notice is kept as raw JSON and parsed on each
 * GetNoticeStr call, which shares the line-break conversion. The setters change the field and
 * write it to the save in the same call.
 */
#include <cctype>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "playerdata/PlayerSaveStore.h"
#include "engine/text/ArabicShaper.h"
#include "playerdata/GameDataManager.h"
#include "tables/LanguageTextIds.h"

namespace {

// Builds the result in one pass and never rescans what it inserted. The search text must not be
// empty: an empty match would not move the position forward and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (text.find(from) == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t hit = text.find(from); hit != std::string::npos; hit = text.find(from, pos)) {
        out.append(text, pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

// Both escapes of a line break the text tables use: backslash-n, and n-backslash.
void ReplaceLineBreakEscapes(std::string& text) {
    // This form goes first: in "in\nto" the other pass would pair the word's own n with the
    // backslash and leave a stray n after the break.
    ReplaceAll(text, "\\n", "\n");
    ReplaceAll(text, "n\\", "\n");
}

// The end of a placeholder "{digits}" that starts at `at`, or npos.
std::size_t PlaceholderEnd(const std::string& text, std::size_t at) {
    if (at >= text.size() || text[at] != '{') return std::string::npos;
    std::size_t i = at + 1;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    // At least one digit is required, so "{}" and "{name}" are refused, while "{12}" at position 0
    // gives 4, the position just past the brace.
    return i > at + 1 && i < text.size() && text[i] == '}' ? i + 1 : std::string::npos;
}

// Placeholders joined by signs ("{0}/{1}", "{0}-{1}") are numbers read left to right: shaped into
// right-to-left order as they stand, "level 12 of 20" would show as "20/12". They are set apart as a
// left-to-right isolate, which the shaper keeps in order and then drops.
std::string IsolatePlaceholderGroups(const std::string& text) {
    std::string out;
    std::size_t pos = 0;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', pos)) {
        std::size_t end = PlaceholderEnd(text, at);
        if (end == std::string::npos) {
            // Not a placeholder: the brace is copied as plain text and the search resumes right
            // behind it.
            out.append(text, pos, at + 1 - pos);
            pos = at + 1;
            continue;
        }
        int count = 1;
        // Extends the group while ASCII signs alone separate it from another placeholder. For
        // "{0}/{1}" the end moves from 3 to 7 and the count becomes 2; in "{0} {1}" the space
        // stops it and both stay single.
        for (std::size_t next = end; next < text.size();) {
            std::size_t sign = next;
            while (sign < text.size() && text[sign] != '{' && text[sign] != ' ' && static_cast<unsigned char>(text[sign]) < 0x80 &&
                   !std::isalnum(static_cast<unsigned char>(text[sign]))) {
                ++sign;
            }
            const std::size_t further = sign > next ? PlaceholderEnd(text, sign) : std::string::npos;
            if (further == std::string::npos) break;
            end = further;
            next = further;
            ++count;
        }
        out.append(text, pos, at - pos);
        // U+2066 opens the isolate and U+2069 closes it; a lone placeholder needs neither.
        if (count > 1) out += "\u2066";
        out.append(text, at, end - at);
        if (count > 1) out += "\u2069";
        pos = end;
    }
    out.append(text, pos, std::string::npos);
    return out;
}

// Tests whole Unicode ranges, so Arabic digits and punctuation count too, as do the presentation
// forms in the last two ranges.
bool IsArabicCodePoint(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// Decodes UTF-8 by the lead byte: D8 A7 gives 0x18 shifted by 6 plus 0x27, which is U+0627. A byte
// that cannot lead a sequence keeps the value 0 and is stepped over alone.
bool HasArabicLetter(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        char32_t c = 0;
        std::size_t len = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b >> 5) == 0x6) {
            c = b & 0x1F;
            len = 2;
        } else if ((b >> 4) == 0xE) {
            c = b & 0x0F;
            len = 3;
        } else if ((b >> 3) == 0x1E) {
            c = b & 0x07;
            len = 4;
        }
        // A sequence cut off by the end of the text must not be read past it; nothing can follow
        // it, so the answer is no.
        if (i + len > text.size()) return false;
        for (std::size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (IsArabicCodePoint(c)) return true;
        i += len;
    }
    return false;
}

// Points into the table's own row to avoid a copy; null means no such row.
template <class Table>
const std::string* FindText(const Table& table, int index) {
    const auto* row = table.Find(index);
    return row ? &row->TXT_STR : nullptr;
}

}  // namespace

std::string GameDataManager::GetText(int txtIdx, std::initializer_list<engine::FormatArg> args) const {
    const std::string* stored = nullptr;
    switch (static_cast<LanguageType>(Language)) {
        case LanguageType::EN: stored = FindText(TableTxt_EN, txtIdx); break;
        case LanguageType::KR: stored = FindText(TableTxt_KR, txtIdx); break;
        case LanguageType::JP: stored = FindText(TableTxt_JP, txtIdx); break;
        case LanguageType::AR: stored = FindText(TableTxt_AR, txtIdx); break;
        case LanguageType::TH: stored = FindText(TableTxt_TH, txtIdx); break;
        case LanguageType::VI: stored = FindText(TableTxt_VI, txtIdx); break;
        case LanguageType::TR: stored = FindText(TableTxt_TR, txtIdx); break;
        case LanguageType::HI: stored = FindText(TableTxt_HI, txtIdx); break;
    }
    // A missing row and a language without a case both end as an empty text.
    std::string text = stored ? *stored : std::string();
    ReplaceLineBreakEscapes(text);
    // The Arabic language texts (the change confirmation and the name) are shaped whatever the language.
    const bool shaped = Language == static_cast<int>(LanguageType::AR) || LanguageTextIds::IsArabicLanguageText(txtIdx);
    // The groups must be isolated before shaping, which settles the order of the characters. Text
    // without Arabic characters skips both steps.
    if (shaped && HasArabicLetter(text)) text = engine::ArabicShaper::Shape(IsolatePlaceholderGroups(text));
    if (text.empty()) return text;
    ReplaceAll(text, "\\n", "\n");
    ReplaceAll(text, "<color/>", "</color>");
    // Texts looked up without arguments may hold braces of their own.
    if (args.size() == 0) return text;
    return engine::Format::Composite(text, args);
}

// A number without a case in GetText makes every lookup there come out empty.
void GameDataManager::SetLanguage(int lang) {
    Language = lang;
    Save().Save(GetSaveKey(SaveKeyType::LANGUAGE), Language);
}

// The text numbers do not follow the stats in one run (Atk is 1073, Hp 1059), so each pair is
// written out. A stat without a case has an empty name.
std::string GameDataManager::GetStatName(StatType stat) const {
    switch (stat) {
        case StatType::Atk: return GetText(1073);
        case StatType::Hp: return GetText(1059);
        case StatType::MoveSpeed: return GetText(1060);
        case StatType::Critical: return GetText(1061);
        case StatType::CriticalRate: return GetText(1062);
        case StatType::Recovery: return GetText(1063);
        case StatType::MeleeAtkBonus: return GetText(1064);
        case StatType::RangeAtkBonus: return GetText(1065);
        case StatType::SeEff: return GetText(1074);
        case StatType::SeResist: return GetText(1075);
        default: return {};
    }
}

// The day of the notice is the day of the universal date, not the local one.
bool GameDataManager::IsNoticeSeenToday() const { return LastNoticeRecv == engine::Clock::UtcNow().DayOfYear(); }

// The day must be a universal day of the year, 32 for 1 February, because IsNoticeSeenToday
// compares it with that.
void GameDataManager::SetLastNoticeRecv(int day) {
    LastNoticeRecv = day;
    Save().Save(GetSaveKey(SaveKeyType::LASTNOTICERECV), LastNoticeRecv);
}

void GameDataManager::SetNoticeStr(const std::string& text) {
    NoticeStr = text;
    Save().Save(GetSaveKey(SaveKeyType::NOTICESTR), NoticeStr);
}

// The notice is a JSON list of {"lang": LanguageType, "msg": text}; anything else gives "".
std::string GameDataManager::GetNoticeStr(int lang) const {
    if (NoticeStr.empty()) return {};
    // With exceptions switched off, bad JSON comes back as a discarded value, tested next.
    const nlohmann::json notice = nlohmann::json::parse(NoticeStr, nullptr, false);
    if (notice.is_discarded() || !notice.is_array()) return {};
    for (const nlohmann::json& entry : notice) {
        // A malformed entry ahead of the match voids the whole notice; one behind it is never
        // reached.
        if (!entry.is_object()) return {};
        auto langIt = entry.find("lang");
        if (langIt == entry.end() || !langIt->is_number_integer()) return {};
        // Compared at full width: a number beyond an int must not wrap onto a language.
        if (langIt->get<std::int64_t>() != lang) continue;
        auto msgIt = entry.find("msg");
        if (msgIt == entry.end() || !msgIt->is_string()) return {};
        std::string msg = msgIt->get<std::string>();
        // The parser has already decoded JSON's own escapes; this catches those escaped twice,
        // which arrive as a backslash and an n.
        ReplaceLineBreakEscapes(msg);
        return msg;
    }
    return {};
}

std::string GameDataManager::GetCurrentNoticeText() const { return GetNoticeStr(Language); }
