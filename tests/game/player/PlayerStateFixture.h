#pragma once
// The player state system on the baked entity scene, updated only by hand: a test either runs one
// step on a command buffer of its own and plays it back, or runs the whole frame and then the
// begin-simulation playback. Requests stay on their tickets (no frame runs the dispatcher), so a
// test reads them where the scene side would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ecs/LocalTransform.h"
#include "engine/math/Math.h"
#include "game/world/WorldTestFixture.h"
#include "player/PlayerStateSystem.h"
#include "world/HitboxCompData.h"
#include "world/RandomGenerator.h"

namespace player_test {

class PlayerStateTest : public world_test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadScene(DrawHitbox());
        sys_ = &world_.CreateSystem<PlayerStateSystem>(engine::SystemSlot::Unmanaged);
        sys_->ResMng = Res();
        PlayerCompData p = game_test::WorldSetup::PlayerRecord(100.0f);
        p.Atk = 10.0f;
        p.CriticalRate = 0.25f;
        p.Critical = 0.5f;
        p.DotDamageInterval = 0.5f;
        p.RemainRecoveryTime = 10.0f;
        p.MuzzlePosition = engine::float3(0.0f, 1.0f, 0.0f);
        player_ = game_test::WorldSetup::AddPlayer(Em(), p);
        WeaponCompData w = WeaponCompData();
        w.IsTargeting = true;
        w.Atk = 5.0f;
        w.AtkRange = 5.0f;
        w.AtkDist = 10.0f;
        w.AtkDelay = 0.5f;
        w.BulletCapacity = -1;
        w.ReloadTime = 1.0f;
        w.RemainReloadTime = 1.0f;
        w.BulletSpeed = 20.0f;
        w.BulletScale = 1.0f;
        w.HitboxRadius = 0.25f;
        w.FireRange = 2.0f;
        weapon_ = game_test::WorldSetup::AddWeapon(Em(), w, true);
    }

    virtual bool DrawHitbox() const { return false; }

    PlayerCompData& P() { return Em().GetComponentRW<PlayerCompData>(player_); }
    WeaponCompData& W() { return Em().GetComponentRW<WeaponCompData>(weapon_); }
    PlayerStateSystem& Sys() { return *sys_; }

    void Equip(WeaponType type, bool targeting = true) {
        P().WeaponType = type;
        W().WeaponType = type;
        W().IsTargeting = targeting;
    }

    // A weapon-skill (or passive) singleton on its own entity, acquired unless told otherwise; set
    // fills its values.
    template <class T, class F>
    T& Skill(F&& set, bool active = true) {
        T value = T();
        set(value);
        value.IsActive = active;
        const engine::Entity e = Em().CreateEntity();
        Em().AddComponent(e, value);
        return Em().GetComponentRW<T>(e);
    }
    template <class T>
    T& Skill() {
        return Skill<T>([](T&) {});
    }

    engine::Entity Enemy(const engine::float3& pos, EnemyGrade grade = EnemyGrade::Normal) {
        return game_test::WorldSetup::AddEnemy(Em(), game_test::WorldSetup::EnemyRecord(pos, grade, 10.0f, 10.0f));
    }
    engine::Entity Box(const engine::float3& pos, float delay = 0.0f) {
        const engine::Entity e = Em().CreateEntity();
        DropBoxCompData b = DropBoxCompData();
        b.EntSelf = e;
        b.Pos = pos;
        b.DelayTime = delay;
        Em().AddComponent(e, b);
        Em().AddComponent(e, engine::LocalTransform::FromPosition(pos));
        return e;
    }

    // Runs one step on a buffer of the test's own and plays it back at once.
    template <class F>
    void Step(F&& f) {
        engine::EntityCommandBuffer ecb;
        f(ecb);
        ecb.Playback(Em());
    }
    void Shoot() {
        Step([&](engine::EntityCommandBuffer& ecb) { Sys().Shoot(ecb, random_, P(), W()); });
    }
    // The whole frame, then the playback that the next frame would begin with.
    void Frame() {
        Sys().Update();
        world_.BeginSimulationCommandBuffers().Update();
    }


    // The flight direction of a bullet on the ground plane.
    static engine::float3 Dir(const HitboxCompData& h) { return engine::Math::NormalizeSafe(h.PosDest - h.PosStart); }
    static float YawDegrees(const engine::float3& d) { return std::atan2(d.x, d.z) * engine::Math::Rad2Deg; }

    PlayerStateSystem* sys_ = nullptr;
    engine::Entity player_;
    engine::Entity weapon_;
    engine::MathRandom random_{12345u};
};

}  // namespace player_test
