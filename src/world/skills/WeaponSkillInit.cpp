#include "world/skills/WeaponSkillInit.h"

#include <cmath>

#include "playerdata/GameDataManager.h"
#include "world/skills/SkillCompEmit.h"
#include "world/skills/SkillCompTypes.h"
#include "world/skills/SkillValueList.h"

namespace {

template <class C>
C Common(const Ostra79::TableWeaponSkill& row, engine::Entity target, int level) {
    C c;
    c.SkillIndex = row.WEAPON_SKILL_INDEX;
    c.EntSelf = target;
    c.Tier = row.SKILL_GRADE;
    c.SkillLevel = row.SKILL_LEVEL;
    c.LevelStep = static_cast<SkillLevelStep>(row.CONN_TYPE);
    c.DispGrade = static_cast<GradeType>(row.DISP_GRADE);
    c.IsActive = level >= 1;
    return c;
}

}  // namespace

int WeaponSkillInit::LuckyRifleGoldAmount(const GameDataManager* data, int itemIndex) {
    if (data == nullptr) return 0;
    const Ostra79::TableItem* item = data->GetItemRow(itemIndex);
    if (item == nullptr) return 0;
    const Ostra79::TableStage* stage = data->GetCurrentStageRow();
    const float goldVar = stage ? stage->GOLD_VAR : 1.0f;
    return static_cast<int>(std::ceil(static_cast<float>(item->ITEM_COUNT) * goldVar));
}

void WeaponSkillInit::Apply(engine::EntityCommandBuffer& ecb, WeaponType type, int tier, int level,
                            const Ostra79::TableWeaponSkill& row, engine::Entity target, bool isInstantiate,
                            const GameDataManager* data) {
    if (tier < 1 || tier > 3) return;
    const SkillValueList v(row.SKILL_VALUE);
    switch (static_cast<int>(type) * 10 + tier) {
        case 11: {
            auto c = Common<WeaponSkill_Pistol_1>(row, target, level);
            c.ShotInterval = v.Float(1, 0.1f);
            c.ExtraShotCount = v.Int(2, 0);
            c.ShotsLeft = c.ExtraShotCount;
            c.ShotTimer = c.ShotInterval;
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 12: {
            auto c = Common<WeaponSkill_Pistol_2>(row, target, level);
            c.TriggerShotCount = v.Int(1, 100);
            c.TargetCount = v.Int(2, 0);
            c.ShotCountdown = c.TriggerShotCount;
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 13: {
            auto c = Common<WeaponSkill_Pistol_3>(row, target, level);
            c.FireRange = v.Float(1, 1.0f);
            c.BombScale = v.Float(2, 1.0f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 21: {
            auto c = Common<WeaponSkill_Katana_1>(row, target, level);
            c.SlashSizeRate = SkillValueList::WholeFloat(row.SKILL_VALUE, 1.0f);
            c.Value2 = 0.0f;
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 22: {
            auto c = Common<WeaponSkill_Katana_2>(row, target, level);
            c.AtkDistRate = v.Float(1, 1.0f);
            c.AtkDelayRate = v.Float(2, 1.0f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 23: {
            auto c = Common<WeaponSkill_Katana_3>(row, target, level);
            c.MaxReflectCount = v.Int(1, 0);
            c.ReflectValue = v.Float(2, 1.0f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 31: {
            auto c = Common<WeaponSkill_Rifle_1>(row, target, level);
            c.SideShotCount = v.Int(1, 0);
            c.AtkDelayRate = v.Float(2, 1.0f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 32: {
            auto c = Common<WeaponSkill_Rifle_2>(row, target, level);
            c.MaxReflectCount = v.Int(1, 0);
            c.ReflectValue = v.Float(2, 0.0f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 33: {
            auto c = Common<WeaponSkill_Rifle_3>(row, target, level);
            c.ExplosionInterval = v.Float(1, 0.1f);
            c.DamageRate = v.Float(2, 0.0f);
            c.ExplosionTimer = c.ExplosionInterval;
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 41: {
            auto c = Common<WeaponSkill_ShotGun_1>(row, target, level);
            c.AtkRangeRate = v.Float(1, 1.0f);
            c.AtkRate = v.Float(2, 1.0f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 42: {
            auto c = Common<WeaponSkill_ShotGun_2>(row, target, level);
            c.BurnTime = v.Float(1, 0.0f);
            c.FlameRadius = v.Float(2, 0.1f);
            c.FlameScale = v.Float(3, 1.0f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 43: {
            auto c = Common<WeaponSkill_ShotGun_3>(row, target, level);
            c.TriggerShotCount = v.Int(1, 100000);
            c.FlameCount = v.Int(2, 0);
            c.FlameRadius = v.Float(3, 1.0f);
            c.BurnTime = v.Float(4, 1.0f);
            c.ShotCountdown = c.TriggerShotCount;
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 51: {
            auto c = Common<WeaponSkill_Spear_1>(row, target, level);
            c.ProcChance = v.Float(1, 0.0f);
            c.DamageRate = v.Float(2, 0.0f);
            c.ProjectileSpeed = v.Float(3, 1.0f);
            c.HitRadius = v.Float(4, 0.1f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 52: {
            auto c = Common<WeaponSkill_Spear_2>(row, target, level);
            c.MaxReflectCount = v.Int(1, 0);
            c.SpeedRate = v.Float(2, 1.0f);
            c.ReflectValue = v.Float(3, 30.0f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 53: {
            auto c = Common<WeaponSkill_Spear_3>(row, target, level);
            c.SparkInterval = v.Float(1, 1000.0f);
            c.ElectricTime = v.Float(2, 0.1f);
            c.SparkRadius = v.Float(3, 0.1f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 61: {
            auto c = Common<WeaponSkill_LuckyRifle_1>(row, target, level);
            c.GoldChance = v.Float(1, 0.0f);
            c.ChipChance = v.Float(2, 0.0f);
            c.GoldAmount = LuckyRifleGoldAmount(data, v.Int(3, 0));
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 62: {
            auto c = Common<WeaponSkill_LuckyRifle_2>(row, target, level);
            c.InstantKillChance = v.Float(1, 0.0f);
            c.Toggle = v.Int(2, 0) == 1;
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 63: {
            auto c = Common<WeaponSkill_LuckyRifle_3>(row, target, level);
            c.DamageRate = v.Float(1, 0.1f);
            c.ExplosionRadius = v.Float(2, 0.0f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 71: {
            auto c = Common<WeaponSkill_LaserBow_1>(row, target, level);
            c.ArrowCount = v.Int(1, 1);
            c.ArrowSpacing = v.Float(2, 0.05f);
            c.ArrowAngle = v.Float(3, 2.5f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 72: {
            auto c = Common<WeaponSkill_LaserBow_2>(row, target, level);
            c.MaxReflectCount = SkillValueList::WholeInt(row.SKILL_VALUE, 0);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 73: {
            auto c = Common<WeaponSkill_LaserBow_3>(row, target, level);
            c.ElectricRadius = v.Float(1, 0.1f);
            c.ElectricTargetCount = v.Int(2, 0);
            c.ElectricTime = v.Float(3, 0.0f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 81: {
            auto c = Common<WeaponSkill_RailGun_1>(row, target, level);
            c.FireRangeRate = v.Float(1, 0.1f);
            c.AtkDelayRate = v.Float(2, 1.0f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 82: {
            auto c = Common<WeaponSkill_RailGun_2>(row, target, level);
            c.OverloadBlastRadius = v.Float(1, 0.1f);
            c.OverloadDamageRate = v.Float(2, 0.0f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 83: {
            auto c = Common<WeaponSkill_RailGun_3>(row, target, level);
            c.WaveLifeTime = v.Float(1, 0.0f);
            c.WaveRadius = v.Float(2, 0.1f);
            c.WaveDamageRate = v.Float(3, 0.0f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 91: {
            auto c = Common<WeaponSkill_Gatling_1>(row, target, level);
            c.BurstCount = v.Int(1, 0);
            c.SpreadAngle = v.Float(2, 4.0f);
            c.SpawnOffset = v.Float(3, 0.0f);
            c.ShotInterval = v.Float(4, 0.02f);
            c.ShotsLeft = c.BurstCount;
            c.ShotTimer = 0.0f;
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 92: {
            auto c = Common<WeaponSkill_Gatling_2>(row, target, level);
            c.TriggerShotCount = v.Int(1, 100000);
            c.MaxReflectCount = v.Int(2, 0);
            c.Value3 = v.Float(3, 0.1f);
            c.IceBulletSpeed = v.Float(4, 1.0f);
            c.IceBulletRadius = v.Float(5, 0.1f);
            c.IceBulletCount = v.Int(6, 1);
            c.ShotCountdown = c.TriggerShotCount;
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 93: {
            auto c = Common<WeaponSkill_Gatling_3>(row, target, level);
            c.ShardCount = v.Int(1, 0);
            c.FreezeTime = v.Float(2, 0.1f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 101: {
            auto c = Common<WeaponSkill_DragonGun_1>(row, target, level);
            c.MaxReflectCount = v.Int(1, 0);
            c.AtkDelayRate = v.Float(2, 1.0f);
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 102: {
            auto c = Common<WeaponSkill_DragonGun_2>(row, target, level);
            c.SplitCount = v.Int(1, 0);
            c.TriggerShotCount = v.Int(2, 100);
            c.SplitBulletRadius = v.Float(3, 0.2f);
            c.SplitBulletSpeed = v.Float(4, 20.0f);
            c.SplitBulletScale = v.Float(5, 1.0f);
            c.ShotCountdown = c.TriggerShotCount;
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        case 103: {
            auto c = Common<WeaponSkill_DragonGun_3>(row, target, level);
            c.DragonCoolTime = v.Float(1, 100.0f);
            c.DragonDuration = v.Float(2, 5.0f);
            c.BurnTime = v.Float(3, 1.0f);
            c.DragonRadius = v.Float(4, 0.1f);
            c.DragonCoolTimer = c.DragonCoolTime;
            c.DragonDurationTimer = c.DragonDuration;
            c.AppliedDragonRadius = 0.0f;
            EmitSkillComp(ecb, target, c, isInstantiate);
            break;
        }
        default:
            break;
    }
}
