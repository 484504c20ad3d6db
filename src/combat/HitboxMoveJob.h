#pragma once
// One frame of one hit box: the collision delay runs down; an arrived hit box ages and is destroyed
// when its time is up; a new one requests its flight effect (and does not move in that frame); a
// flying one moves along its transform's forward and, on arrival, explodes, splits (the pet's star
// bomb) or fades (the star bomb's fragments). Runs in parallel: it writes only the hit box it is
// given, and everything else goes through the command buffer writer under the hit box's sort key.
#include <array>
#include <cstdint>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "world/EffectDestroyScope.h"
#include "world/EnergyWaveTag.h"
#include "world/HitboxCompData.h"
#include "world/PlayerCompData.h"
#include "world/ResourceCompData.h"
#include "world/WeaponCompData.h"
#include "world/skills/PetAtkCompData.h"
#include "world/skills/WeaponSkill_RailGun.h"

struct HitboxMoveJob {
    // First fragment's angle (degrees) by the star bomb's entity index modulo 6; the others follow
    // at +120 and +240.
    static constexpr std::array<float, 6> StarBombStartAngles{-45.0f, -30.0f, -15.0f, 15.0f, 30.0f, 45.0f};
    // A flying hit box at or below this height has arrived.
    static constexpr float ArrivalFloorY = -1.0f;

    float DeltaTime = 0.0f;
    ResourceCompData ResMng;
    mutable engine::EntityCommandBuffer::ParallelWriter Ecb;
    PlayerCompData PlayerData;
    WeaponCompData WeaponData;
    WeaponSkill_RailGun_2 WSData_RailGun_2;
    WeaponSkill_RailGun_3 WSData_RailGun_3;
    PetAtkCompData PetAtkData;

    void Execute(HitboxCompData& hitbox, engine::LocalTransform& localTrans, int sortKey) const;

    void CreateEffect(int sortKey, const HitboxCompData& hitbox, int mngKey, SoundType spawnSoundType) const;
    void DestroyEffectAll(int sortKey, int mngKey, EffectDestroyScope category) const;
    void CreateExplosionEffect(int sortKey, const engine::float3& spawnPos, float uniformScale, ResEntityType effType) const;

    // The first fragment's angle for a star bomb of this entity index (0 for a negative remainder).
    static float StarBombStartAngle(std::int32_t entityIndex);
    // The colour numbers (0 B, 1 P, 2 Y) of the three fragments, fixed by the entity index.
    static std::array<int, 3> StarBombColours(std::int32_t entityIndex);

private:
    void OnArrive(const HitboxCompData& hitbox, const engine::LocalTransform& localTrans, int sortKey) const;
    void SplitStarBomb(const HitboxCompData& hitbox, const engine::LocalTransform& localTrans, int sortKey) const;
    void Destroy(const HitboxCompData& hitbox, int sortKey) const;
    template <class Rec>
    void Request(int sortKey, MonoRequestType kind, const Rec& record) const {
        Ecb.AppendToBuffer(sortKey, ResMng.GetReqTicket(kind), record);
    }
};
