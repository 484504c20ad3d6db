#pragma once
// Sheet text to JSON, renaming of JSON keys, and JSON arrays of records carried in a one-member
// wrapper. Records are read and written through nlohmann::json's to_json/from_json of the record type.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/KeyCaseConversion.h"
#include "framework/TableTextFormat.h"

class JsonTextUtil {
public:
    // An array travels as an object whose single member "Items" holds it.
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
    };

    // Tab-separated sheet text to a JSON array of objects: optional type lines (a cell "int" or
    // "string") before the header, a header of keys, then one object per line. Empty cells keep their
    // column: the member is left out, so the record keeps its default and later cells stay under
    // their own keys. Numbers are written as numbers, true/false as 1/0, anything else as text.
    static std::string TsvToJson(std::string_view sheet);

    // Renames every key (a quoted text directly followed by ':'); values are untouched.
    static std::string ConvertKeysSnakeToCamel(std::string_view json);       // STAGE_INDEX -> stageIndex
    static std::string ConvertKeysCamelToSnakeLower(std::string_view json);  // stageIndex -> stage_index
    static std::string ConvertKeysCamelToSnakeUpper(std::string_view json);  // stageIndex -> STAGE_INDEX

    static std::string ConvertKeys(std::string_view json, KeyCaseConversion conversion);

    // Reads the records. A bare array or an object with the member "Items" is accepted. A text that
    // does not read logs "Exception : " with the reason and the text, then throws std::runtime_error.
    template <class T>
    static std::vector<T> JsonToArray(std::string_view text, TableTextFormat format, KeyCaseConversion conversion);

    template <class T>
    static std::string ObjectToJson(const T& record, bool indented = false) {
        return nlohmann::json(record).dump(indented ? 4 : -1);
    }

    // The array text alone, from '[' to ']'.
    template <class T>
    static std::string ArrayToJson(const std::vector<T>& items, bool indented = false) {
        return nlohmann::json(items).dump(indented ? 4 : -1);
    }

private:
    // The "Items" member of the wrapped text; throws std::runtime_error when it is missing or null.
    static const nlohmann::json& ItemsOf(const nlohmann::json& wrapper);
    static void LogReadFailure(std::string_view reason, std::string_view wrappedText);
};

template <class T>
void to_json(nlohmann::json& j, const JsonTextUtil::Wrapper<T>& w) {
    j = nlohmann::json{{"Items", w.Items}};
}

template <class T>
void from_json(const nlohmann::json& j, JsonTextUtil::Wrapper<T>& w) {
    j.at("Items").get_to(w.Items);
}

template <class T>
std::vector<T> JsonTextUtil::JsonToArray(std::string_view text, TableTextFormat format,
                                         KeyCaseConversion conversion) {
    std::string json = format == TableTextFormat::TAB_DELIMITED ? TsvToJson(text) : std::string(text);
    json = ConvertKeys(json, conversion);
    if (json.size() >= 2 && json.front() == '[' && json.back() == ']') json = "{\"Items\":" + json + "}";
    try {
        const nlohmann::json wrapper = nlohmann::json::parse(json);
        return ItemsOf(wrapper).get<std::vector<T>>();
    } catch (const std::exception& e) {
        LogReadFailure(e.what(), json);
        throw std::runtime_error(std::string("JsonToArray: ") + e.what());
    }
}
