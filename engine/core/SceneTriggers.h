#pragma once
// Trigger entry between scene colliders, once per fixed step after the scene's FixedUpdate: when a
// collider marked as trigger and an ordinary collider of another object begin to overlap, both
// objects get OnTriggerEnter with the other; nothing while they stay overlapped, nothing on exit.
// Overlap: the world boxes meet and, where a sphere takes part, the other shape's nearest point to
// its centre lies within its radius (boxes are compared by their world boxes).
// Colliders join while enabled on an active object.
#include <utility>
#include <vector>

namespace engine {

class Collider;

class SceneTriggers {
public:
    static void Step();
    static void Reset();  // forgets the overlaps (tests, engine reset)

    static bool Overlaps(const Collider& a, const Collider& b);

private:
    friend class Collider;
    static void Add(Collider* collider);
    static void Remove(Collider* collider);
};

}  // namespace engine
