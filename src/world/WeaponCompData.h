#pragma once
// The equipped weapon of a stage: one singleton component on the weapon entity. Fields 2 to 15 come
// from the weapon's table row, 17 to 21 are the weapon skills' rates, 22 to 25 belong to firing and
// reloading.
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "tables/TableEnums.h"

struct WeaponCompData {
    std::int32_t WeaponIndex = 0;
    engine::Entity EntWeapon;
    ::WeaponType WeaponType = ::WeaponType::None;
    bool IsTargeting = false;
    SkillLevelStep ConnType = SkillLevelStep::First;
    std::int32_t Level = 0;
    float Atk = 0.0f;
    float AtkRange = 0.0f;
    float AtkDist = 0.0f;
    float AtkDelay = 0.0f;
    std::int32_t BulletCapacity = 0;
    float ReloadTime = 0.0f;
    float BulletSpeed = 0.0f;
    float BulletScale = 0.0f;
    float HitboxRadius = 0.0f;
    float FireRange = 0.0f;
    bool IsChanged = false;
    float AddAtk = 0.0f;
    float AddAtkRange = 0.0f;
    float AddAtkDist = 0.0f;
    float AddAtkDelay = 0.0f;
    float AddFireRange = 0.0f;
    std::int32_t BulletCount = 0;
    float RemainShotTime = 0.0f;
    float RemainReloadTime = 0.0f;
    float RemainSpearAtkTime = 0.0f;

    float GetTargetRange() const;
    float GetAtkDist() const;
    float GetShotInterval() const;
    float GetBulletSize() const;
    // A weapon without a magazine (capacity -1) never reloads.
    bool IsReloading() const { return BulletCapacity != -1 && BulletCount <= 0 && RemainReloadTime >= 0.0f; }
};
