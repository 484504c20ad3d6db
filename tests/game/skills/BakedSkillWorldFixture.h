#pragma once
// The skill systems on the baked entity scene, each updated by hand with a frame time of the test's
// choosing, followed by the begin-simulation playback that the next frame would start with. No
// frame runs the dispatcher after the set-up, so requests stay on their tickets for the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/Math.h"
#include "game/world/WorldTestFixture.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/PlayerCompData.h"
#include "world/RandomGenerator.h"
#include "world/StandInShapeCompData.h"
#include "world/WeaponCompData.h"

namespace skill_test {

class SkillWorldTest : public world_test::WorldTest {
protected:
    static constexpr float Dt = 0.125f;  // exact in binary, so timers compare exactly

    void SetUp() override {
        WorldTest::SetUp();
        LoadScene(DrawHitbox());
        PlayerCompData p = game_test::WorldSetup::PlayerRecord(100.0f);
        p.Atk = 10.0f;
        p.DotDamageInterval = 1.0f;
        player_ = game_test::WorldSetup::AddPlayer(Em(), p);
        WeaponCompData w = WeaponCompData();
        w.Atk = 5.0f;
        weapon_ = game_test::WorldSetup::AddWeapon(Em(), w, true);
    }

    virtual bool DrawHitbox() const { return false; }

    PlayerCompData& P() { return Em().GetComponentRW<PlayerCompData>(player_); }

    template <class S>
    S& MakeSystem() {
        return world_.CreateSystem<S>(engine::SystemSlot::Unmanaged);
    }
    // One update of each system with this frame time, then the playback.
    template <class... S>
    void Frame(float dt, S&... systems) {
        world_.SetStepDeltaTime(dt);
        (systems.Update(), ...);
        world_.BeginSimulationCommandBuffers().Update();
    }

    // A singleton on its own entity; set fills its values.
    template <class T, class F>
    engine::Entity Singleton(F&& set) {
        T value = T();
        set(value);
        const engine::Entity e = Em().CreateEntity();
        value.EntSelf = e;
        Em().AddComponent(e, value);
        return e;
    }
    template <class T>
    T& Get() {
        return Em().GetSingletonRW<T>();
    }
    engine::MathRandom& Random() { return Get<RandomGenerator>().Random; }

    engine::Entity Enemy(const engine::float3& pos, float hp = 10.0f) {
        return game_test::WorldSetup::AddEnemy(Em(), game_test::WorldSetup::EnemyRecord(pos, EnemyGrade::Normal, 10.0f, hp));
    }

    engine::LocalTransform TransformOf(engine::Entity e) { return Em().GetComponent<engine::LocalTransform>(e); }
    // Made from a visible test template rather than the hidden plain one.
    bool IsVisible(engine::Entity e) {
        return Em().HasComponent<StandInShapeCompData>(e) && Em().GetComponent<StandInShapeCompData>(e).Visible;
    }


    engine::Entity player_;
    engine::Entity weapon_;
};

}  // namespace skill_test
