/*
 * Builds enemy table rows and a running entity world in which tests spawn enemies and let their
 * systems act. SetUp creates the enemy systems, loads the scene, then fills in the stage choice,
 * the config values, one player and one weapon; StartSpawner comes last, so the frame it plays
 * finds them all. A test then calls Spawn with rows, counts and positions, plays frames and reads
 * the enemy records back from the world.
 */
#pragma once
// The game's entity world with the baked templates and the enemy systems, a player and its weapon,
// and a main manager's stage choice whose difficulty a test sets. The request dispatcher makes the
// tickets in the first frame and is then switched off, so the requests of a test stay in their
// buffers to be read.
#include <gtest/gtest.h>

#include <queue>
#include <vector>

#include "enemies/EnemyAnimationSystem.h"
#include "enemies/EnemyAttackPatternSystem.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "enemies/EnemyStateSystem.h"
#include "enemies/ZeroedValue.h"
#include "engine/crowd/CrowdSteeringSystem.h"
#include "engine/ecs/LocalTransform.h"
#include "framework/PortSlot.h"
#include "game/common/RecordingPorts.h"
#include "game/world/WorldTestFixture.h"
#include "tables/TableEnemy.h"
#include "world/EnemyUnitCompData.h"
#include "world/PlayerCompData.h"
#include "world/RequestRecords.h"
#include "world/WeaponCompData.h"

namespace enemy_test {

// Columns not set here keep the default of TableEnemy. The row is returned by value, so a test can
// change single columns before it passes the row's address to Spawn, and has to keep the row alive
// for that call.
inline Ostra79::TableEnemy EnemyRow(int index, const char* prefab, int grade = 1, int attack = 1) {
    Ostra79::TableEnemy row;
    row.ENEMY_INDEX = index;
    row.PREFAB_NAME = prefab;
    row.ENEMY_SIZE = 1.0f;
    row.GRADE = grade;
    row.ATTACK_TYPE = attack;
    row.EXP_TYPE = 1;
    row.ATK = 10.0f;
    row.HP = 50.0f;
    row.MOVE_SPEED = 2.0f;
    row.ATK_RANGE = 4.0f;
    row.ATK_DELAY = 1.0f;
    row.MUL_ATK_BULLET = 1.0f;
    row.BULLET_SPEED = 8.0f;
    row.BULLET_TYPE = 1;
    row.BULLET_SCALE = 1.0f;
    row.BULLET_HITBOX_RADIUS = 0.3f;
    row.RUSH_DIST = 6.0f;
    row.RUSH_SPEED = 12.0f;
    row.RUSH_DELAY = 0.5f;
    row.MUL_ATK_BOMB = 2.0f;
    row.BOMB_CNTDOWN = 1.0f;
    row.BOMB_RANGE = 2.0f;
    return row;
}

class EnemyWorldTest : public world_test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::CrowdSteeringSystem::Install(world_);
        Spawner = &world_.CreateSystem<EnemySpawnSystemBase>(engine::SystemSlot::Default);
        world_.CreateSystem<EnemyAttackPatternSystem>(engine::SystemSlot::Default);
        States = &world_.CreateSystem<EnemyStateSystem>(engine::SystemSlot::Default);
        world_.CreateSystem<EnemyAnimationSystem>(engine::SystemSlot::Default);
        LoadScene();
        dispatcher_->Enabled = false;
        Scene->HasStageChoice = true;
        Scene->Stage = 1;
        Scene->Difficulty = 1;
        data_->ConfigRow.ELEC_DOWN_MOVE_SPEED = 0.3f;
        data_->ConfigRow.FLAME_DOWN_ATK_DAMAGE = 0.2f;
        data_->ConfigRow.MUL_FROZEN_BOSS_DAMAGE = 1.5f;
        data_->ConfigRow.DOT_DAMAGE_INTERVAL = 0.5f;
        data_->ConfigRow.MUL_HARD_SPEED = 1.25f;
        data_->ConfigRow.MUL_HARD_ATK = 1.5f;
        PlayerEntity = Em().CreateEntity();
        // Zeroed first, so a field not set below is 0 and adds no bonus a test did not ask for.
        auto player = ZeroedValue<PlayerCompData>();
        player.EntPlayer = PlayerEntity;
        player.Rotation = engine::Math::Identity();
        player.MaxHp = player.Hp = 100.0f;
        player.Atk = 10.0f;
        player.WeaponType = WeaponType::Pistol;
        Em().AddComponent(PlayerEntity, player);
        const engine::Entity weapon = Em().CreateEntity();
        auto w = ZeroedValue<WeaponCompData>();
        w.EntWeapon = weapon;
        Em().AddComponent(weapon, w);
        StartSpawner();
    }
    void StartSpawner() {
        Spawner->Enabled = true;
        Frame();
    }
    // Plays the begin-simulation buffers without running a system.
    void PlayBack() { world_.BeginSimulationCommandBuffers().Update(); }
    PlayerCompData& Player() { return Em().GetSingletonRW<PlayerCompData>(); }

    // Turns the vectors into the queues CreateEnemies takes. Their order is kept, so the first
    // count and the first position are at the front and are the first to be taken.
    void Spawn(const std::vector<const Ostra79::TableEnemy*>& rows, std::vector<int> counts,
               std::vector<engine::float3> positions, const engine::float3& player = engine::float3(0.0f)) {
        std::queue<int> cq;
        for (int c : counts) cq.push(c);
        std::queue<engine::float3> pq;
        for (const auto& p : positions) pq.push(p);
        Spawner->CreateEnemies(rows, cq, pq, player);
    }

    // Every enemy's entity and record, in query order.
    std::vector<engine::Entity> EnemyEntities() { return Em().Query<EnemyUnitCompData>().ToEntityArray(); }
    std::vector<EnemyUnitCompData> Enemies() { return All<EnemyUnitCompData>(); }

    // Has to stand before scenePort_: members are initialised in the order they are declared, and
    // the port is handed the pointer made here. Both exist before SetUp runs, so the port is in
    // place when the systems are created.
    std::shared_ptr<game_test::RecordingPlayerDataScene> Scene = std::make_shared<game_test::RecordingPlayerDataScene>();
    game_test::ScopedPort<PlayerDataScenePort> scenePort_{Scene};
    EnemySpawnSystemBase* Spawner = nullptr;
    EnemyStateSystem* States = nullptr;
    engine::Entity PlayerEntity;
};

}  // namespace enemy_test
