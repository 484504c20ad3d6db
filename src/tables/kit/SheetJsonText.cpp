/*
 * Turns tab-delimited text into a JSON array with one object per data line, and renames the keys
 * of JSON text by a case rule. TsvToJson takes its keys from the header line and matches later
 * cells to them by position. ConvertKeys edits the text without parsing it, so it also accepts
 * JSON made elsewhere. The two share no state.
 */
#include "tables/kit/SheetJsonText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <regex>

namespace OstraKit {
namespace {

// The carriage return is in the set because splitting at line feeds leaves it at the end of a CRLF
// line.
std::string_view Trim(std::string_view text) {
    const char* space = " \t\r";
    auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// The whole cell has to be consumed: "12abc" is refused, although value has been set to 12 by
// then, and "1e999" is refused as out of range. from_chars takes no leading plus, hence the step
// over it.
bool IsNumber(std::string_view cell, double& value) {
    if (cell.empty()) {
        return false;
    }
    const char* begin = cell.data();
    if (*begin == '+') {
        ++begin;
    }
    auto [end, ec] = std::from_chars(begin, cell.data() + cell.size(), value);
    return ec == std::errc() && end == cell.data() + cell.size();
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// Lower-casing first leaves capitals only after underscores: MAX_LV_WEAPON becomes maxLvWeapon. An
// underscore at the very end is kept.
std::string SnakeToCamel(const std::string& key) {
    std::string lower = Lower(key);
    std::string out;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        if (lower[i] == '_' && i + 1 < lower.size()) {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(lower[++i])));
        } else {
            out += lower[i];
        }
    }
    return out;
}

std::string CamelToSnake(const std::string& key) {
    std::string out;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(key[i]);
        const unsigned char next = i + 1 < key.size() ? static_cast<unsigned char>(key[i + 1]) : 0;
        // Only a capital with a lower-case letter or digit after it gets an underscore: itemId
        // becomes item_Id, while maxHP stays whole. ConvertKeys settles the letter case
        // afterwards.
        if (std::isupper(c) && (std::islower(next) || std::isdigit(next))) {
            out += '_';
        }
        out += key[i];
    }
    return out;
}

}  // namespace

std::string SheetJsonText::TsvToJson(std::string_view text) {
    std::vector<std::string> keys;
    bool headerTaken = false;
    nlohmann::json rows = nlohmann::json::array();
    for (std::string_view rawLine : Split(text, '\n')) {
        std::string_view line = Trim(rawLine);
        if (line.empty()) {
            continue;
        }
        std::vector<std::string_view> cells = Split(line, '\t');
        for (auto& cell : cells) {
            cell = Trim(cell);
        }
        if (!headerTaken) {
            // Until a header is taken, a line with a cell reading exactly int or string is skipped
            // as a line of column types. Later lines are not tested, so there these words are
            // plain text.
            bool typeLine = false;
            for (auto cell : cells) {
                typeLine = typeLine || cell == "int" || cell == "string";
            }
            if (typeLine) {
                continue;
            }
            for (auto cell : cells) {
                keys.emplace_back(cell);
            }
            headerTaken = true;
            continue;
        }
        nlohmann::json object = nlohmann::json::object();
        // A short line leaves its last columns out of the object; cells beyond the header are
        // dropped.
        for (std::size_t i = 0; i < cells.size() && i < keys.size(); ++i) {
            std::string_view cell = cells[i];
            double number = 0;
            if (cell.empty()) {
                continue;
            }
            if (IsNumber(cell, number)) {
                // Written as the shortest text of the value, so 1.0 is the number 1.
                if (std::trunc(number) == number && std::fabs(number) < 9.0e15) {
                    // The bound is just under 2 to the 53rd, up to which a double holds every
                    // whole number exactly.
                    object[keys[i]] = static_cast<std::int64_t>(number);
                } else {
                    object[keys[i]] = number;
                }
            } else if (Lower(cell) == "true" || Lower(cell) == "false") {
                object[keys[i]] = Lower(cell) == "true" ? 1 : 0;
            } else {
                object[keys[i]] = std::string(cell);
            }
        }
        rows.push_back(std::move(object));
    }
    // Bytes that are not valid UTF-8 are replaced here, where the default handler would throw.
    return rows.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string SheetJsonText::ConvertKeys(std::string_view json, KeyCaseConversion conversion) {
    if (conversion == KeyCaseConversion::NONE) {
        return std::string(json);
    }
    static const std::regex key(R"re("([^"\\]*)"(\s*):)re");
    std::string input(json);
    std::string out;
    auto last = input.cbegin();
    // A quoted run followed by a colon is taken for a key. The iterators point into input, so it
    // must stay unchanged during the loop; text between matches is copied as it stands.
    for (std::sregex_iterator it(input.begin(), input.end(), key), end; it != end; ++it) {
        out.append(last, (*it)[0].first);
        std::string name = (*it)[1].str();
        switch (conversion) {
            case KeyCaseConversion::SNAKE_TO_CAMEL: name = SnakeToCamel(name); break;
            case KeyCaseConversion::CAMEL_TO_SNAKE_LOWER: name = Lower(CamelToSnake(name)); break;
            case KeyCaseConversion::CAMEL_TO_SNAKE_UPPER: name = Upper(CamelToSnake(name)); break;
            case KeyCaseConversion::NONE: break;
        }
        out += '"' + name + '"' + (*it)[2].str() + ':';
        last = (*it)[0].second;
    }
    out.append(last, input.cend());
    return out;
}

}  // namespace OstraKit
