#pragma once
// JSON form of a row (a record or its twin): an object with one member per field, the field names
// as keys. Reading is strict and never throws: every field must be there with its type and no
// other member may appear, so a table file written for other records is refused, not half-read.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/QuotedText.h"
#include "tables/TableTraits.h"

namespace Ostra79 {

template <TableRow Row>
nlohmann::json RowToJson(const Row& row) {
    nlohmann::json out = nlohmann::json::object();
    ForEachField<Row>([&](const auto& field) { out[std::string(field.Name)] = row.*(field.template MemberOf<Row>()); });
    return out;
}

namespace detail {

inline bool ReadJsonValue(const nlohmann::json& value, int& out) {
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }
    return false;
}

inline bool ReadJsonValue(const nlohmann::json& value, float& out) {
    if (!value.is_number()) {
        return false;
    }
    // A number beyond the float range cannot be a value this file was written with.
    const double number = value.get<double>();
    if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

inline bool ReadJsonValue(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) {
        return false;
    }
    out = value.get<std::string>();
    return true;
}

inline const char* KindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int: return "an int";
        case FieldKind::Float: return "a float";
        case FieldKind::String: return "a string";
    }
    return "?";
}

}  // namespace detail

enum class RowReadMode {
    // Every field present with its own type, no other member: the table file.
    Strict,
    // Absent members keep the field's default, other members are ignored, and a text field also
    // takes a number (as its text), the way sheet text converted to JSON arrives.
    Lenient,
};

// Fills row from value; on failure returns false with error naming the field.
template <TableRow Row>
bool RowFromJson(const nlohmann::json& value, Row& row, std::string& error, RowReadMode mode = RowReadMode::Strict) {
    if (!value.is_object()) {
        error = "a row is not a JSON object";
        return false;
    }
    const bool strict = mode == RowReadMode::Strict;
    bool ok = true;
    std::size_t known = 0;
    ForEachField<Row>([&](const auto& field) {
        using V = typename std::remove_cvref_t<decltype(field)>::Value;
        if (!ok) {
            return;
        }
        auto it = value.find(std::string(field.Name));
        if (it == value.end()) {
            if (strict) {
                error = "field " + std::string(field.Name) + " is missing";
                ok = false;
            }
            return;
        }
        ++known;
        V& member = row.*(field.template MemberOf<Row>());
        if constexpr (std::is_same_v<V, std::string>) {
            if (!strict && it->is_number()) {
                member = it->dump();
                return;
            }
        }
        if (!detail::ReadJsonValue(*it, member)) {
            error = "field " + std::string(field.Name) + " is not " + detail::KindName(field.Kind) + ": " +
                    engine::QuotedText::Escape(it->dump());
            ok = false;
        }
    });
    if (ok && strict && known != value.size()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            bool isField = false;
            ForEachField<Row>([&](const auto& field) { isField = isField || field.Name == it.key(); });
            if (!isField) {
                error = "unknown field " + it.key();
                return false;
            }
        }
    }
    return ok;
}

// nlohmann's conversions, for code that wants j.get<TableStage>() or json(row). Reading is lenient
// and throws on a member of the wrong type, as nlohmann conversions do; the table file uses the
// strict RowFromJson instead.
template <TableRow Row>
void to_json(nlohmann::json& out, const Row& row) {
    out = RowToJson(row);
}

template <TableRow Row>
void from_json(const nlohmann::json& value, Row& row) {
    std::string error;
    if (!RowFromJson(value, row, error, RowReadMode::Lenient)) {
        throw nlohmann::json::type_error::create(302, std::string(TableTraits<Row>::Name) + ": " + error, &value);
    }
}

}  // namespace Ostra79
