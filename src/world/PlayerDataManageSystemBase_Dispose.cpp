// The end of a stage: every entity the stage made goes, through one begin-simulation command buffer,
// so the world keeps only the templates, the request tickets and the transform cache.
#include "engine/ecs/World.h"
#include "world/DropBoxCompData.h"
#include "world/DropItemCompData.h"
#include "world/HitboxCompData.h"
#include "world/ItemExpCompData.h"
#include "world/PetItemCollectorCompData.h"
#include "world/PlayerAnimEventCompData.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/PlayerDataRefreshSystem.h"
#include "world/PlayerItemCollectorTag.h"
#include "world/StageLeftoverSweepSystem.h"
#include "world/skills/PetAtkCompData.h"
#include "world/skills/PetGaugeCompData.h"
#include "world/skills/PetRevivalCompData.h"
#include "world/skills/PetTimerCompData.h"
#include "world/skills/SkillCompTypes.h"
#include "world/skills/WeaponSkillTierCompData.h"

namespace {

// Every instance, not only a single one, so nothing of the stage is left behind even after a fault
// made two. `self` gives the entity that the component names as its own.
template <class C, class Self>
void RemoveAndDestroy(engine::EntityManager& manager, engine::EntityCommandBuffer& ecb, Self self) {
    auto query = manager.Query<C>();
    if (query.IsEmpty()) return;
    query.ForEach([&](engine::Entity e, const C& c) {
        const engine::Entity own = self(c);
        if (own.IsNull()) return;
        ecb.RemoveComponent<C>(e);
        ecb.DestroyEntity(own);
    });
}

template <class C>
void RemoveAndDestroySelf(engine::EntityManager& manager, engine::EntityCommandBuffer& ecb) {
    RemoveAndDestroy<C>(manager, ecb, [](const C& c) { return c.EntSelf; });
}

// The component goes, its entity stays.
template <class C>
void RemoveOnly(engine::EntityManager& manager, engine::EntityCommandBuffer& ecb) {
    auto query = manager.Query<C>();
    if (query.IsEmpty()) return;
    query.ForEach([&](engine::Entity e, const C&) { ecb.RemoveComponent<C>(e); });
}

// Hit boxes and drops lose their component even when they name no entity of their own, so no
// system of the next stage picks them up again.
template <class C>
void RemoveEveryAndDestroySelf(engine::EntityManager& manager, engine::EntityCommandBuffer& ecb) {
    auto query = manager.Query<C>();
    if (query.IsEmpty()) return;
    query.ForEach([&](engine::Entity e, const C& c) {
        ecb.RemoveComponent<C>(e);
        if (!c.EntSelf.IsNull()) ecb.DestroyEntity(c.EntSelf);
    });
}

}  // namespace

void PlayerDataManageSystemBase::OnStopRunning() {
    refresher_->Discard();
    DisposeCompData();
    // What the rest of this frame and the requests in flight still make goes as it comes.
    if (auto* sweep = GetWorld().GetExistingSystem<StageLeftoverSweepSystem>()) sweep->Arm();
}

void PlayerDataManageSystemBase::DisposeCompData() {
    engine::EntityManager& m = GetEntityManager();
    engine::EntityCommandBuffer& ecb = NewCommandBuffer();
    RemoveAndDestroySelf<PlayerItemCollectorTag>(m, ecb);
    RemoveAndDestroySelf<PlayerAnimEventCompData>(m, ecb);
    RemoveAndDestroy<PlayerCompData>(m, ecb, [](const PlayerCompData& c) { return c.EntPlayer; });
    RemoveAndDestroySelf<PetItemCollectorCompData>(m, ecb);
    // The pet entity keeps its link tag: the pet system, finding the pet's components gone, hides
    // the scene pet and destroys the entity. Destroyed here, nothing would hide the scene pet.
    RemoveOnly<PetCompData>(m, ecb);
    RemoveAndDestroySelf<PetAtkCompData>(m, ecb);
    RemoveAndDestroySelf<PetTimerCompData>(m, ecb);
    RemoveAndDestroySelf<PetGaugeCompData>(m, ecb);
    RemoveAndDestroySelf<PetRevivalCompData>(m, ecb);
    RemoveAndDestroy<WeaponCompData>(m, ecb, [](const WeaponCompData& c) { return c.EntWeapon; });
    RemoveAndDestroySelf<WeaponSkillTier1CompData>(m, ecb);
    RemoveAndDestroySelf<WeaponSkillTier2CompData>(m, ecb);
    RemoveAndDestroySelf<WeaponSkillTier3CompData>(m, ecb);
    ForEachSkillCompType<WeaponSkillCompTypes>([&]<class C>() { RemoveAndDestroySelf<C>(m, ecb); });
    ForEachSkillCompType<ActiveSkillCompTypes>([&]<class C>() { RemoveAndDestroySelf<C>(m, ecb); });
    ForEachSkillCompType<PassiveSkillCompTypes>([&]<class C>() { RemoveAndDestroySelf<C>(m, ecb); });
    DestroyAllHitboxes(ecb);
    DestroyAllExpItems(ecb);
    DestroyAllDropItems(ecb);
    DestroyAllDropBoxes(ecb);
}

void PlayerDataManageSystemBase::DestroyAllHitboxes(engine::EntityCommandBuffer& ecb) {
    RemoveEveryAndDestroySelf<HitboxCompData>(GetEntityManager(), ecb);
}

void PlayerDataManageSystemBase::DestroyAllExpItems(engine::EntityCommandBuffer& ecb) {
    RemoveEveryAndDestroySelf<ItemExpCompData>(GetEntityManager(), ecb);
}

void PlayerDataManageSystemBase::DestroyAllDropItems(engine::EntityCommandBuffer& ecb) {
    RemoveEveryAndDestroySelf<DropItemCompData>(GetEntityManager(), ecb);
}

void PlayerDataManageSystemBase::DestroyAllDropBoxes(engine::EntityCommandBuffer& ecb) {
    RemoveEveryAndDestroySelf<DropBoxCompData>(GetEntityManager(), ecb);
}
