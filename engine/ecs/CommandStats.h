#pragma once
#include <cstdint>

namespace engine {

// Commands skipped at playback because their entity no longer existed, Instantiate calls of
// templates that did not exist, and placeholders used before their creation played; counted over
// the life of the manager.
struct CommandStats {
    int64_t SkippedCommands = 0;
    int64_t NullInstantiates = 0;
    int64_t OutOfOrderPlaceholders = 0;
};

}  // namespace engine
