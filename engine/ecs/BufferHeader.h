#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// The heap storage of one entity's dynamic buffer; lives in the chunk.
struct BufferHeader {
    std::byte* Data = nullptr;
    int32_t Length = 0;
    int32_t Capacity = 0;
};

}  // namespace engine
