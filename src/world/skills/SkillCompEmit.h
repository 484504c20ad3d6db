#pragma once
// Adds a skill component to a new entity, or sets it on the existing one, through a command buffer.
#include "engine/ecs/EntityCommandBuffer.h"

template <class C>
void EmitSkillComp(engine::EntityCommandBuffer& ecb, engine::Entity target, const C& comp, bool isInstantiate) {
    if (isInstantiate) {
        ecb.AddComponent(target, comp);
    } else {
        ecb.SetComponent(target, comp);
    }
}
