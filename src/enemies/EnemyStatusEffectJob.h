#pragma once
// The per-frame upkeep of the two status slots of every enemy: ages them, deals Burning and
// Electric damage on the shared damage-over-time ticks, ends what has run out (removing its
// particle) and, when an Overload runs out, kills the enemy and leaves an explosion that hurts the
// enemies around it. Damage over time sets bombs off. Inputs are copies; everything it makes goes
// through the command-buffer writer with the enemy's sort key.
#include "enemies/EnemyRequestWriter.h"
#include "world/EnemyUnitCompData.h"
#include "world/PlayerCompData.h"
#include "world/ResourceCompData.h"
#include "world/WeaponCompData.h"
#include "world/skills/WeaponSkill_RailGun.h"

struct EnemyStatusEffectJob {
    // A damage-over-time kill sets an unarmed bomb to detonate on the next update.
    static constexpr float BombDetonateAtOnce = 0.0001f;
    static constexpr float BombAlertHeight = 0.2f;

    float DeltaTime = 0.0f;
    ResourceCompData ResMng;
    PlayerCompData PlayerData;
    WeaponCompData WeaponData;
    WeaponSkill_RailGun_2 WsData_RailGun_2;
    EnemyRequestWriter Ecb;

    void Execute(EnemyUnitCompData& eData, int sortKey);
    void ProcessStatusEffect(EnemyUnitCompData& eData, StatusEffectType& seType, float& remainSETime, bool isDotDam,
                             int sortKey);
    void AddDamageToEnemy(EnemyUnitCompData& eData, float damage, int sortKey);
    void CreateExplosionHitbox(int sortKey, engine::Entity entOwer, float hitboxRadius, const engine::float3& pos,
                               std::uint32_t collisionMask, float atkDamage);
};
