/*
 * Builds a small world in which drops and reward boxes are placed, stepped and inspected. SetUp
 * adds the two systems to the base world; a test then creates entities with the Make helpers,
 * calls Frame, and reads component copies or request lists. Components come out by value, so a
 * change reaches the world only when it is written back with SetComponent. Requests pile up over
 * frames until they are cleared, so the counts a test reads are running totals.
 */
#pragma once
// The combat world with the two drop systems in the default group, a gem template, and frames of
// a given length. A frame's requests and entity changes are played back right after it (as the
// next frame would start), so a test reads them in the ticket buffers.
#include "CombatWorldFixture.h"
#include "combat/CollectDropItemSystem.h"
#include "combat/DropRewardBoxSystem.h"
#include "engine/ecs/LocalToWorld.h"
#include "world/PetCompData.h"
#include "world/skills/PassiveSkillComps.h"

namespace combat_test {

class DropWorld : public CombatWorld {
public:
    static constexpr float Dt = 0.1f;

    void SetUp() override {
        CombatWorld::SetUp();
        // Changed as a copy and written back whole, so the resource fields set by the base SetUp,
        // which has to run first, are kept.
        ResourceCompData r = Res();
        r.EntResHitbox_Item_Exp = MakeTemplate();
        Em().SetComponent(resource_, r);
        collect_ = &world_.CreateSystem<CollectDropItemSystem>(engine::SystemSlot::Default);
        boxes_ = &world_.CreateSystem<DropRewardBoxSystem>(engine::SystemSlot::Default);
    }

    void Frame(float dt = Dt) {
        world_.Update(dt, 0);
        // Plays back what the systems queued during Update; before this call an item they
        // collected would still exist.
        world_.BeginSimulationCommandBuffers().Update();
    }
    // Needed between the cases of a loop inside one test, because the world and its requests live
    // on from case to case.
    void ClearAllRequests() {
        ClearRequests<ReqParticleSpawnBuffer>(MonoRequestType::ParticleSpawn);
        ClearRequests<ReqParticleDestroyBuffer>(MonoRequestType::ParticleDestroy);
        ClearRequests<ReqParticleDestroyAllBuffer>(MonoRequestType::ParticleDestroy_All);
        ClearRequests<ReqDropItemSpawningBuffer>(MonoRequestType::DropItemSpawning);
        ClearRequests<ReqOnGainDropItemBuffer>(MonoRequestType::OnGainDropItem);
    }

    engine::Entity MakeGemAt(DropExpSize size, engine::float3 pos, MagnetSourceType source = MagnetSourceType::None) {
        const engine::Entity e = Em().CreateEntity();
        Em().AddComponent(e, ItemExpCompData{e, size, false, source});
        Em().AddComponent(e, engine::LocalTransform::FromPosition(pos));
        return e;
    }
    ItemExpCompData Gem(engine::Entity e) { return Em().GetComponent<ItemExpCompData>(e); }
    engine::float3 PositionOf(engine::Entity e) { return Em().GetComponent<engine::LocalTransform>(e).Position; }
    void MoveTo(engine::Entity e, engine::float3 pos) { Em().SetComponent(e, engine::LocalTransform::FromPosition(pos)); }

    // A box with a world matrix, as the templates give it.
    engine::Entity MakeBoxAt(engine::float3 pos, RewardBoxType type = RewardBoxType::DropNormal, float delay = 0.0f) {
        const engine::Entity e = MakeBox(delay);
        DropBoxCompData b = Em().GetComponent<DropBoxCompData>(e);
        b.BoxType = type;
        b.Pos = pos;
        Em().SetComponent(e, b);
        Em().AddComponent(e, engine::LocalTransform::FromPosition(pos));
        // The position is stored three times, in Pos, the transform and this matrix, and they must
        // agree. MoveTo later changes only the transform.
        Em().AddComponent(e, engine::LocalToWorld{engine::Math::TRS(pos, engine::Math::Identity(), 1.0f)});
        return e;
    }
    template <class F>
    void ChangeBox(engine::Entity e, F&& f) {
        DropBoxCompData b = Em().GetComponent<DropBoxCompData>(e);
        f(b);
        Em().SetComponent(e, b);
    }

    // An item that has landed at pos (its throw over), or one thrown from `from` to `to`.
    engine::Entity MakeItemAt(GoodsType type, int count, engine::float3 pos, MagnetSourceType source = MagnetSourceType::None) {
        const engine::Entity e = MakeItem(type, count);
        DropItemCompData d = Em().GetComponent<DropItemCompData>(e);
        // Start and target are the same point, so no part of a throw could carry the item away
        // from pos.
        d.PosStart = pos;
        d.PosTarget = pos;
        d.MagnetSource = source;
        Em().SetComponent(e, d);
        Em().AddComponent(e, engine::LocalTransform::FromPosition(pos));
        return e;
    }
    engine::Entity MakeThrownItem(GoodsType type, engine::float3 from, engine::float3 to) {
        // The explicit 0.0f puts the item at the beginning of its throw, where MakeItemAt relies
        // on the default for a landed one.
        const engine::Entity e = MakeItem(type, 1, 0.0f);
        DropItemCompData d = Em().GetComponent<DropItemCompData>(e);
        d.PosStart = from;
        d.PosTarget = to;
        Em().SetComponent(e, d);
        Em().AddComponent(e, engine::LocalTransform::FromPosition(from));
        return e;
    }
    DropItemCompData Item(engine::Entity e) { return Em().GetComponent<DropItemCompData>(e); }

    engine::Entity MakePet(engine::float3 pos, PetState state = PetState::Follow) {
        // pet_ holds the latest pet only, and SetPetState works on it, so MakePet has to come
        // first. A second call leaves the earlier pet in the world.
        pet_ = Em().CreateEntity();
        PetCompData p = PetCompData();
        p.EntPet = pet_;
        p.State = state;
        p.Position = pos;
        Em().AddComponent(pet_, p);
        return pet_;
    }
    void SetPetState(PetState state) {
        PetCompData p = Em().GetComponent<PetCompData>(pet_);
        p.State = state;
        Em().SetComponent(pet_, p);
    }
    void SetExpSkill(float value) {
        // A new entity per call: calling twice gives two active skills, not one with a changed
        // value.
        const engine::Entity e = Em().CreateEntity();
        PassiveSkill_Exp s = PassiveSkill_Exp();
        s.Value = value;
        s.IsActive = true;
        Em().AddComponent(e, s);
    }

    std::vector<ReqParticleDestroyBuffer> Erases() {
        return Requests<ReqParticleDestroyBuffer>(MonoRequestType::ParticleDestroy);
    }
    // Sent when an item is collected, with the item's entity index as MngKey. An item that merely
    // leaves the window shows up in Erases.
    std::vector<ReqParticleDestroyAllBuffer> EraseAlls() {
        return Requests<ReqParticleDestroyAllBuffer>(MonoRequestType::ParticleDestroy_All);
    }
    std::vector<ReqDropItemSpawningBuffer> ItemSpawns() {
        return Requests<ReqDropItemSpawningBuffer>(MonoRequestType::DropItemSpawning);
    }
    std::vector<ReqOnGainDropItemBuffer> Gains() { return Requests<ReqOnGainDropItemBuffer>(MonoRequestType::OnGainDropItem); }

    CollectDropItemSystem* collect_ = nullptr;
    DropRewardBoxSystem* boxes_ = nullptr;
    engine::Entity pet_;
};

}  // namespace combat_test
