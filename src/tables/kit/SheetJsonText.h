#pragma once
// Sheet text to rows for the table assets: tab-delimited text becomes a JSON array of objects
// (header cells as keys), keys are optionally renamed, and every object fills one row. Reading is
// lenient the way the assets expect (a member that is absent keeps the field's default, members of
// no field are ignored) but a member of the wrong type is an error. Unlike a plain split, an empty
// cell keeps its column: it just leaves its field at the default.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tables/TableRowJson.h"
#include "tables/TableTraits.h"
#include "tables/kit/DataAssetEnums.h"
#include "tables/kit/DataTableException.h"

namespace OstraKit {

class SheetJsonText {
public:
    // Lines split at LF and trimmed, empty lines dropped; type lines (a cell "int" or "string")
    // before the header skipped; cells trimmed; numbers written as numbers, true/false as 1/0,
    // everything else as text.
    static std::string TsvToJson(std::string_view text);

    static std::string ConvertKeys(std::string_view json, KeyCaseConversion conversion);

    template <Ostra79::TableRow T>
    static std::vector<T> ToRows(std::string_view text, TableTextFormat format, KeyCaseConversion conversion) {
        std::string json = format == TableTextFormat::TAB_DELIMITED ? TsvToJson(text) : std::string(text);
        json = ConvertKeys(json, conversion);
        nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object() && parsed.contains("Items")) {
            parsed = parsed["Items"];
        }
        if (parsed.is_discarded() || !parsed.is_array()) {
            throw DataTableException("Exception : the text is not an array of rows\n" + json);
        }
        std::vector<T> rows;
        rows.reserve(parsed.size());
        for (const nlohmann::json& object : parsed) {
            rows.push_back(FillRow<T>(object));
        }
        return rows;
    }

private:
    template <class T>
    static T FillRow(const nlohmann::json& object) {
        if (!object.is_object()) {
            throw DataTableException("Exception : a row is not an object: " + object.dump());
        }
        T row;
        Ostra79::ForEachField<T>([&](const auto& field) {
            using V = typename std::remove_cvref_t<decltype(field)>::Value;
            auto it = object.find(std::string(field.Name));
            if (it == object.end()) {
                return;
            }
            V& member = row.*(field.template MemberOf<T>());
            bool ok = false;
            if constexpr (std::is_same_v<V, std::string>) {
                ok = it->is_string() || it->is_number();
                if (ok) {
                    member = it->is_string() ? it->template get<std::string>() : it->dump();
                }
            } else {
                ok = Ostra79::detail::ReadJsonValue(*it, member);
            }
            if (!ok) {
                throw DataTableException("Exception : field " + std::string(field.Name) + " cannot hold " + it->dump());
            }
        });
        return row;
    }
};

}  // namespace OstraKit
