#pragma once
// A scene transform that copies an entity's world position (TransUnit) and rotation (TransUnitRot)
// every frame; hidden while its owner has no world matrix.
#include "engine/ecs/Entity.h"
#include "world/FollowUnitType.h"

namespace engine {
class Transform;
class EntityManager;
}  // namespace engine

class FollowUnitOnMono {
public:
    engine::Transform* TransUnit = nullptr;
    engine::Transform* TransUnitRot = nullptr;
    FollowUnitType UnitType = FollowUnitType::None;
    engine::Entity EntOwner;

    // The default world's entity manager, or null.
    static engine::EntityManager* EntityMng();

    void Follow();
    // Local: local scale (s, s, s); otherwise the world scale s. On TransUnit when set.
    void SetScale(float scale, bool local);
};
