#pragma once
// What a query asks for: With<> types every entity must have, Without<> types none may have,
// WithAny<> types of which one is needed; templates (Prefab) are left out unless asked for.
#include <vector>

#include "engine/ecs/ComponentType.h"

namespace engine {

// Names a buffer element type inside With<>/Without<>.
template <class T>
struct BufferOf {};

namespace detail {
template <class T>
struct TypeIdOf {
    static int Get() { return ComponentTypes::Id<T>(); }
};
template <class T>
struct TypeIdOf<BufferOf<T>> {
    static int Get() { return ComponentTypes::BufferId<T>(); }
};
}  // namespace detail

class QueryDesc {
public:
    template <class... Ts>
    QueryDesc& With() {
        (All.push_back(detail::TypeIdOf<Ts>::Get()), ...);
        return *this;
    }
    template <class... Ts>
    QueryDesc& Without() {
        (None.push_back(detail::TypeIdOf<Ts>::Get()), ...);
        return *this;
    }
    template <class... Ts>
    QueryDesc& WithAny() {
        (Any.push_back(detail::TypeIdOf<Ts>::Get()), ...);
        return *this;
    }
    QueryDesc& IncludePrefab() {
        IncludePrefabs = true;
        return *this;
    }
    // Sorted, without duplicates; two descriptions that mean the same compare equal.
    void Normalize();
    bool operator==(const QueryDesc&) const = default;

    std::vector<int> All;
    std::vector<int> None;
    std::vector<int> Any;
    bool IncludePrefabs = false;
};

}  // namespace engine
