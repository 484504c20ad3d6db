// Skill components: created for the whole character at the start of a stage, rewritten in place by
// the level-up choices; and the weapon modifiers read back from the weapon skills.
#include <algorithm>

#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/ReqOnReloadPlayerBuffer.h"
#include "world/skills/ActiveSkillInit.h"
#include "world/skills/PassiveSkillInit.h"
#include "world/skills/PetSkillInit.h"
#include "world/skills/SkillValueList.h"
#include "world/skills/WeaponSkillInit.h"
#include "world/skills/WeaponSkillTierCompData.h"
#include "world/skills/WeaponSkill_ShotGun.h"

namespace {

// Puts the tier's anchor component on a weapon skill entity. A new entity has no anchor yet, so it
// is added; on a level-up the entity already carries one, so its value is only overwritten. The
// write goes into the command buffer and takes effect at playback.
template <class Anchor>
void EmitAnchor(engine::EntityCommandBuffer& ecb, engine::Entity target, int level, bool isInstantiate) {
    const Anchor anchor{target, level, true};
    if (isInstantiate) {
        ecb.AddComponent(target, anchor);
    } else {
        ecb.SetComponent(target, anchor);
    }
}

}  // namespace

WeaponSkillModifiers PlayerDataManageSystemBase::GetWeaponSkillModifiers(WeaponType type) {
    return WeaponSkillModifiers::Compute(GetEntityManager(), type);
}

// Finds the table row by skill index, but the entity by the kind derived from that index. A
// level-up to another row of the same kind therefore rewrites the same entity. Without a data
// manager or a matching row it returns before an entity is requested, so nothing is recorded.
void PlayerDataManageSystemBase::InitActiveSkillComp(engine::EntityCommandBuffer& ecb, int skillIndex, bool isActive,
                                                     bool isInstantiate) {
    GameDataManager* data = Data();
    const Ostra79::TableActiveSkill* row = data ? data->GetActiveSkillRow(skillIndex) : nullptr;
    if (row == nullptr) return;
    const auto kind = static_cast<ActiveSkillType>(GameTuningConstants::ActiveSkillKindOf(skillIndex));
    const engine::Entity target = isInstantiate ? ecb.CreateEntity() : GetActiveSkillEntity(kind);
    ActiveSkillInit::Apply(ecb, GetEntityManager(), *row, target, isActive, isInstantiate);
}

// Follows the same steps as the active skills, with the passive table and the passive kind.
void PlayerDataManageSystemBase::InitPassiveSkillComp(engine::EntityCommandBuffer& ecb, int skillIndex, bool isActive,
                                                      bool isInstantiate) {
    GameDataManager* data = Data();
    const Ostra79::TablePassiveSkill* row = data ? data->GetPassiveSkillRow(skillIndex) : nullptr;
    if (row == nullptr) return;
    const auto kind = static_cast<PassiveSkillType>(GameTuningConstants::PassiveSkillKindOf(skillIndex));
    const engine::Entity target = isInstantiate ? ecb.CreateEntity() : GetPassiveSkillEntity(kind);
    PassiveSkillInit::Apply(ecb, *row, target, isActive, isInstantiate);
}

// Works in a fixed order: the table row, the experience grant, the tier anchor, the weapon's own
// components and last the flame of a running reload. A missing row ends it before any of these.
void PlayerDataManageSystemBase::InitWeaponSkillComp(engine::EntityCommandBuffer& ecb, WeaponType type, int tier, int level,
                                                     bool isInstantiate, bool isLevelUp) {
    GameDataManager* data = Data();
    // The tables are read from level 1 up. Level 0 takes the values of the level 1 row, while the
    // anchor and WeaponSkillInit still receive 0.
    const Ostra79::TableWeaponSkill* row =
        data ? data->FindWeaponSkillRow(static_cast<int>(type), tier, std::max(level, 1)) : nullptr;
    if (row == nullptr) return;

    // Raising tier 2 or 3 grants experience at once; the level-up itself follows in the frame update.
    if ((tier == 2 || tier == 3) && isLevelUp) {
        const float k = tier == 2 ? GameTuningConstants::WeaponSkillTier2ExpBonusRate
                                  : GameTuningConstants::WeaponSkillTier3ExpBonusRate;
        if (k > 0.0f) {
            // Written straight into the live component and not through the command buffer. With a
            // rate of 0.1 and NextLevelExp at 200, Exp grows by 20.
            if (PlayerCompData* p = GetEntityManager().TryGetSingletonRW<PlayerCompData>()) {
                p->Exp += k * p->NextLevelExp;
                p->IsExpChanged = true;
            }
        }
    }

    // The tier alone selects the existing entity, so each tier's skill is rewritten where it
    // stands.
    const engine::Entity target = isInstantiate ? ecb.CreateEntity() : GetWeaponSkillTierEntity(tier);
    switch (tier) {
        case 1: EmitAnchor<WeaponSkillTier1CompData>(ecb, target, level, isInstantiate); break;
        case 2: EmitAnchor<WeaponSkillTier2CompData>(ecb, target, level, isInstantiate); break;
        case 3: EmitAnchor<WeaponSkillTier3CompData>(ecb, target, level, isInstantiate); break;
        default: break;
    }
    const int t = static_cast<int>(type);
    // Only types 1 to 10 go on to the weapon components; the anchor is already recorded at this
    // point.
    if (t < 1 || t > 10) return;
    WeaponSkillInit::Apply(ecb, type, tier, level, *row, target, isInstantiate, data);

    // A flame burst of the new level replaces the one of a reload in progress.
    if (type == WeaponType::Shotgun && tier == 2 && !isInstantiate && level >= 1) {
        WeaponCompData w{};
        if (GetEntityManager().TryGetSingleton<WeaponCompData>(w) && w.IsReloading()) {
            // ResMng is renewed just before the ticket is read from it for the request.
            RefreshResMng();
            ReqOnReloadPlayerBuffer req;
            req.IsStartReload = true;
            req.BulletCapacity = w.BulletCapacity;
            // The request carries the time still left, not the full reload time. A level-up 1.5
            // seconds into a 2 second reload sends 0.5.
            req.ReloadTime = w.RemainReloadTime;
            req.WeaponType = WeaponType::Shotgun;
            req.FlameScale = SkillValueList(row->SKILL_VALUE).Float(3, 1.0f);
            ecb.AppendToBuffer(ResMng.GetReqTicket(MonoRequestType::OnReloadPlayer), req);
        }
    }
}

// Takes no isInstantiate flag and picks no target here; PetSkillInit gets the skill type and the
// saved run instead.
void PlayerDataManageSystemBase::InitPetSkillComp(engine::EntityCommandBuffer& ecb, PetSkillType skillType,
                                                  const StageRunRecord* saveData) {
    GameDataManager* data = Data();
    const Ostra79::TablePetSkill* row = data ? data->GetPetSkillRow(static_cast<int>(skillType)) : nullptr;
    if (row == nullptr) return;
    PetSkillInit::Apply(ecb, *row, skillType, saveData);
}
