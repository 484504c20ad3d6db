#pragma once
// A compile-time list of record types, walked in order.
#include <cstddef>
#include <type_traits>

namespace Ostra79 {

template <class... Ts>
struct TableTypeList {
    static constexpr std::size_t Count = sizeof...(Ts);

    // Calls f.template operator()<T>() for every type, in order; stops at the first call that
    // returns false when f returns bool.
    template <class F>
    static constexpr bool ForEach(F&& f) {
        bool ok = true;
        ((ok = ok && Call<Ts>(f)), ...);
        return ok;
    }

private:
    template <class T, class F>
    static constexpr bool Call(F& f) {
        if constexpr (std::is_same_v<decltype(f.template operator()<T>()), bool>) {
            return f.template operator()<T>();
        } else {
            f.template operator()<T>();
            return true;
        }
    }
};

}  // namespace Ostra79
