/*
 * Creates an entity for a pet skill and gives it one of four components, chosen by skillType:
 * attack, magnet, ultimate or revival. Timers start from the row's full times, apart from the
 * attack delay and effect timers, which start at 0. The save record matters only to the ultimate
 * and the revival; attack and magnet skills begin afresh in a resumed battle too.
 */
#include "world/skills/PetSkillInit.h"

#include "world/skills/PetAtkCompData.h"
#include "world/skills/PetGaugeCompData.h"
#include "world/skills/PetRevivalCompData.h"
#include "world/skills/PetTimerCompData.h"
#include "world/skills/SkillValueList.h"

void PetSkillInit::Apply(engine::EntityCommandBuffer& ecb, const Ostra79::TablePetSkill& row, PetSkillType skillType,
                         const StageRunRecord* saveData) {
    // Leaves before CreateEntity, so an empty slot costs no entity.
    if (skillType == PetSkillType::None) return;
    const engine::Entity e = ecb.CreateEntity();
    const SkillValueList v(row.SKILL_VALUE);
    switch (skillType) {
        case PetSkillType::WindClaw:
        case PetSkillType::Spark:
        case PetSkillType::FireBurst:
        case PetSkillType::StarBomb: {
            PetAtkCompData c;
            c.SkillType = skillType;
            c.EntSelf = e;
            c.CoolTime = row.COOLTIME;
            c.AtkDuration = row.ATK_DURATION;
            c.AtkRange = row.ATK_RANGE;
            c.AtkDist = row.ATK_DIST;
            c.AtkDelay = row.ATK_DELAY;
            c.BulletSpeed = row.BULLET_SPEED;
            c.BulletScale = row.BULLET_SCALE;
            c.HitboxRadius = row.HITBOX_RADIUS;
            c.Value1 = v.Float(1, 0.0f);
            c.Value2 = v.Float(2, 0.0f);
            c.Value3 = v.Float(3, 0.0f);
            // A full cooldown rather than 0, unlike the active skills, whose CoolTimer starts at
            // 0.
            c.CoolTimer = row.COOLTIME;
            c.AtkDurationTimer = row.ATK_DURATION;
            c.AtkDelayTimer = 0.0f;
            ecb.AddComponent(e, c);
            break;
        }
        case PetSkillType::Magnetic:
        case PetSkillType::MagneticS: {
            PetTimerCompData c;
            c.EntSelf = e;
            c.CoolTime = row.COOLTIME;
            // Copied unchanged because -1 has a meaning here: IsTimedMagnet compares Range with
            // exactly that value.
            c.Range = row.ATK_RANGE;
            c.Duration = row.ATK_DURATION;
            c.CoolTimer = row.COOLTIME;
            c.DurationTimer = row.ATK_DURATION;
            ecb.AddComponent(e, c);
            break;
        }
        case PetSkillType::FireWing:
        case PetSkillType::Supernova: {
            PetGaugeCompData c;
            c.EntSelf = e;
            c.SkillType = static_cast<PetSkillType>(row.PET_SKILL_INDEX);
            c.CoolTime = row.COOLTIME;
            c.AtkRange = row.ATK_RANGE;
            c.AtkDist = row.ATK_DIST;
            c.BulletSpeed = row.BULLET_SPEED;
            c.BulletScale = row.BULLET_SCALE;
            c.HitboxRadius = row.HITBOX_RADIUS;
            c.Value1 = v.Float(1, 0.0f);
            // With COOLTIME 60 and a saved gauge of 15, GetRemainRatio starts at 15 / 60 = 0.25;
            // without a record it starts at 1.
            c.GaugeTimer = saveData ? saveData->PetUltimateGauge : row.COOLTIME;
            c.EffectTimer = 0.0f;
            c.UseCount = 0;
            ecb.AddComponent(e, c);
            break;
        }
        case PetSkillType::Revival: {
            PetRevivalCompData c;
            c.EntSelf = e;
            c.ReviveHpRate = v.Float(1, 0.0f);
            c.InvincibleTime = v.Float(2, 0.0f);
            // The null test must come first, as it guards the read. A record with 0 revivals left
            // makes CanRevive false from the start.
            c.IsUsed = saveData != nullptr && saveData->PetRevivalLeft < 1;
            ecb.AddComponent(e, c);
            break;
        }
        default:
            // Not a pet skill: the new entity would carry nothing.
            ecb.DestroyEntity(e);
            break;
    }
}
