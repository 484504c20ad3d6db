#pragma once
// An entity reference: an index (from 1) and the version of that index. Null is {0, 0}. A
// reference to a destroyed entity never matches again: its index comes back with a higher version.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

struct Entity {
    int32_t Index = 0;
    int32_t Version = 0;

    static const Entity Null;

    bool IsNull() const { return Index == 0 && Version == 0; }
    // Placeholders are handed out by command buffers and replaced at playback.
    bool IsPlaceholder() const { return Index < 0; }

    friend bool operator==(const Entity& a, const Entity& b) { return a.Index == b.Index && a.Version == b.Version; }
    friend bool operator!=(const Entity& a, const Entity& b) { return !(a == b); }
    friend bool operator<(const Entity& a, const Entity& b) {
        return a.Index != b.Index ? a.Index < b.Index : a.Version < b.Version;
    }
};

inline const Entity Entity::Null{0, 0};

}  // namespace engine

template <>
struct std::hash<engine::Entity> {
    size_t operator()(const engine::Entity& e) const noexcept {
        return std::hash<uint64_t>()((static_cast<uint64_t>(static_cast<uint32_t>(e.Version)) << 32) |
                                     static_cast<uint32_t>(e.Index));
    }
};
