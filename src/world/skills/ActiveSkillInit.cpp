/*
 * Fills one of eight active-skill components from a table row. Apply derives the kind from the
 * row's index, and KindWriter then runs the same steps for whichever component type was picked:
 * take a starting state, overwrite the shared fields, let the kind's lambda add its own numbers,
 * emit. The lambdas put starting values into run-time fields only under `create`; on a rewrite
 * those fields keep what was read from the entity manager, except the bullet drone's target, which
 * is cleared both times.
 */
#include "world/skills/ActiveSkillInit.h"

#include "framework/GameTuningConstants.h"
#include "tables/TableEnums.h"
#include "world/skills/ActiveSkillComps.h"
#include "world/skills/SkillCompEmit.h"
#include "world/skills/SkillValueList.h"

namespace {

// The fields every kind shares; a new skill also starts its timers: it fires in its first frame,
// and one that lasts a while has a whole activation ahead.
template <class C>
void FillCommon(C& c, const Ostra79::TableActiveSkill& row, engine::Entity target, bool isActive, bool create) {
    c.SkillIndex = row.ACTIVE_SKILL_INDEX;
    c.EntSelf = target;
    c.SkillLevel = row.SKILL_LEVEL;
    c.LevelStep = static_cast<SkillLevelStep>(row.CONN_TYPE);
    c.CoolTime = row.COOLTIME;
    // The test is made at compile time, so component types without a Duration field can use this
    // template too.
    if constexpr (requires { c.Duration; }) c.Duration = row.DURATION;
    c.IsActive = isActive;
    // Everything above is replaced on both paths, everything below only on creation. If COOLTIME
    // drops from 10 to 8 while CoolTimer stands at 3, a rewrite sets CoolTime to 8 and leaves the
    // timer at 3.
    if (!create) return;
    c.CoolTimer = 0.0f;
    if constexpr (requires { c.DurationTimer; }) c.DurationTimer = row.DURATION;
}

// The current state when rewriting (its run-time fields carry over); a fresh one when creating.
template <class C>
C Start(engine::EntityManager& manager, bool isInstantiate) {
    if (isInstantiate) return C{};
    C current{};
    // The lookup goes by component type, not by target entity, so it relies on one entity at most
    // carrying C.
    manager.TryGetSingleton<C>(current);
    return current;
}

// Writes one kind's component: the current or a fresh state, the shared fields, the kind's own
// (fill), then the write.
struct KindWriter {
    engine::EntityCommandBuffer& Ecb;
    engine::EntityManager& Manager;
    const Ostra79::TableActiveSkill& Row;
    engine::Entity Target;
    bool IsActive;
    bool Create;

    template <class C, class Fill>
    void Write(Fill fill) const {
        C c = Start<C>(Manager, Create);
        FillCommon(c, Row, Target, IsActive, Create);
        // Runs after the shared fields are set and before the write, so the lambda's assignments
        // have the last word.
        fill(c);
        EmitSkillComp(Ecb, Target, c, Create);
    }
};

}  // namespace

void ActiveSkillInit::Apply(engine::EntityCommandBuffer& ecb, engine::EntityManager& manager,
                            const Ostra79::TableActiveSkill& row, engine::Entity target, bool isActive, bool isInstantiate) {
    const auto kind = static_cast<ActiveSkillType>(GameTuningConstants::ActiveSkillKindOf(row.ACTIVE_SKILL_INDEX));
    const SkillValueList v(row.SKILL_VALUE);
    const bool create = isInstantiate;
    const KindWriter out{ecb, manager, row, target, isActive, create};
    switch (kind) {
        case ActiveSkillType::BulletDrone:
            out.Write<ActiveSkill_BulletDrone>([&](ActiveSkill_BulletDrone& c) {
                c.ShotInterval = v.Float(1, 1.0f);
                c.DamageRate = v.Float(2, 0.0f);
                if (create) {
                    // Needs the ShotInterval assigned above: with SKILL_VALUE "0.5/2" the interval
                    // and the first ShotTimer are 0.5 and DamageRate is 2.
                    c.ShotTimer = c.ShotInterval;
                    c.AlternateBarrel = true;
                }
                // Outside the `create` check on purpose of effect: a level-up also drops the
                // target that Start carried over.
                c.EntTarget = engine::Entity::Null;
            });
            break;
        case ActiveSkillType::MagneticShield:
            out.Write<ActiveSkill_MagneticShield>([&](ActiveSkill_MagneticShield& c) {
                c.DamageRate = v.Float(1, 0.01f);
                c.Radius = v.Float(2, 0.1f);
                if (create) {
                    c.PulseTimer = GameTuningConstants::MagneticShieldFirstPulseDelay;
                    // Set on creation only, so after a level-up CurrentRadius still holds its
                    // earlier value while Radius is already the new row's.
                    c.CurrentRadius = c.Radius;
                }
            });
            break;
        case ActiveSkillType::IceDrone:
            out.Write<ActiveSkill_IceDrone>([&](ActiveSkill_IceDrone& c) {
                c.FlyDistance = v.Float(1, 1.0f);
                c.StatusEffectTime = v.Float(2, 1.0f);
                c.HitRadius = v.Float(3, 0.1f);
            });
            break;
        case ActiveSkillType::Blade:
            out.Write<ActiveSkill_Blade>([&](ActiveSkill_Blade& c) {
                c.BladeCount = v.Int(1, 1);
                c.DamageRate = v.Float(2, 0.01f);
                c.OrbitRadius = v.Float(3, 1.35f);
                // A rewrite leaves these three alone, so the blades' cycle goes on and
                // SpawnedCount may differ from a BladeCount the new row has just changed.
                if (create) {
                    c.PhaseTime = 0.0f;
                    c.MoveMode = BladeMoveMode::None;
                    c.SpawnedCount = 0;
                }
            });
            break;
        case ActiveSkillType::ElectricMine:
            out.Write<ActiveSkill_ElectricTrap>([&](ActiveSkill_ElectricTrap& c) {
                c.TrapCount = v.Int(1, 1);
                c.TrapRadius = v.Float(2, 0.1f);
                c.StatusEffectTime = v.Float(3, 0.1f);
                c.ThrowDistance = v.Float(4, 2.5f);
            });
            break;
        case ActiveSkillType::Rocket:
            out.Write<ActiveSkill_FireworksRocket>([&](ActiveSkill_FireworksRocket& c) {
                c.StatusEffectTime = v.Float(1, 1.0f);
                c.ExplosionRadius = v.Float(2, 1.0f);
            });
            break;
        case ActiveSkillType::AggroRobot:
            out.Write<ActiveSkill_AggroRobot>([&](ActiveSkill_AggroRobot& c) {
                c.AggroRadius = v.Float(1, 0.1f);
                c.ExplosionRadius = v.Float(2, 0.1f);
                c.DamageRate = v.Float(3, 0.01f);
            });
            break;
        case ActiveSkillType::LightningStorm:
            out.Write<ActiveSkill_LightningStorm>([&](ActiveSkill_LightningStorm& c) {
                c.StrikeCount = v.Int(1, 1);
                c.StrikeRadius = v.Float(2, 0.1f);
                c.StatusEffectTime = v.Float(3, 0.1f);
            });
            break;
        default:
            break;
    }
}
