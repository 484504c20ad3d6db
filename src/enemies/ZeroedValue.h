#pragma once
// Records that the enemy systems write into the world start from zeroed bytes: the world hashes
// components and buffer elements as bytes, and padding left over from the stack of whichever worker
// recorded a value would make equal worlds hash differently.
#include <cstring>
#include <type_traits>

template <class T>
T ZeroedValue() {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memset(static_cast<void*>(&value), 0, sizeof value);
    return value;
}
