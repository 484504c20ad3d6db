#pragma once
// Runs started routines. Hosts normally go through Component/GameObject::StartRoutine; a routine with
// no host (both null) lives until it ends or is stopped.
#include <cstddef>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;

class RoutineScheduler {
public:
    // Runs the routine at once up to its first wait. Returns a null handle if it ended already. An
    // exception that ends a routine goes on to the caller of Start or ResumeDue (after the step).
    static RoutineHandle Start(Routine routine, GameObject* hostObject, Component* hostComponent);
    static void Stop(RoutineHandle handle);
    static bool IsRunning(RoutineHandle handle);
    static void StopAllOf(const Component* host);
    static void StopAllOf(const GameObject* host);  // routines started on the object itself or its components
    static void StopAll();
    static std::size_t Count();

    // Frame loop, routine step: resumes every routine whose wait is over, in start order.
    static void ResumeDue();
};

}  // namespace engine
