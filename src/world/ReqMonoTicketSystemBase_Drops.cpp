// Reward boxes, dropped items and the lucky rifle's kill drops.
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalTransform.h"
#include "framework/GameTuningConstants.h"
#include "framework/PortSlot.h"
#include "playerdata/GameDataManager.h"
#include "world/DropBoxCompData.h"
#include "world/DropItemCompData.h"
#include "world/CommandRecorder.h"
#include "world/HitboxCompData.h"
#include "world/HitboxFactory.h"
#include "world/ItemExpCompData.h"
#include "world/PlayerCompData.h"
#include "world/RandomGenerator.h"
#include "world/ReqMonoTicketSystemBase.h"
#include "world/SceneRequestSink.h"
#include "world/WeaponCompData.h"
#include "world/skills/WeaponSkill_LuckyRifle.h"

// Rolls the reward row's items, folds them into one box component and records a single entity in
// ecb. Every check comes before Instantiate, so a missing manager, row or template, or an empty
// roll, leaves nothing half-built in the buffer. An empty roll also means no box for expSize,
// whatever its value.
void ReqMonoTicketSystemBase::SpawnRewardBox(engine::EntityCommandBuffer& ecb, int rewardIdx, DropExpSize expSize,
                                             const engine::float3& pos) {
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    const Ostra79::TableReward* row = data->GetRewardRow(rewardIdx);
    if (row == nullptr) return;
    const auto items = data->RollRewardItems(rewardIdx);
    if (!items || items->empty()) return;
    if (ResMng.EntResHitbox_Dropbox.IsNull()) return;

    DropBoxCompData box = DropBoxCompData();  // value-initialised: padding bytes are zero
    box.BoxType = static_cast<RewardBoxType>(row->REWARD_BOX_TYPE);
    box.Pos = pos;
    box.DelayTime = DropBoxCompData::InitialDelayTime;
    box.ExpSize = expSize;
    // Gold, gems and chips add up ITEM_COUNT, while the two PosionS and PosionL cases count
    // entries and ignore it. Gold items of 50 and 30 plus one PosionS item with a count of 3 add
    // 80 to Gold and 1 to PosionSCnt.
    for (const Ostra79::TableItem* item : *items) {
        if (item == nullptr) continue;
        switch (static_cast<GoodsType>(item->ITEM_TYPE)) {
            case GoodsType::Gold:
                box.Gold += item->ITEM_COUNT;
                break;
            case GoodsType::Gem:
                box.Gem += item->ITEM_COUNT;
                break;
            case GoodsType::Chip:
                box.Chip += item->ITEM_COUNT;
                break;
            case GoodsType::PosionS:
                ++box.PosionSCnt;
                break;
            case GoodsType::PosionL:
                ++box.PosionLCnt;
                break;
            // Other goods types have no field here and are skipped. The box is still spawned, even
            // if nothing in the roll was counted.
            default:
                break;
        }
    }
    // Instantiation comes before the component is added because EntSelf needs the handle it
    // returns.
    const engine::Entity e = ecb.Instantiate(ResMng.EntResHitbox_Dropbox);
    box.EntSelf = e;
    ecb.AddComponent(e, engine::LocalTransform::FromPosition(pos));
    ecb.AddComponent(e, box);
}

// The entity starts at pos and carries both ends of its path, PosStart and PosTarget; nothing here
// moves it. count is stored unchecked, so callers must pass the amount they mean.
void ReqMonoTicketSystemBase::SpawnDropItem(engine::EntityCommandBuffer& ecb, GoodsType goodsType, int count,
                                            const engine::float3& pos, bool isThrow) {
    if (ResMng.EntResHitbox_DropItem.IsNull()) return;
    engine::float3 target = pos;
    if (isThrow) {
        const engine::float3 point = PortSlot<SceneRequestSink>::Get().GetRandomNavPointInRing(
            pos, GameTuningConstants::DropScatterRingMin, GameTuningConstants::DropScatterRingMax);
        // No walkable point found (or no stage): the item lands where it was dropped, never at the sentinel.
        if (!GameTuningConstants::IsInvalidPositionFloat3(point)) target = point;
    }
    // Applied after the target is chosen, so thrown and unthrown items both get the landing height
    // for their goods type. PosStart keeps the original height.
    target.y = DropItemCompData::LandingHeight(goodsType, target.y);

    const engine::Entity e = ecb.Instantiate(ResMng.EntResHitbox_DropItem);
    DropItemCompData item = DropItemCompData();
    item.EntSelf = e;
    item.GoodsType = goodsType;
    item.Count = count;
    item.PosStart = pos;
    item.PosTarget = target;
    ecb.AddComponent(e, engine::LocalTransform::FromPosition(pos));
    ecb.AddComponent(e, item);
}

// Decides from its arguments alone: chip first, then gold, then experience. With a chipChance of
// 0.1, a u1 from the window start up to 0.1 above it gives Chip. Otherwise, with a goldChance of
// 0.2 and a goldAmount of 5, a u2 of 0.15 gives Gold and 0.5 gives Exp. Upper bounds are
// inclusive.
ReqMonoTicketSystemBase::LuckyRifleDrop ReqMonoTicketSystemBase::ChooseLuckyRifleDrop(float u1, float u2,
                                                                                      float chipChance,
                                                                                      float goldChance,
                                                                                      int goldAmount) {
    if (u1 >= LuckyRifleChipWindowStart && u1 <= LuckyRifleChipWindowStart + chipChance) return LuckyRifleDrop::Chip;
    // The amount test keeps a gold drop of zero pieces from being chosen; such a kill falls
    // through to Exp.
    if (goldAmount >= 1 && u2 <= goldChance) return LuckyRifleDrop::Gold;
    return LuckyRifleDrop::Exp;
}

void ReqMonoTicketSystemBase::OnDeathEnemyWithLuckyRifle(engine::EntityCommandBuffer& ecb, const engine::float3& pos,
                                                         DropExpSize expSize) {
    engine::EntityManager& em = GetEntityManager();
    WeaponSkill_LuckyRifle_1 skill;
    if (!em.TryGetSingleton(skill) || !skill.IsActive) return;

    // Held by reference so the draws advance the shared generator. Drawing from a copy would
    // repeat the same numbers on the next kill.
    engine::MathRandom& random = em.GetSingletonRW<RandomGenerator>().Random;
    const float u1 = random.NextFloat();
    float u2 = 0.0f;
    // Must stay the same test as in ChooseLuckyRifleDrop. If that function saw a u1 outside its
    // window while this one saw it inside, u2 would still be 0 and would pass any non-negative
    // gold chance. A chip kill uses one number and any other kill two, so changing this shifts
    // later draws from the shared generator.
    const bool inChipWindow = u1 >= LuckyRifleChipWindowStart && u1 <= LuckyRifleChipWindowStart + skill.ChipChance;
    if (!inChipWindow) u2 = random.NextFloat();  // drawn whether or not it is used

    switch (ChooseLuckyRifleDrop(u1, u2, skill.ChipChance, skill.GoldChance, skill.GoldAmount)) {
        case LuckyRifleDrop::Chip:
            SpawnDropItem(ecb, GoodsType::Chip, 1, pos, false);
            break;
        case LuckyRifleDrop::Gold:
            SpawnDropItem(ecb, GoodsType::Gold, skill.GoldAmount, pos, false);
            break;
        case LuckyRifleDrop::Exp:
            // A kill with experience to drop never explodes, even when the drop cannot be made.
            if (expSize == DropExpSize::None) break;
            if (!ResMng.EntResHitbox_Item_Exp.IsNull()) {
                const engine::Entity e = ecb.Instantiate(ResMng.EntResHitbox_Item_Exp);
                ItemExpCompData exp = ItemExpCompData();
                exp.EntSelf = e;
                exp.ExpSize = expSize;
                ecb.AddComponent(e, engine::LocalTransform::FromPosition(pos));
                ecb.AddComponent(e, exp);
            }
            return;
    }
    // Reached after a chip, after gold, and after an Exp result with no experience to drop.
    SpawnLuckyRifleExplosion(ecb, pos);
}

// Records nothing unless the tier 3 skill is active and a player exists. A missing weapon is
// accepted and simply adds no attack.
void ReqMonoTicketSystemBase::SpawnLuckyRifleExplosion(engine::EntityCommandBuffer& ecb, const engine::float3& pos) {
    engine::EntityManager& em = GetEntityManager();
    WeaponSkill_LuckyRifle_3 tier3;
    if (!em.TryGetSingleton(tier3) || !tier3.IsActive) return;
    PlayerCompData player;
    if (!em.TryGetSingleton(player)) return;

    float baseAtk = player.Atk;
    WeaponCompData weapon;
    if (em.TryGetSingleton(weapon)) baseAtk += weapon.Atk;
    // Player and weapon attack are summed before both factors apply. With attacks of 100 and 50, a
    // DamageRate of 2 and a bonus rate of 0.2, the damage is 2 * 150 * 1.2 = 360.
    const float damage = tier3.DamageRate * baseAtk * (1.0f + player.GetAtkBonusRate());
    AreaArgs blast;
    blast.PosSpawn = pos;
    blast.CollisionMask = CollisionLayerBit(CollisionLayer::Enemy);
    blast.HitboxRadius = tier3.ExplosionRadius;
    blast.BaseAtkDam = damage;
    blast.Time2Destroy = GameTuningConstants::ExplosionHitboxLifetime;
    // Wraps the caller's command buffer, so the blast is recorded in the same buffer as the drop
    // before it.
    CommandRecorder out(ecb);
    HitboxFactory::CreateArea(out, ResMng, blast);
}
