#pragma once
// Scheduler bookkeeping for one started routine (shared by its nested routines). Internal to core.
#include <cstdint>
#include <exception>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;

struct RoutineState {
    std::uint64_t id = 0;
    Routine::Handle top;
    Routine::Handle leaf;  // the innermost routine, the one to resume
    RoutineWait wait;
    GameObject* hostObject = nullptr;
    Component* hostComponent = nullptr;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    std::exception_ptr failure;  // what ended the routine, for the scheduler to pass on
};

}  // namespace engine
