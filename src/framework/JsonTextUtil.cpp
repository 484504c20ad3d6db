/*
 * Turns tab-separated sheet text into a JSON array, renames the keys of JSON text, and finds the
 * record list inside parsed JSON. Renaming works on the characters through RenameKeys, which takes
 * SnakeToCamel or CamelToSnake as its rule and builds no document tree. JsonToArray in the header
 * chains the steps: TsvToJson for tab-delimited text, then ConvertKeys, then ItemsOf on the parsed
 * wrapper.
 */
#include "framework/JsonTextUtil.h"

#include <cctype>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/CellNumberParser.h"
#include "framework/TextParseUtil.h"

namespace {

constexpr std::string_view LogTag = "JsonTextUtil";

// '\r' counts because TsvToJson splits at '\n' alone, so with CRLF text the last cell of a line
// still ends in '\r'.
bool IsTrimmed(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view TrimCell(std::string_view text) {
    while (!text.empty() && IsTrimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsTrimmed(text.back())) text.remove_suffix(1);
    return text;
}

// Empty parts are kept: "a\t\tb" gives "a", "" and "b", and an empty text gives one empty part.
// The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool IsTypeLine(const std::vector<std::string_view>& cells) {
    for (const std::string_view c : cells)
        if (c == "int" || c == "string") return true;
    return false;
}

// The order decides the type: number first, then flag, then text. Infinity and NaN are not written
// as numbers, since JSON has no form for them.
std::string CellValue(std::string_view cell) {
    if (const auto number = CellNumberParser::ParseDouble(cell, true); number && std::isfinite(*number))
        return engine::Format::Number(*number);
    if (const auto flag = engine::Format::ParseBool(cell)) return *flag ? "1" : "0";
    const std::string escaped = TextParseUtil::EscapeJsonText(cell);
    std::string quoted;
    quoted.reserve(escaped.size() + 2);
    quoted.push_back('"');
    quoted.append(TrimCell(escaped));
    quoted.push_back('"');
    return quoted;
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLowerOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
char ToUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A '_' is dropped and the character after it raised; everything else is lowered, so stageIndex
// becomes stageindex. A '_' at the very end stays.
std::string SnakeToCamel(std::string_view key) {
    std::string out;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] == '_' && i + 1 < key.size()) {
            out.push_back(ToUpper(ToLower(key[i + 1])));
            ++i;
        } else {
            out.push_back(ToLower(key[i]));
        }
    }
    return out;
}

// A '_' goes in only before a capital followed by a lower-case letter or digit, so a run of
// capitals stays together: HPMax gives hp_max, userID gives userid.
std::string CamelToSnake(std::string_view key, bool upper) {
    std::string out;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (IsUpper(key[i]) && i + 1 < key.size() && IsLowerOrDigit(key[i + 1])) out.push_back('_');
        out.push_back(upper ? ToUpper(key[i]) : ToLower(key[i]));
    }
    return out;
}

// Rewrites the body of every quoted text that is directly followed by ':'.
template <class Rename>
std::string RenameKeys(std::string_view json, Rename rename) {
    std::string out;
    out.reserve(json.size());
    std::size_t i = 0;
    while (i < json.size()) {
        if (json[i] != '"') {
            out.push_back(json[i++]);
            continue;
        }
        // A backslash skips the character after it, so an escaped quote does not end the text.
        // Without a closing quote the rest is copied as it stands.
        std::size_t end = i + 1;
        while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
        if (end >= json.size()) {
            out.append(json.substr(i));
            break;
        }
        const std::string_view body = json.substr(i + 1, end - i - 1);
        // The ':' must follow at once; after a space the text counts as a value.
        const bool isKey = end + 1 < json.size() && json[end + 1] == ':';
        out.push_back('"');
        if (isKey)
            out.append(rename(body));
        else
            out.append(body);
        out.push_back('"');
        i = end + 1;
    }
    return out;
}

}  // namespace

std::string JsonTextUtil::TsvToJson(std::string_view sheet) {
    // Views into the sheet itself, so they stay valid after the header line's own list of cells is
    // gone.
    std::vector<std::string_view> keys;
    bool headerTaken = false;
    std::string out = "[";
    bool firstRecord = true;
    for (const std::string_view line : Split(sheet, '\n')) {
        // Cells are trimmed one by one rather than the line as a whole, so that a leading or trailing
        // empty cell keeps the columns of the others.
        std::vector<std::string_view> cells;
        bool blank = true;
        for (const std::string_view cell : Split(line, '\t')) {
            cells.push_back(TrimCell(cell));
            blank = blank && cells.back().empty();
        }
        if (blank) continue;
        if (!headerTaken) {
            // Type lines are skipped only until a header is taken; a later line with such a cell
            // becomes a record.
            if (IsTypeLine(cells)) continue;
            keys = cells;
            headerTaken = true;
            continue;
        }
        out += firstRecord ? "{" : ",{";
        firstRecord = false;
        bool firstMember = true;
        for (std::size_t i = 0; i < cells.size() && i < keys.size(); ++i) {
            // A cell past the end of the header or under an empty header cell is dropped; a line
            // with no other filled cell still gives {}.
            if (cells[i].empty() || keys[i].empty()) continue;
            if (!firstMember) out += ",";
            firstMember = false;
            out.push_back('"');
            out.append(TextParseUtil::EscapeJsonText(keys[i]));
            out.append("\":");
            out.append(CellValue(cells[i]));
        }
        out += "}";
    }
    out += "]";
    return out;
}

std::string JsonTextUtil::ConvertKeysSnakeToCamel(std::string_view json) {
    return RenameKeys(json, [](std::string_view k) { return SnakeToCamel(k); });
}

std::string JsonTextUtil::ConvertKeysCamelToSnakeLower(std::string_view json) {
    return RenameKeys(json, [](std::string_view k) { return CamelToSnake(k, false); });
}

std::string JsonTextUtil::ConvertKeysCamelToSnakeUpper(std::string_view json) {
    return RenameKeys(json, [](std::string_view k) { return CamelToSnake(k, true); });
}

std::string JsonTextUtil::ConvertKeys(std::string_view json, KeyCaseConversion conversion) {
    switch (conversion) {
        case KeyCaseConversion::SNAKE_TO_CAMEL:
            return ConvertKeysSnakeToCamel(json);
        case KeyCaseConversion::CAMEL_TO_SNAKE_LOWER:
            return ConvertKeysCamelToSnakeLower(json);
        case KeyCaseConversion::CAMEL_TO_SNAKE_UPPER:
            return ConvertKeysCamelToSnakeUpper(json);
        case KeyCaseConversion::NONE:
            break;
    }
    return std::string(json);
}

// The result refers into the wrapper, which must outlive its use. Each check has its own message
// because JsonToArray passes it on to the log and to its own exception.
const nlohmann::json& JsonTextUtil::ItemsOf(const nlohmann::json& wrapper) {
    if (!wrapper.is_object()) throw std::runtime_error("the text is not an object with the member Items");
    const auto it = wrapper.find("Items");
    if (it == wrapper.end()) throw std::runtime_error("the member Items is missing");
    if (it->is_null()) throw std::runtime_error("the text reads as nothing");
    return *it;
}

void JsonTextUtil::LogReadFailure(std::string_view reason, std::string_view wrappedText) {
    engine::Log::Error(LogTag, "Exception : " + std::string(reason) + "\n\n" + std::string(wrappedText));
}
