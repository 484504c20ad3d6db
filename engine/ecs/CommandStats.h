#pragma once
#include <cstdint>

namespace engine {

// Commands skipped at playback because their entity no longer existed, and Instantiate calls of
// templates that did not exist; counted over the life of the manager.
struct CommandStats {
    int64_t SkippedCommands = 0;
    int64_t NullInstantiates = 0;
};

}  // namespace engine
