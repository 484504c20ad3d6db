#pragma once
#include <cstdint>

namespace engine {

// A start or stop request for the playback, taken by the next animation advance.
enum class AnimatorRequest : uint8_t { None, Start, Stop };

struct AnimatorControlState {
    AnimatorRequest Request = AnimatorRequest::Start;
};

}  // namespace engine
