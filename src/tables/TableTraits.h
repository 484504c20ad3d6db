#pragma once
// What generic code (the table file, the sheet reader, the authoring kit) knows of a record: its
// names and, per field, its name, its type and where it sits in the record and in its JSON twin.
// Every record header specialises TableTraits for the record and for its twin.
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace Ostra79 {

enum class FieldKind { Int, Float, String };

template <class Row, class Json, class V>
struct TableField {
    using Value = V;
    static constexpr FieldKind Kind = std::is_same_v<V, int>     ? FieldKind::Int
                                      : std::is_same_v<V, float> ? FieldKind::Float
                                                                 : FieldKind::String;
    std::string_view Name;
    V Row::*RowMember;
    V Json::*JsonMember;
    // Longest text in bytes of UTF-8 that the field may hold (copied into a fixed string); 0: any.
    std::size_t MaxBytes = 0;

    // The field's member in either the record or its twin.
    template <class Side>
    constexpr V Side::*MemberOf() const {
        if constexpr (std::is_same_v<Side, Row>) {
            return RowMember;
        } else {
            static_assert(std::is_same_v<Side, Json>, "a field belongs to its record and its twin only");
            return JsonMember;
        }
    }
};

template <class Row, class Json, class V>
constexpr TableField<Row, Json, V> MakeField(std::string_view name, V Row::*row, V Json::*json,
                                             std::size_t maxBytes = 0) {
    static_assert(std::is_same_v<V, int> || std::is_same_v<V, float> || std::is_same_v<V, std::string>,
                  "table fields are int, float or string");
    return TableField<Row, Json, V>{name, row, json, maxBytes};
}

template <class T>
struct TableTraits;

template <class T>
concept TableRow = requires {
    typename TableTraits<T>::Row;
    typename TableTraits<T>::Json;
    TableTraits<T>::FullName;
    TableTraits<T>::Fields;
};

// Calls f(field) for every field of T, in field order.
template <TableRow T, class F>
constexpr void ForEachField(F&& f) {
    std::apply([&](const auto&... field) { (f(field), ...); }, TableTraits<T>::Fields);
}

template <TableRow T>
constexpr std::size_t FieldCount() {
    return std::tuple_size_v<std::remove_cvref_t<decltype(TableTraits<T>::Fields)>>;
}

}  // namespace Ostra79
