/*
 * Compares each trigger collider with the ordinary colliders of other objects and reports the
 * pairs that were not overlapping the step before. All state sits in one function-local static:
 * Add and Remove maintain the collider list, Step reads it and leaves its sorted pairs behind for
 * the next Step. The callbacks go out only after those pairs are stored.
 */
#include "engine/core/SceneTriggers.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SphereCollider.h"

namespace engine {

namespace {

struct TriggerState {
    std::vector<Collider*> colliders;             // in the order they were enabled
    std::vector<std::pair<int, int>> overlapping;  // (trigger id, other id), sorted
    std::vector<std::pair<int, int>> next;
    std::vector<std::pair<GameObject*, GameObject*>> entered;
};

TriggerState& S() {
    static TriggerState state;
    return state;
}

// Touching counts as meeting: on one axis, centres 3 apart with extents 1 and 2 pass.
bool BoxesMeet(const Bounds& a, const Bounds& b) {
    const glm::vec3 d = glm::abs(a.center - b.center);
    const glm::vec3 reach = a.extents + b.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

bool SphereReaches(const SphereCollider& sphere, const Collider& other) {
    const glm::vec3 centre = sphere.WorldCenter();
    return glm::length(other.ClosestPoint(centre) - centre) <= sphere.WorldRadius();
}

}  // namespace

bool SceneTriggers::Overlaps(const Collider& a, const Collider& b) {
    if (!BoxesMeet(a.bounds(), b.bounds())) return false;
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&a)) return SphereReaches(*sphere, b);
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&b)) return SphereReaches(*sphere, a);
    return true;
}

void SceneTriggers::Add(Collider* collider) {
    auto& list = S().colliders;
    if (std::find(list.begin(), list.end(), collider) == list.end()) list.push_back(collider);
}

void SceneTriggers::Remove(Collider* collider) { std::erase(S().colliders, collider); }

void SceneTriggers::Step() {
    TriggerState& s = S();
    s.next.clear();
    s.entered.clear();
    for (Collider* trigger : s.colliders) {
        if (!trigger->isTrigger()) continue;
        for (Collider* other : s.colliders) {
            if (other->isTrigger() || other->gameObject() == trigger->gameObject()) continue;
            if (!Overlaps(*trigger, *other)) continue;
            const std::pair<int, int> pair{trigger->instanceId(), other->instanceId()};
            s.next.push_back(pair);
            // The search needs last step's pairs sorted; a pair found there was already
            // overlapping, so it is kept in next but not reported.
            if (!std::binary_search(s.overlapping.begin(), s.overlapping.end(), pair)) {
                s.entered.emplace_back(trigger->gameObject(), other->gameObject());
            }
        }
    }
    std::sort(s.next.begin(), s.next.end());
    // The swap makes this step's sorted pairs the reference for the next and keeps both buffers
    // for reuse.
    std::swap(s.overlapping, s.next);
    // Sent after the walk: a handler may move, hide or destroy colliders.
    for (auto [trigger, other] : s.entered) {
        Scene::SendTriggerEnter(trigger, other);
        Scene::SendTriggerEnter(other, trigger);
    }
}

// Colliders stay registered, so pairs that still overlap are reported as new entries by the next
// Step.
void SceneTriggers::Reset() {
    S().overlapping.clear();
    S().next.clear();
    S().entered.clear();
}

}  // namespace engine
