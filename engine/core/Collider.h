#pragma once
// Base of the scene's collider shapes: what a scene object occupies in the world, asked for its
// bounds and for the nearest point it holds. Scene colliders take part in no physics simulation (the
// entity world's triggers are engine/physics); they answer geometry questions about scene objects,
// and a collider marked as trigger reports ordinary colliders that enter it (SceneTriggers).
#include <glm/vec3.hpp>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"

namespace engine {

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    // Subclasses that override these call them.
    void OnEnable() override;
    void OnDisable() override;

    // The world-space box around the shape.
    virtual Bounds bounds() const = 0;
    // The point of the shape nearest to `point`: `point` itself, unchanged, when the shape holds it.
    virtual glm::vec3 ClosestPoint(const glm::vec3& point) const = 0;

private:
    bool isTrigger_ = false;
};

}  // namespace engine
