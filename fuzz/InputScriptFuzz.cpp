// Input scripts: any text parses or is refused with the line, and what parses holds only events in
// time order at finite positions.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    engine::InputScript script;
    std::string error;
    if (!script.Parse(std::string(fuzz::Text(data, size)), &error)) {
        if (error.find("input script line ") != 0) fuzz::Finding("a refusal does not name its line");
        return 0;
    }
    double last = 0.0;
    for (const engine::ScriptedInput& e : script.Events()) {
        if (!std::isfinite(e.time) || e.time < last) fuzz::Finding("events out of time order");
        if (!std::isfinite(e.event.position.x) || !std::isfinite(e.event.position.y)) fuzz::Finding("a position is not finite");
        last = e.time;
    }
    engine::Input::Reset();
    script.QueueDue(last);
    if (!script.Finished()) fuzz::Finding("events left after their time");
    engine::Input::BeginFrame();
    engine::Input::Reset();
    return 0;
}
