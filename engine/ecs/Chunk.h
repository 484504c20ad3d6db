#pragma once
// One block of entities of one archetype: an Entity array and, per component, one contiguous array.
// The first block of an archetype is 64 KiB, the next seven 256 KiB, the later ones 1 MiB: with
// smaller blocks the per-block start of every column stream dominates a query over plain data
// (16 KiB measured 1.8x a plain vector loop, 64 KiB about 1.3-1.4x, 256 KiB 1.1-1.2x on a loaded
// machine, 1 MiB 0.95-1.05x), while an archetype of a few entities keeps to one small block and
// one of a few thousand still has a block for each of eight workers.
#include <cstddef>
#include <cstdint>

#include "engine/ecs/Entity.h"

namespace engine {

class Archetype;

struct Chunk {
    static constexpr size_t DefaultBytes = 64 * 1024;
    static constexpr size_t LargeBytes = 256 * 1024;
    static constexpr size_t HugeBytes = 1024 * 1024;
    // Blocks of an archetype before they grow to HugeBytes.
    static constexpr size_t BlocksBeforeHuge = 8;

    std::byte* Data = nullptr;
    // Bytes in use by the columns.
    size_t ByteSize = 0;
    Archetype* Owner = nullptr;
    int Count = 0;
    int Capacity = 0;
    // Byte offset of each column in Data (the archetype's layout for this block's size).
    const uint32_t* Offsets = nullptr;
    // Position among all chunks of the world in creation order; queries walk chunks in this order.
    int Sequence = 0;
    // Position among the chunks of its archetype.
    int IndexInArchetype = 0;

    Entity* Entities() { return reinterpret_cast<Entity*>(Data); }
    const Entity* Entities() const { return reinterpret_cast<const Entity*>(Data); }
};

}  // namespace engine
