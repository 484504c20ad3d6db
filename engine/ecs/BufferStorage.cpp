/*
 * Grows, frees and copies the heap elements behind a buffer header. Elements are moved as raw
 * bytes, so they must tolerate memcpy, and each call on one buffer must pass the same alignment,
 * since deletion has to match allocation.
 */
#include "engine/ecs/BufferStorage.h"

#include <cstring>
#include <new>

#include <algorithm>

namespace engine {

void BufferStorage::Reserve(BufferHeader& h, int capacity, uint32_t elementSize, uint32_t elementAlign) {
    if (capacity <= h.Capacity) return;
    // At least doubles, so repeated appends copy rarely: asking for 3 from empty gives 8, 9 from 8
    // gives 16, 40 from 8 gives 40.
    const int newCapacity = std::max({capacity, h.Capacity * 2, 8});
    auto* data = static_cast<std::byte*>(
        ::operator new(static_cast<size_t>(newCapacity) * elementSize, std::align_val_t(std::max<uint32_t>(elementAlign, 8))));
    if (h.Data) {
        std::memcpy(data, h.Data, static_cast<size_t>(h.Length) * elementSize);
        ::operator delete(h.Data, std::align_val_t(std::max<uint32_t>(elementAlign, 8)));
    }
    h.Data = data;
    h.Capacity = newCapacity;
}

void BufferStorage::Free(BufferHeader& h, uint32_t elementAlign) {
    if (h.Data) ::operator delete(h.Data, std::align_val_t(std::max<uint32_t>(elementAlign, 8)));
    h = BufferHeader{};
}

void BufferStorage::CopyInto(BufferHeader& dst, const BufferHeader& src, uint32_t elementSize, uint32_t elementAlign) {
    // Emptied first so that growing does not copy old elements about to be overwritten.
    dst.Length = 0;
    Reserve(dst, src.Length, elementSize, elementAlign);
    if (src.Length > 0) std::memcpy(dst.Data, src.Data, static_cast<size_t>(src.Length) * elementSize);
    dst.Length = src.Length;
}

}  // namespace engine
