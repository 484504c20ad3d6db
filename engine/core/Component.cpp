/*
 * Ties a component to its object, the scene and the routine scheduler. Name, transform and active
 * state are read through the owning object and have a fallback for when there is none, while
 * enabling and routines are passed on to Scene and RoutineScheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

void CloneMap::Add(const GameObject* original, GameObject* copy) {
    targets[static_cast<const void*>(original)] = static_cast<void*>(copy);
}

void CloneMap::Add(const Component* original, Component* copy) {
    // The cast to void gives the address of the most-derived object, whichever base the pointer
    // came through.
    targets[dynamic_cast<const void*>(original)] = dynamic_cast<void*>(copy);
    components.emplace_back(original, copy);
}

Component::Component() = default;

// Only the phases and the enabled flag are copied. The copy has no object or id yet, and its
// lifecycle flags start afresh.
Component::Component(const Component& other) : phases_(other.phases_), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Scene::SetComponentEnabled(this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The component's own enabled flag is not tested: a disabled component on an active object can
    // still start routines.
    if (!gameObject_ || destroyed_ || !gameObject_->activeInHierarchy()) {
        Log::Error("Routine", "cannot start a routine on '" + name() + "': the object is inactive or destroyed");
        return {};
    }
    return RoutineScheduler::Start(std::move(routine), gameObject_, this);
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::StopAllOf(this); }

}  // namespace engine
