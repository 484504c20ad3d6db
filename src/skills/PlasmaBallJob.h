#pragma once
// One frame of one tier-3 spear plasma ball: the spark timer is loaded on its first pass; then
// every SparkInterval (plus the pass that fires) the ball drops a spark on the ground under it that
// gives the enemies it touches the Electric status. Runs in parallel: it writes only its own tag;
// new entities go through the command buffer writer under the ball's sort key.
#include "engine/ecs/EntityCommandBuffer.h"
#include "world/HitboxCompData.h"
#include "world/PlasmaBallTag.h"
#include "world/ResourceCompData.h"
#include "world/skills/WeaponSkill_Spear.h"

struct PlasmaBallJob {
    float DeltaTime = 0.0f;
    ResourceCompData ResMng;
    WeaponSkill_Spear_3 WsData;
    mutable engine::EntityCommandBuffer::ParallelWriter Ecb;

    void Execute(PlasmaBallTag& plasma, const HitboxCompData& hitbox, int sortKey) const;
    // One spark under the ball, with the ball's collision mask; nothing without its template.
    engine::Entity CreatePlasmaSpark(const HitboxCompData& hitbox, int sortKey) const;
};
