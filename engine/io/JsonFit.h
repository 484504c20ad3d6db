#pragma once
// Whether a JSON value can become a T without a number conversion that is undefined or silently
// wrong. nlohmann's get<int>() casts whatever number it finds: a stored 1e30 read as an int is
// undefined behaviour, an integer beyond 32 bits wraps. Numbers are checked against the asked type,
// also inside the standard containers (sequences, maps in both of nlohmann's forms, optionals); any
// other type is left to its own from_json, and a value of another kind (a text asked as an int) is
// left to get<T>(), which reports it.
//   if (!engine::JsonFit::Fits<int>(j)) ...   // 1e30, 2.18e22, 4294967296, -1 as unsigned
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine {

class JsonFit {
public:
    template <class T>
    static bool Fits(const nlohmann::json& j) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, nlohmann::json>) {
            return true;
        } else if constexpr (std::is_integral_v<U>) {
            return IntegerFits<U>(j);
        } else if constexpr (std::is_floating_point_v<U>) {
            return FloatFits<U>(j);
        } else if constexpr (IsOptional<U>::value) {
            return j.is_null() || Fits<typename U::value_type>(j);
        } else if constexpr (requires { typename U::mapped_type; }) {
            return MapFits<typename U::key_type, typename U::mapped_type>(j);
        } else if constexpr (requires { typename U::value_type; } && !std::is_same_v<U, std::string> &&
                             !std::is_same_v<U, std::string_view>) {
            if (!j.is_array()) return true;
            for (const nlohmann::json& item : j)
                if (!Fits<typename U::value_type>(item)) return false;
            return true;
        } else {
            return true;
        }
    }

private:
    template <class U>
    struct IsOptional : std::false_type {};
    template <class V>
    struct IsOptional<std::optional<V>> : std::true_type {};

    template <class I>
    static bool IntegerFits(const nlohmann::json& j) {
        constexpr bool isSigned = std::numeric_limits<I>::is_signed;
        constexpr auto max = static_cast<unsigned long long>(std::numeric_limits<I>::max());
        if (j.is_number_unsigned()) return j.get<unsigned long long>() <= max;
        if (j.is_number_integer()) {
            const long long v = j.get<long long>();
            if (v < 0) return isSigned && v >= static_cast<long long>(std::numeric_limits<I>::min());
            return static_cast<unsigned long long>(v) <= max;
        }
        if (j.is_number_float()) {
            // Converting truncates toward zero; what is left must lie in [min, max]. The bounds are
            // powers of two, so they are exact in a double.
            const double t = std::trunc(j.get<double>());
            if (!std::isfinite(t)) return false;
            const double upper = std::ldexp(1.0, std::numeric_limits<I>::digits);  // max + 1
            const double lower = isSigned ? -upper : 0.0;
            return t >= lower && t < upper;
        }
        return true;
    }

    template <class F>
    static bool FloatFits(const nlohmann::json& j) {
        if (!j.is_number_float()) return true;
        const double d = j.get<double>();
        return !std::isfinite(d) || std::fabs(d) <= static_cast<double>(std::numeric_limits<F>::max());
    }

    // nlohmann reads a map from an object when its keys are texts, else from an array of
    // [key, value] pairs. It converts a pair's key before it finds the value missing, so the key of
    // a pair of one must fit too.
    template <class K, class V>
    static bool MapFits(const nlohmann::json& j) {
        if (j.is_object()) {
            for (const nlohmann::json& value : j)
                if (!Fits<V>(value)) return false;
            return true;
        }
        if (!j.is_array()) return true;
        for (const nlohmann::json& pair : j) {
            if (!pair.is_array()) continue;
            if (!pair.empty() && !Fits<K>(pair[0])) return false;
            if (pair.size() >= 2 && !Fits<V>(pair[1])) return false;
        }
        return true;
    }
};

}  // namespace engine
