#pragma once
// Chunk memory in 2 MiB slabs (huge pages where the system allows), so the chunks of a world sit
// close together and a query streams through memory instead of hopping between small blocks.
// Chunks live as long as their world; the allocator frees everything at once.
#include <cstddef>
#include <vector>

namespace engine {

class ChunkAllocator {
public:
    ChunkAllocator() = default;
    ~ChunkAllocator();
    ChunkAllocator(const ChunkAllocator&) = delete;
    ChunkAllocator& operator=(const ChunkAllocator&) = delete;

    // Zeroed, 64-byte aligned.
    std::byte* Allocate(size_t bytes);

private:
    static constexpr size_t SlabBytes = 2 * 1024 * 1024;
    std::vector<std::byte*> blocks_;
    std::byte* cursor_ = nullptr;
    size_t left_ = 0;
};

}  // namespace engine
