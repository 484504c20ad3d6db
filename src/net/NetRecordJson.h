#pragma once
// The JSON form of the server records: one object per record whose members are the record's
// public members under their own names, inherited ones first. A record lists its members in a
// static `Members(self, visitor)`; the visitor is called with (name, member) or, for a member kept
// encrypted in memory, with (name, member, the record's `_bEncData`).
//
// Reading is strict about what is there and lenient about what is not: a member that is absent
// keeps its default, unknown members are ignored, but a member of the wrong type (text for a
// number, a number outside its type's range, an object for a list) makes the whole record unread,
// so a malformed reply is never taken for a good one.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/CDataBase.h"
#include "net/NetEncryptedValue.h"

class NetRecordJson {
public:
    template <class R>
    static nlohmann::json ToJson(const R& record) {
        nlohmann::json out = nlohmann::json::object();
        Writer writer{out};
        R::Members(record, writer);
        return out;
    }

    template <class R>
    static std::string ToText(const R& record) {
        return ToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    // False, with the path of the offending member in `error`, when `in` is no object or a member
    // does not fit; the record may then hold part of the values and must not be used.
    template <class R>
    static bool FromJson(const nlohmann::json& in, R& record, std::string* error) {
        if (!in.is_object()) {
            if (error) *error = "not a JSON object";
            return false;
        }
        Reader reader{in, {}};
        R::Members(record, reader);
        if (error) *error = reader.error;
        return reader.error.empty();
    }

    // Nothing when the text is not JSON; otherwise the parsed value (possibly not an object).
    static std::optional<nlohmann::json> Parse(std::string_view text);

    template <class R>
    static bool FromText(std::string_view text, R& record, std::string* error) {
        std::optional<nlohmann::json> json = Parse(text);
        if (!json) {
            if (error) *error = "not JSON";
            return false;
        }
        return FromJson(*json, record, error);
    }

private:
    template <class T>
    static constexpr bool IsRecord = std::is_base_of_v<CDataBase, T>;

    struct Writer {
        nlohmann::json& out;

        template <class T>
        void operator()(const char* name, const T& value) {
            out[name] = Value(value);
        }
        template <class T>
        void operator()(const char* name, const NetEncryptedValue<T>& value, bool encrypted) {
            out[name] = Value(value.Get(encrypted));
        }
    };

    struct Reader {
        const nlohmann::json& in;
        std::string error;

        template <class T>
        void operator()(const char* name, T& value) {
            if (!error.empty()) return;
            auto it = in.find(name);
            if (it == in.end()) return;
            std::string inner;
            if (!Read(*it, value, inner)) error = inner.empty() ? std::string(name) : std::string(name) + inner;
        }
        template <class T>
        void operator()(const char* name, NetEncryptedValue<T>& value, bool encrypted) {
            T plain = value.Default();
            const bool present = in.contains(name);
            (*this)(name, plain);
            if (present && error.empty()) value.Set(plain, encrypted);
        }
    };

    template <class T>
    static nlohmann::json Value(const T& value) {
        if constexpr (IsRecord<T>) {
            return ToJson(value);
        } else {
            return nlohmann::json(value);
        }
    }
    static nlohmann::json Value(const std::optional<std::string>& value) {
        return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
    }
    template <class T>
    static nlohmann::json Value(const std::vector<T>& values) {
        nlohmann::json array = nlohmann::json::array();
        for (const T& value : values) array.push_back(Value(value));
        return array;
    }

    static bool Read(const nlohmann::json& j, bool& value, std::string&) {
        if (!j.is_boolean()) return false;
        value = j.get<bool>();
        return true;
    }
    template <class I>
    static bool ReadInteger(const nlohmann::json& j, I& value) {
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return false;
            value = static_cast<I>(u);
            return true;
        }
        if (!j.is_number_integer()) return false;
        const auto s = j.get<std::int64_t>();
        if (s < std::numeric_limits<I>::min() || s > std::numeric_limits<I>::max()) return false;
        value = static_cast<I>(s);
        return true;
    }
    static bool Read(const nlohmann::json& j, std::int32_t& value, std::string&) { return ReadInteger(j, value); }
    static bool Read(const nlohmann::json& j, std::int64_t& value, std::string&) { return ReadInteger(j, value); }
    static bool Read(const nlohmann::json& j, float& value, std::string&) {
        if (!j.is_number()) return false;
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
        value = static_cast<float>(d);
        return true;
    }
    static bool Read(const nlohmann::json& j, std::string& value, std::string&) {
        if (j.is_null()) {
            value.clear();
            return true;
        }
        if (!j.is_string()) return false;
        value = j.get<std::string>();
        return true;
    }
    static bool Read(const nlohmann::json& j, std::optional<std::string>& value, std::string&) {
        if (j.is_null()) {
            value.reset();
            return true;
        }
        if (!j.is_string()) return false;
        value = j.get<std::string>();
        return true;
    }
    template <class T>
    static bool Read(const nlohmann::json& j, std::vector<T>& values, std::string& error) {
        values.clear();
        if (j.is_null()) return true;
        if (!j.is_array()) return false;
        values.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::string inner;
            if (!Read(j[i], values[i], inner)) {
                error = "[" + std::to_string(i) + "]" + inner;
                return false;
            }
        }
        return true;
    }
    template <class T>
    static bool Read(const nlohmann::json& j, T& record, std::string& error) {
        static_assert(IsRecord<T>, "a record member is a value, a text, a list or a record");
        if (j.is_null()) return true;
        if (!j.is_object()) return false;
        std::string inner;
        if (!FromJson(j, record, &inner)) {
            error = "." + inner;
            return false;
        }
        return true;
    }
};
