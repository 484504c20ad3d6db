#pragma once
// Replays a script of timed pointer and key events (one per line, '#' comments, times in seconds from
// the start of the run):
//   0.50 tap 540 1650        pointer 0 down and up at one point
//   2.00 down 0 300 1500     pointer id, position
//   2.10 move 0 420 1400
//   6.00 up 0
//   7.00 key back            back | escape | space | enter
//   9.00 press Name          a Press event naming an object; the UI layer taps it
//   9.50 press Class.Handler#1   the 2nd active, interactable button whose click calls that handler
// Positions are finite numbers. Error messages name the line and quote the offending word escaped and
// cut short.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

struct ScriptedInput {
    double time = 0.0;
    InputEvent event;
};

class InputScript {
public:
    // A script file is read whole up to this size (a script of a long session is a few kilobytes).
    static constexpr std::size_t MaxFileBytes = 4u << 20;

    // Returns false with a message naming the line on malformed input.
    bool Parse(const std::string& text, std::string* error);

    // Queues every event whose time is <= elapsedSeconds and not yet queued.
    void QueueDue(double elapsedSeconds);
    bool Finished() const { return next_ >= events_.size(); }
    const std::vector<ScriptedInput>& Events() const { return events_; }

private:
    std::vector<ScriptedInput> events_;
    std::size_t next_ = 0;
};

}  // namespace engine
