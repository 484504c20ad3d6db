/*
 * Copies an entity's world matrix onto scene transforms and shows or hides their objects
 * accordingly. Follow looks the manager and the matrix up afresh on each call, so a world or owner
 * that has gone hides the objects.
 */
#include "world/FollowUnitOnMono.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalToWorld.h"
#include "framework/CommonExtensionUtil.h"
#include "world/DefaultWorld.h"

engine::EntityManager* FollowUnitOnMono::EntityMng() {
    return DefaultWorld::Manager();
}

void FollowUnitOnMono::Follow() {
    if (TransUnit == nullptr && TransUnitRot == nullptr) return;
    // Stays false unless the matrix is found: a null owner, no world or a missing LocalToWorld all
    // end in hiding.
    bool visible = false;
    engine::EntityManager* manager = EntityMng();
    if (!EntOwner.IsNull() && manager != nullptr) {
        if (const auto* world = manager->GetComponentPtr<engine::LocalToWorld>(EntOwner)) {
            if (TransUnit != nullptr) TransUnit->SetPosition(world->Position());
            if (TransUnitRot != nullptr) TransUnitRot->SetRotation(world->Rotation());
            visible = true;
        }
    }
    // Either transform may be unset. Both get the same visibility, and SetActive is called only
    // when the state changes.
    for (engine::Transform* t : {TransUnit, TransUnitRot}) {
        if (t == nullptr) continue;
        engine::GameObject* object = t->gameObject();
        if (object->activeSelf() != visible) object->SetActive(visible);
    }
}

void FollowUnitOnMono::SetScale(float scale, bool local) {
    if (TransUnit == nullptr) return;
    if (local) {
        TransUnit->SetLocalScale(engine::float3(scale));
    } else {
        // The world scale goes through the helper, since a parent's scale also affects the result.
        CommonExtensionUtil::SetWorldScale(TransUnit, scale);
    }
}
