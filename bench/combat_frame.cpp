// One whole combat frame of the game's entity world (every system GameWorldSystems creates, with the
// baked entity scene), for three crowds:
//   S: 100 enemies, 50 hit boxes, 200 gems
//   M: 300 enemies, 200 hit boxes, 1,000 gems
//   L: 600 enemies, 500 hit boxes, 3,000 gems, the pet's super magnet pulling every gem, and the
//      laser bow's and the gatling's third-tier skills active
// and the L crowd scaled by 2, 5 and 10, on 1, 2, 4 and 8 workers. The enemies cannot die and the hit
// boxes stand where they are made, so every frame meets the same crowd; gems the magnet brought in
// are put back between measured frames. The crowd still grows costlier as it closes in, so every row
// times the same frames (a fixed count after the same warm-up): a 1-worker and an 8-worker row compare
// the same work. Each leaf system's share of the frame is a counter
// ("%<System>"), measured with the world's system timing in a separate pass so the frame time
// itself is taken with the timing off.
#include <benchmark/benchmark.h>

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <typeinfo>
#include <vector>

#include "enemies/EnemySpawnSystemBase.h"
#include "enemies/ZeroedValue.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/World.h"
#include "engine/math/Math.h"
#include "engine/math/MathRandom.h"
#include "flow/GameWorldSystems.h"
#include "tables/TableEnemy.h"
#include "world/CollisionLayer.h"
#include "world/CommandRecorder.h"
#include "world/EntityTemplateShapes.h"
#include "world/HitboxCompData.h"
#include "world/HitboxFactory.h"
#include "world/ItemExpCompData.h"
#include "world/PetCompData.h"
#include "world/PlayerCompData.h"
#include "world/PlayerItemCollectorTag.h"
#include "world/ResourceCompData.h"
#include "world/ResourceEntityScene.h"
#include "world/WeaponCompData.h"
#include "world/skills/WeaponSkill_Gatling.h"
#include "world/skills/WeaponSkill_LaserBow.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kMeasuredFrames = 120;

struct SceneSize {
    const char* name;
    int enemies;
    int hitboxes;
    int gems;
    bool lScene;  // super magnet, laser and gatling tier 3
};

Ostra79::TableEnemy Row(int index, const char* prefab, int attack) {
    Ostra79::TableEnemy row;
    row.ENEMY_INDEX = index;
    row.PREFAB_NAME = prefab;
    row.ENEMY_SIZE = 1.0f;
    row.GRADE = 1;
    row.ATTACK_TYPE = attack;
    row.HP = 1e9f;  // nobody dies: every frame meets the same crowd
    row.ATK = 0.0f;
    row.MOVE_SPEED = 1.0f;
    row.ATK_RANGE = 2.0f;
    row.ATK_DELAY = 1.0f;
    row.BULLET_SPEED = 8.0f;
    row.BULLET_HITBOX_RADIUS = 0.3f;
    row.RUSH_DIST = 4.0f;
    row.RUSH_SPEED = 8.0f;
    return row;
}

std::string Demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string s = status == 0 && name ? name.get() : type.name();
    const auto colon = s.rfind("::");
    return colon == std::string::npos ? s : s.substr(colon + 2);
}

class CombatScene {
public:
    CombatScene(const SceneSize& size, int scale, int workers) : size_(size), scale_(scale) {
        world_.SetWorkerCount(workers);
        GameWorldSystems::Create(world_);
    }

    bool Build(std::string& error) {
        const std::string shapesFile =
            (std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "config" / EntityTemplateShapes::FileName)
                .string();
        const auto shapes = EntityTemplateShapes::ReadFile(shapesFile, ResourceEntityScene::ShapeNames(), error);
        if (!shapes) return false;
        ResourceEntityScene::Load(world_, *shapes);
        world_.Update(kDt, 1);
        MakePlayer();
        if (size_.lScene) MakeSkills();
        world_.GetExistingSystem<EnemySpawnSystemBase>()->Enabled = true;
        world_.Update(kDt, 1);
        SpawnEnemies();
        SpawnHitboxes();
        gemTarget_ = size_.gems * scale_;
        RefillGems();
        for (int i = 0; i < 30; ++i) Frame();  // every buffer at its size
        RefillGems();
        return true;
    }

    void Frame() { world_.Update(kDt, 1); }

    // Gems the magnet brought in are made again far out, so the crowd of gems stays.
    void RefillGems() {
        engine::EntityManager& em = world_.GetEntityManager();
        engine::EntityQuery gems = em.CreateEntityQuery(engine::QueryDesc().With<ItemExpCompData>());
        const int missing = gemTarget_ - gems.CalculateEntityCount();
        for (int i = 0; i < missing; ++i) {
            const float angle = random_.NextFloat(0.0f, 6.2831853f);
            const float distance = random_.NextFloat(20.0f, 80.0f);
            const engine::Entity e = em.CreateEntity();
            em.AddComponent(e, ItemExpCompData{e, DropExpSize::Small, false, MagnetSourceType::None});
            em.AddComponent(e, engine::LocalTransform::FromPosition({distance * std::cos(angle), 0.0f, distance * std::sin(angle)}));
        }
        if (size_.lScene) {
            PetCompData pet = em.GetComponent<PetCompData>(pet_);
            pet.State = PetState::SuperMagnet;
            em.SetComponent(pet_, pet);
        }
    }

    engine::World& World() { return world_; }

private:
    void MakePlayer() {
        engine::EntityManager& em = world_.GetEntityManager();
        auto player = ZeroedValue<PlayerCompData>();
        player.MaxHp = player.Hp = 1e9f;
        player.GoldVar = 1.0f;
        player.Rotation = engine::Math::Identity();
        const engine::Entity p = em.CreateEntity();
        player.EntPlayer = p;
        em.AddComponent(p, player);
        em.AddComponent(p, engine::LocalTransform{});
        auto weapon = ZeroedValue<WeaponCompData>();
        weapon.WeaponType = size_.lScene ? WeaponType::Gatling : WeaponType::Rifle;
        em.AddComponent(em.CreateEntity(), weapon);
        const engine::Entity collector = em.CreateEntity();
        em.AddComponent(collector, PlayerItemCollectorTag{collector, 1.0f});
        if (size_.lScene) {
            pet_ = em.CreateEntity();
            PetCompData pet = PetCompData();
            pet.EntPet = pet_;
            pet.IsEnabled = true;
            pet.State = PetState::SuperMagnet;
            em.AddComponent(pet_, pet);
        }
    }

    void MakeSkills() {
        engine::EntityManager& em = world_.GetEntityManager();
        const engine::Entity laser = em.CreateEntity();
        WeaponSkill_LaserBow_3 l = WeaponSkill_LaserBow_3();
        l.EntSelf = laser;
        l.Tier = 3;
        l.SkillLevel = 1;
        l.ElectricRadius = 3.0f;
        l.IsActive = true;
        em.AddComponent(laser, l);
        const engine::Entity gatling = em.CreateEntity();
        WeaponSkill_Gatling_3 g = WeaponSkill_Gatling_3();
        g.EntSelf = gatling;
        g.Tier = 3;
        g.SkillLevel = 1;
        g.ShardCount = 4;
        g.FreezeTime = 1.0f;
        g.IsActive = true;
        em.AddComponent(gatling, g);
    }

    // Chasers and throwers in a ring around the player, where the hit boxes stand.
    void SpawnEnemies() {
        auto& spawner = *world_.GetExistingSystem<EnemySpawnSystemBase>();
        const Ostra79::TableEnemy melee = Row(1, "Chef", 1);
        const Ostra79::TableEnemy thrower = Row(2, "Nurse", 2);
        const int count = size_.enemies * scale_;
        std::queue<int> counts;
        counts.push(count / 2);
        counts.push(count - count / 2);
        std::queue<engine::float3> ring;
        for (int i = 0; i < count; ++i) ring.push(RingPoint(8.0f, 30.0f * std::sqrt(static_cast<float>(scale_))));
        spawner.CreateEnemies({&melee, &thrower}, counts, ring, engine::float3(0.0f));
        spawner.RemainFarEnemyDestroyTime = -1.0f;
        Frame();
    }

    // Standing damage areas spread over the crowd, each living for the whole run.
    void SpawnHitboxes() {
        engine::EntityManager& em = world_.GetEntityManager();
        const ResourceCompData res = em.GetSingleton<ResourceCompData>();
        engine::EntityCommandBuffer ecb;
        auto writer = ecb.AsParallelWriter();
        const int count = size_.hitboxes * scale_;
        for (int i = 0; i < count; ++i) {
            AreaArgs area;
            area.PosSpawn = RingPoint(8.0f, 30.0f * std::sqrt(static_cast<float>(scale_)));
            area.CollisionMask = CollisionLayerBit(CollisionLayer::Enemy);
            area.HitboxRadius = 1.5f;
            area.BaseAtkDam = 1.0f;
            area.CriticalRate = -1.0f;
            area.Time2Destroy = 1e9f;
            CommandRecorder out(writer, i);
            HitboxFactory::CreateArea(out, res, area);
        }
        ecb.Playback(em);
        Frame();
    }

    engine::float3 RingPoint(float inner, float outer) {
        const float angle = random_.NextFloat(0.0f, 6.2831853f);
        const float distance = random_.NextFloat(inner, outer);
        return {distance * std::cos(angle), 0.0f, distance * std::sin(angle)};
    }

    SceneSize size_;
    int scale_;
    engine::World world_;
    engine::MathRandom random_{7u};
    engine::Entity pet_;
    int gemTarget_ = 0;
};

constexpr SceneSize kS{"S", 100, 50, 200, false};
constexpr SceneSize kM{"M", 300, 200, 1000, false};
constexpr SceneSize kL{"L", 600, 500, 3000, true};

void RunScene(benchmark::State& state, const SceneSize& size, int scale) {
    const int workers = static_cast<int>(state.range(0));
    CombatScene scene(size, scale, workers);
    std::string error;
    if (!scene.Build(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    int sinceRefill = 0;
    for (auto _ : state) {
        scene.Frame();
        if (++sinceRefill == 30) {
            state.PauseTiming();
            scene.RefillGems();
            state.ResumeTiming();
            sinceRefill = 0;
        }
    }
    // Each leaf system's share of the frame, from a separate timed pass.
    engine::World& world = scene.World();
    world.SetSystemTiming(true);
    for (engine::SystemBase* s : world.Systems()) s->ResetTimedSeconds();
    constexpr int kTimedFrames = 60;
    for (int i = 0; i < kTimedFrames; ++i) scene.Frame();
    world.SetSystemTiming(false);
    const double total = world.Simulation().TimedSeconds() > 0.0 ? world.Simulation().TimedSeconds() : 0.0;
    double frameSeconds = 0.0;
    std::map<std::string, double> shares;
    for (engine::SystemBase* s : world.Systems()) {
        if (dynamic_cast<engine::ComponentSystemGroup*>(s) != nullptr) continue;
        frameSeconds += s->TimedSeconds();
        shares[Demangled(typeid(*s))] += s->TimedSeconds();
    }
    const double whole = total > 0.0 ? total : frameSeconds;
    for (const auto& [name, seconds] : shares) {
        if (whole > 0.0 && seconds / whole >= 0.005) state.counters["%" + name] = 100.0 * seconds / whole;
    }
    state.counters["entities"] = static_cast<double>((size.enemies + size.hitboxes + size.gems) * scale);
}

void Register() {
    struct Case {
        std::string name;
        const SceneSize* size;
        int scale;
    };
    const std::vector<Case> cases = {{"S", &kS, 1},      {"M", &kM, 1},       {"L", &kL, 1},
                                     {"Lx2", &kL, 2},   {"Lx5", &kL, 5},     {"Lx10", &kL, 10}};
    for (const Case& c : cases) {
        const SceneSize* size = c.size;
        const int scale = c.scale;
        auto* b = benchmark::RegisterBenchmark(("BM_CombatFrame/" + c.name).c_str(),
                                               [size, scale](benchmark::State& s) { RunScene(s, *size, scale); });
        for (int workers : {1, 2, 4, 8}) b->Arg(workers);
        b->Iterations(kMeasuredFrames);
        b->Unit(benchmark::kMillisecond);  // the Time column is the wall clock
    }
}

[[maybe_unused]] const int registered = (Register(), 0);

}  // namespace
