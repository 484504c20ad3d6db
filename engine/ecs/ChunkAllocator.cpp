/*
 * Hands out zeroed, 64-byte aligned blocks by advancing a cursor through big slabs; large requests
 * get their own allocation. Blocks are not returned singly: the destructor frees them together.
 */
#include "engine/ecs/ChunkAllocator.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>

namespace engine {

ChunkAllocator::~ChunkAllocator() {
    for (std::byte* b : blocks_) std::free(b);
}

std::byte* ChunkAllocator::Allocate(size_t bytes) {
    bytes = (bytes + 63) / 64 * 64;
    if (bytes > SlabBytes / 2) {
        auto* own = static_cast<std::byte*>(std::aligned_alloc(64, bytes));
        std::memset(own, 0, bytes);
        blocks_.push_back(own);
        return own;
    }
    if (bytes > left_) {
        auto* slab = static_cast<std::byte*>(std::aligned_alloc(SlabBytes, SlabBytes));
        // Asked for before the memset, whose first touch is what brings the pages in.
        madvise(slab, SlabBytes, MADV_HUGEPAGE);
        std::memset(slab, 0, SlabBytes);
        blocks_.push_back(slab);
        cursor_ = slab;
        left_ = SlabBytes;
    }
    std::byte* out = cursor_;
    cursor_ += bytes;
    left_ -= bytes;
    return out;
}

}  // namespace engine
