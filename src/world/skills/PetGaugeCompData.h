#pragma once
// The pet's ultimate (FireWing, Supernova): GaugeTimer counts the charge down to below 0 and starts
// over from CoolTime when the ultimate is used.
#include <cmath>
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "tables/TableEnums.h"

struct PetGaugeCompData {
    engine::Entity EntSelf;
    PetSkillType SkillType = PetSkillType::None;
    float CoolTime = 0.0f;
    float AtkRange = 0.0f;
    float AtkDist = 0.0f;
    float BulletSpeed = 0.0f;
    float BulletScale = 0.0f;
    float HitboxRadius = 0.0f;
    float Value1 = 0.0f;
    float GaugeTimer = 0.0f;
    float EffectTimer = 0.0f;
    std::int32_t UseCount = 0;

    // 1: the full charge is ahead; 0: ready.
    float GetRemainRatio() const {
        if (CoolTime == 0.0f) return 1.0f;
        const float left = (std::isnan(GaugeTimer) || GaugeTimer < 0.0f) ? 0.0f : GaugeTimer;
        return left / CoolTime;
    }
};
