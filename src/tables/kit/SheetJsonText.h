#pragma once
// Sheet text to rows for the table assets: the framework's JsonTextUtil turns tab-delimited text
// into a JSON array of objects (header cells as keys; a text cell stays text, also one that spells
// "nan" or "inf") and renames the keys; every object then fills one row (leniently: see
// RowReadMode). An empty cell keeps its column: it just leaves its field at the default.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/JsonTextUtil.h"
#include "tables/TableRowJson.h"
#include "tables/TableTraits.h"
#include "tables/kit/DataAssetEnums.h"
#include "tables/kit/DataTableException.h"

namespace OstraKit {

class SheetJsonText {
public:
    template <Ostra79::TableRow T>
    static std::vector<T> ToRows(std::string_view text, TableTextFormat format, KeyCaseConversion conversion) {
        std::string json = format == TableTextFormat::TAB_DELIMITED ? JsonTextUtil::TsvToJson(text) : std::string(text);
        json = JsonTextUtil::ConvertKeys(json, conversion);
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
        T row;
        std::string error;
        if (!Ostra79::RowFromJson(object, row, error, Ostra79::RowReadMode::Lenient)) {
            throw DataTableException("Exception : " + error + "\n" + object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        }
        return row;
    }
};

}  // namespace OstraKit
