#pragma once
// Facts about the current run that the game publishes for the headless summary line printed at exit:
//   {"ui": ..., "stage": ..., "stageTime": ..., "kills": ..., "level": ..., "gold": ...,
//    "missedPresses": M, "frames": N, "worldHash": H}
// The game sets the first six as they change (e.g. RunSummary::Set("ui", "Lobby")); the UI event
// system counts the scripted presses that found nothing to press (0 when none); the executable adds
// "frames" and "worldHash" (a hex digest of the entity world at exit). A field never set prints null.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class RunSummary {
public:
    static void Set(const std::string& field, nlohmann::json value);
    static nlohmann::json Get(const std::string& field);  // null when unset
    static void Clear();
    // The summary line's fields in their fixed order, plus the frame count.
    static std::string Line(int frames);
};

}  // namespace engine
