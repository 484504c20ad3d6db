#pragma once
// Records that the enemy systems write into the world start from zeroed bytes: every field the code
// does not name is 0, false, None or Null, whatever default the record's type gives it, and the
// bytes a worker copies into a command buffer do not depend on what its stack held before.
#include <cstring>
#include <type_traits>

template <class T>
T ZeroedValue() {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memset(static_cast<void*>(&value), 0, sizeof value);
    return value;
}
