#pragma once

namespace engine {

// Which job and which of its items (a chunk, or a piece of one) the current thread is executing
// (-1 outside jobs). Command buffers read it.
struct JobKey {
    int Job = -1;
    int Chunk = -1;
};

}  // namespace engine
