#pragma once
// Allocation of dynamic-buffer elements (the header lives in the chunk, the elements on the heap).
#include <cstdint>

#include "engine/ecs/BufferHeader.h"

namespace engine {

class BufferStorage {
public:
    // Grows the header's storage to hold at least `capacity` elements.
    static void Reserve(BufferHeader& h, int capacity, uint32_t elementSize, uint32_t elementAlign);
    static void Free(BufferHeader& h, uint32_t elementAlign);
    static void CopyInto(BufferHeader& dst, const BufferHeader& src, uint32_t elementSize, uint32_t elementAlign);
};

}  // namespace engine
