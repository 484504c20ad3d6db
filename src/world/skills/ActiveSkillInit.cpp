#include "world/skills/ActiveSkillInit.h"

#include "framework/GameTuningConstants.h"
#include "tables/TableEnums.h"
#include "world/skills/ActiveSkillComps.h"
#include "world/skills/SkillCompEmit.h"
#include "world/skills/SkillValueList.h"

namespace {

template <class C>
void FillCommon(C& c, const Ostra79::TableActiveSkill& row, engine::Entity target, bool isActive) {
    c.SkillIndex = row.ACTIVE_SKILL_INDEX;
    c.EntSelf = target;
    c.SkillLevel = row.SKILL_LEVEL;
    c.LevelStep = static_cast<SkillLevelStep>(row.CONN_TYPE);
    c.CoolTime = row.COOLTIME;
    if constexpr (requires { c.Duration; }) c.Duration = row.DURATION;
    c.IsActive = isActive;
}

// The current state when rewriting (its run-time fields carry over); a fresh one when creating.
template <class C>
C Start(engine::EntityManager& manager, bool isInstantiate) {
    if (isInstantiate) return C{};
    C current{};
    manager.TryGetSingleton<C>(current);
    return current;
}

}  // namespace

void ActiveSkillInit::Apply(engine::EntityCommandBuffer& ecb, engine::EntityManager& manager,
                            const Ostra79::TableActiveSkill& row, engine::Entity target, bool isActive, bool isInstantiate) {
    const auto kind = static_cast<ActiveSkillType>(GameTuningConstants::ActiveSkillKindOf(row.ACTIVE_SKILL_INDEX));
    const SkillValueList v(row.SKILL_VALUE);
    const bool create = isInstantiate;
    switch (kind) {
        case ActiveSkillType::BulletDrone: {
            auto c = Start<ActiveSkill_BulletDrone>(manager, create);
            FillCommon(c, row, target, isActive);
            c.ShotInterval = v.Float(1, 1.0f);
            c.DamageRate = v.Float(2, 0.0f);
            if (create) {
                c.CoolTimer = 0.0f;
                c.DurationTimer = row.DURATION;
                c.ShotTimer = c.ShotInterval;
                c.AlternateBarrel = true;
            }
            c.EntTarget = engine::Entity::Null;
            EmitSkillComp(ecb, target, c, create);
            break;
        }
        case ActiveSkillType::MagneticShield: {
            auto c = Start<ActiveSkill_MagneticShield>(manager, create);
            FillCommon(c, row, target, isActive);
            c.DamageRate = v.Float(1, 0.01f);
            c.Radius = v.Float(2, 0.1f);
            if (create) {
                c.CoolTimer = 0.0f;
                c.DurationTimer = row.DURATION;
                c.PulseTimer = GameTuningConstants::MagneticShieldFirstPulseDelay;
                c.CurrentRadius = c.Radius;
            }
            EmitSkillComp(ecb, target, c, create);
            break;
        }
        case ActiveSkillType::IceDrone: {
            auto c = Start<ActiveSkill_IceDrone>(manager, create);
            FillCommon(c, row, target, isActive);
            c.FlyDistance = v.Float(1, 1.0f);
            c.StatusEffectTime = v.Float(2, 1.0f);
            c.HitRadius = v.Float(3, 0.1f);
            if (create) c.CoolTimer = 0.0f;
            EmitSkillComp(ecb, target, c, create);
            break;
        }
        case ActiveSkillType::Blade: {
            auto c = Start<ActiveSkill_Blade>(manager, create);
            FillCommon(c, row, target, isActive);
            c.BladeCount = v.Int(1, 1);
            c.DamageRate = v.Float(2, 0.01f);
            c.OrbitRadius = v.Float(3, 1.35f);
            if (create) {
                c.CoolTimer = 0.0f;
                c.DurationTimer = row.DURATION;
                c.PhaseTime = 0.0f;
                c.MoveMode = BladeMoveMode::None;
                c.SpawnedCount = 0;
            }
            EmitSkillComp(ecb, target, c, create);
            break;
        }
        case ActiveSkillType::ElectricMine: {
            auto c = Start<ActiveSkill_ElectricTrap>(manager, create);
            FillCommon(c, row, target, isActive);
            c.TrapCount = v.Int(1, 1);
            c.TrapRadius = v.Float(2, 0.1f);
            c.StatusEffectTime = v.Float(3, 0.1f);
            c.ThrowDistance = v.Float(4, 2.5f);
            if (create) c.CoolTimer = 0.0f;
            EmitSkillComp(ecb, target, c, create);
            break;
        }
        case ActiveSkillType::Rocket: {
            auto c = Start<ActiveSkill_FireworksRocket>(manager, create);
            FillCommon(c, row, target, isActive);
            c.StatusEffectTime = v.Float(1, 1.0f);
            c.ExplosionRadius = v.Float(2, 1.0f);
            if (create) c.CoolTimer = 0.0f;
            EmitSkillComp(ecb, target, c, create);
            break;
        }
        case ActiveSkillType::AggroRobot: {
            auto c = Start<ActiveSkill_AggroRobot>(manager, create);
            FillCommon(c, row, target, isActive);
            c.AggroRadius = v.Float(1, 0.1f);
            c.ExplosionRadius = v.Float(2, 0.1f);
            c.DamageRate = v.Float(3, 0.01f);
            if (create) {
                c.CoolTimer = 0.0f;
                c.DurationTimer = row.DURATION;
            }
            EmitSkillComp(ecb, target, c, create);
            break;
        }
        case ActiveSkillType::LightningStorm: {
            auto c = Start<ActiveSkill_LightningStorm>(manager, create);
            FillCommon(c, row, target, isActive);
            c.StrikeCount = v.Int(1, 1);
            c.StrikeRadius = v.Float(2, 0.1f);
            c.StatusEffectTime = v.Float(3, 0.1f);
            if (create) c.CoolTimer = 0.0f;
            EmitSkillComp(ecb, target, c, create);
            break;
        }
        default:
            break;
    }
}
