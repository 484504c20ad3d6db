/*
 * Builds a small pet world whose timers and ranges are fixed in SetUp, then lets a test bend
 * single values through references to the stored components. A test arranges a state with
 * PlacePet, StartAttack or UseSkill, adds enemies and drops, and calls Frame, which updates the
 * pet system and then plays back the recorded entity changes. The outcome is read from the same
 * components and from the request buffers, which Actions reduces to a list of action types. The
 * helpers work on entities made in SetUp, so a derived fixture has to run this SetUp first.
 */
#pragma once
// The pet system on the baked entity scene, updated by hand one frame at a time: a player, a weapon,
// the pet entity with its link tag, its attack and magnet skills, and helpers for enemies and drops.
// Requests stay on their tickets (no frame runs the dispatcher), so a test reads them where the
// scene side would.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ecs/LocalTransform.h"
#include "engine/math/Math.h"
#include "game/world/WorldTestFixture.h"
#include "player/PetStateSystem.h"
#include "world/DropItemCompData.h"
#include "world/HitboxCompData.h"
#include "world/ItemExpCompData.h"
#include "world/PetItemCollectorCompData.h"
#include "world/PetLinkTag.h"
#include "world/ReqFollowUnitActionBuffer.h"
#include "world/ReqSetFollowUnitBuffer.h"

namespace player_test {

class PetStateTest : public world_test::WorldTest {
protected:
    // 1/64 is exact in binary floating point: a 3 s period reaches exactly 0 after 192 steps,
    // which lets a test name the frame of a change.
    static constexpr float Dt = 1.0f / 64.0f;
    static constexpr float PetY = 2.6f;

    void SetUp() override {
        WorldTest::SetUp();
        LoadScene();
        sys_ = &world_.CreateSystem<PetStateSystem>(engine::SystemSlot::Unmanaged);
        PlayerCompData p = game_test::WorldSetup::PlayerRecord(100.0f);
        p.Atk = 10.0f;
        player_ = game_test::WorldSetup::AddPlayer(Em(), p);
        WeaponCompData w = WeaponCompData();
        w.Atk = 5.0f;
        weapon_ = game_test::WorldSetup::AddWeapon(Em(), w, true);

        pet_ = Em().CreateEntity();
        PetCompData pet = PetCompData();
        pet.EntPet = pet_;
        pet.PetElement = PetElementType::Base;
        pet.State = PetState::Idle;
        pet.NearDist = 2.5f;
        // Differs from the transform's origin below, so a test can tell that the first frame
        // copied the record's position across. IsEnabled is not set here, which leaves that
        // placement still to be done.
        pet.Position = {-0.27f, PetY, 1.83f};
        Em().AddComponent(pet_, pet);
        Em().AddComponent(pet_, PetLinkTag{pet_});
        Em().AddComponent(pet_, engine::LocalTransform::FromPosition(engine::float3(0.0f)));

        atk_ = Em().CreateEntity();
        PetAtkCompData a = PetAtkCompData();
        a.SkillType = PetSkillType::WindClaw;
        a.EntSelf = atk_;
        a.CoolTime = 2.0f;
        a.AtkDuration = 3.0f;
        a.AtkRange = 9.0f;
        a.AtkDist = 12.0f;
        a.AtkDelay = 0.5f;
        a.BulletSpeed = 16.0f;
        a.BulletScale = 1.0f;
        a.HitboxRadius = 0.4f;
        a.Value1 = 3.0f;
        // The full cool-down lies ahead, so no attack starts in the first 2 s unless a test lowers
        // the timer.
        a.CoolTimer = a.CoolTime;
        a.AtkDurationTimer = a.AtkDuration;
        Em().AddComponent(atk_, a);

        mag_ = Em().CreateEntity();
        PetTimerCompData m = PetTimerCompData();
        m.EntSelf = mag_;
        m.Range = 3.0f;
        Em().AddComponent(mag_, m);
    }

    PlayerCompData& P() { return Em().GetComponentRW<PlayerCompData>(player_); }
    PetCompData& Pet() { return Em().GetComponentRW<PetCompData>(pet_); }
    PetAtkCompData& Atk() { return Em().GetComponentRW<PetAtkCompData>(atk_); }
    PetTimerCompData& Mag() { return Em().GetComponentRW<PetTimerCompData>(mag_); }
    engine::LocalTransform& PetTrans() { return Em().GetComponentRW<engine::LocalTransform>(pet_); }
    PetStateSystem& Sys() { return *sys_; }

    // The pet placed at (x, PetY, z), already shown.
    void PlacePet(float x, float z) {
        // Record and transform are set together, as a following frame leaves them. IsEnabled skips
        // the first placement and its request to show the pet.
        Pet().Position = {x, PetY, z};
        Pet().IsEnabled = true;
        PetTrans().Position = Pet().Position;
    }
    // The pet in the first frame of an attack period at (x, PetY, z).
    void StartAttack(float x = 0.0f, float z = 0.0f) {
        PlacePet(x, z);
        Pet().State = PetState::Attack;
        // Below 0 the cool-down counts as run out. The full duration and a delay of 0 are what the
        // system itself sets when a period starts.
        Atk().CoolTimer = -1.0f;
        Atk().AtkDurationTimer = Atk().AtkDuration;
        Atk().AtkDelayTimer = 0.0f;
    }
    void UseSkill(PetSkillType skill, PetElementType element) {
        Atk().SkillType = skill;
        Pet().PetElement = element;
    }

    engine::Entity Enemy(const engine::float3& pos, EnemyGrade grade = EnemyGrade::Normal,
                         StatusEffectType status = StatusEffectType::None) {
        EnemyUnitCompData u = game_test::WorldSetup::EnemyRecord(pos, grade, 100.0f, 100.0f);
        u.StatusEffect1 = status;
        // A status gets 3 s, enough to last through a short test; without one no time remains.
        u.RemainSeTime1 = status == StatusEffectType::None ? 0.0f : 3.0f;
        return game_test::WorldSetup::AddEnemy(Em(), u);
    }
    EnemyUnitCompData& E(engine::Entity e) { return Em().GetComponentRW<EnemyUnitCompData>(e); }

    template <class C>
    engine::Entity Drop(const engine::float3& pos, MagnetSourceType source = MagnetSourceType::None) {
        const engine::Entity e = Em().CreateEntity();
        C c = C();
        c.EntSelf = e;
        c.MagnetSource = source;
        Em().AddComponent(e, c);
        Em().AddComponent(e, engine::LocalTransform::FromPosition(pos));
        return e;
    }
    engine::float3 PosOf(engine::Entity e) { return Em().GetComponent<engine::LocalTransform>(e).Position; }

    // One frame of dt, then the playback that the next frame would begin with.
    void Frame(float dt = Dt) {
        // The step time has to be set before the update that uses it. Playback follows the update,
        // so the checks already see entities that this frame made or destroyed.
        world_.SetStepDeltaTime(dt);
        Sys().Update();
        world_.BeginSimulationCommandBuffers().Update();
    }
    void Frames(int n, float dt = Dt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    // Reads without clearing: the list grows over the frames, in the order sent, until a test
    // clears the ticket.
    std::vector<FollowUnitActionType> Actions() {
        std::vector<FollowUnitActionType> out;
        for (const auto& r : Requests<ReqFollowUnitActionBuffer>(MonoRequestType::FollowUnitAction)) out.push_back(r.ActionType);
        return out;
    }

    PetStateSystem* sys_ = nullptr;
    engine::Entity player_;
    engine::Entity weapon_;
    engine::Entity pet_;
    engine::Entity atk_;
    engine::Entity mag_;
};

}  // namespace player_test
