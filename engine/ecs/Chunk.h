#pragma once
// One block of entities of one archetype: an Entity array and, per component, one contiguous array.
#include <cstddef>
#include <cstdint>

#include "engine/ecs/Entity.h"

namespace engine {

class Archetype;

struct Chunk {
    static constexpr size_t DefaultBytes = 16 * 1024;

    std::byte* Data = nullptr;
    Archetype* Owner = nullptr;
    int Count = 0;
    int Capacity = 0;
    // Position among all chunks of the world in creation order; queries walk chunks in this order.
    int Sequence = 0;
    // Position among the chunks of its archetype.
    int IndexInArchetype = 0;

    Entity* Entities() { return reinterpret_cast<Entity*>(Data); }
    const Entity* Entities() const { return reinterpret_cast<const Entity*>(Data); }
};

}  // namespace engine
