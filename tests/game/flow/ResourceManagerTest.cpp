// Particle pools and ticket particles of the resource manager: taking, growing and recycling,
// restarts in place on a ticket, releases by type and scope, the sweep of finished particles and
// particles that follow an entity.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "flow/GameSoundManager.h"
#include "flow/ParticleResArt.h"
#include "flow/ResourceManager.h"
#include "framework/GameTuningConstants.h"

namespace {

using T = ResEntityType;

// Exercises the particle life cycle of ResourceManager on small hand-made pools. A spawn takes an
// idle particle, grows the pool from a template or restarts the oldest used one, and puts it at
// the back of the used list; a positive ticket key also binds it in DotsTicketKeyDict, and an
// owner given with the key adds it to FollowParticleList. Bound particles go back on a release
// call, unbound ones in the periodic sweep once finished. The tests build a scene, spawn, advance
// time with Tick where it matters and then read the manager's lists and counts.
class ResourceManagerTest : public ::testing::Test {
protected:
    // Resets on both sides, so a scene left by a test outside this fixture cannot add objects or
    // managers here.
    void SetUp() override { engine::Engine::Instance().ResetState(); }
    void TearDown() override { engine::Engine::Instance().ResetState(); }

    // A manager whose scene placed `counts` particles per type, with a template for every type.
    ResourceManager* Make(const std::map<T, int>& counts, bool withTemplates = true) {
        // The component is added before its pools are filled, so the construction bracket has to
        // stay open until the loop is done; the manager queues what it finds in PreCreatedPools
        // when it is created.
        engine::Scene::BeginConstruction();
        auto* go = engine::Scene::CreateGameObject("ResourceManager");
        auto* res = go->AddComponent<ResourceManager>();
        engine::GameObject* templates = engine::Scene::CreateGameObject("Templates", go->transform());
        for (const auto& [type, count] : counts) {
            ParticlePool pool;
            pool.ParticleType = type;
            for (int i = 0; i < count; ++i) {
                pool.PooledList.push_back(
                    ParticleResArt::MakeParticle(type, go->transform())->GetComponent<engine::ParticleSystem>());
            }
            res->PreCreatedPools.push_back(pool);
            // Templates exist just for the types named in counts, even with a count of 0, which is
            // how a test gets an empty pool that can still grow. A type left out has neither pool
            // nor template.
            if (withTemplates) res->ResParticleBundle.ResList.push_back({type, ParticleResArt::MakeParticle(type, templates->transform())});
        }
        engine::Scene::EndConstruction();
        return res;
    }

    // The defaults give an unbound particle without an owner: key 0, no offset, unit scale. Mind
    // the argument order of the call below, where the offset comes before the position.
    static void Spawn(ResourceManager* res, T type, engine::float3 at, int key = 0, engine::Entity owner = {},
                      SoundType sound = SoundType::BgmLobby) {
        res->SpawnTicketParticleDefault(type, owner, engine::float3(0.0f), at, engine::float3(1.0f), key, sound);
    }
    // The used list runs from oldest to newest. The type must have a used list with at least one
    // particle in it, since at throws on a missing type and back needs an element.
    static engine::ParticleSystem* Newest(ResourceManager* res, T type) {
        return res->UsedParticleDict.at(type).back().Particle.get();
    }
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so 0.9999 lets them differ by about
    // 0.028 radians.
    static bool SameRotation(const engine::quaternion& a, const engine::quaternion& b) {
        return std::abs(glm::dot(a, b)) > 0.9999f;
    }
    // Advances in separate frames of dt rather than one long step, so timers inside the manager
    // can fire several times in one call.
    static void Tick(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Instance().Tick(dt);
    }
};

TEST_F(ResourceManagerTest, CreationQueuesThePlacedParticlesNamedAfterTheirType) {
    ResourceManager* res = Make({{T::EnemyHit, 2}, {T::RushPath, 0}});
    EXPECT_EQ(res->IdleCount(T::EnemyHit), 2);
    EXPECT_EQ(res->PooledParticleDict.at(T::EnemyHit).front()->gameObject()->name(), "EnemyHit");
    EXPECT_FALSE(res->PooledParticleDict.at(T::EnemyHit).front()->gameObject()->activeSelf());
    EXPECT_TRUE(res->UsedParticleDict.count(T::RushPath));  // an empty scene pool still has its lists
    EXPECT_EQ(res->ResParticleBundle.FindTemplate(T::SE_Frozen), nullptr);
    EXPECT_EQ(ParticleResBundle().FindTemplate(T::EnemyHit), nullptr);
}

TEST_F(ResourceManagerTest, AFullPoolThatCannotGrowRestartsItsOldestParticle) {
    ResourceManager* res = Make({{T::EnemyDeath, 3}});
    // Taken before the first spawn, so the later comparison covers the three ordinary spawns as
    // well as the fourth one that finds the pool empty.
    const size_t objects = engine::Scene::objectCount();
    for (int i = 0; i < 3; ++i) Spawn(res, T::EnemyDeath, {static_cast<float>(i), 0, 0});
    engine::ParticleSystem* oldest = res->UsedParticleDict.at(T::EnemyDeath).front().Particle.get();
    Spawn(res, T::EnemyDeath, {9, 0, 0});
    EXPECT_EQ(engine::Scene::objectCount(), objects);  // no object made
    EXPECT_EQ(res->UsedCount(T::EnemyDeath), 3);
    // The restarted particle moves from the front of the used list to the back, so the one spawned
    // second is now the oldest.
    EXPECT_EQ(Newest(res, T::EnemyDeath), oldest);
    EXPECT_EQ(oldest->transform()->position(), engine::float3(9, 0, 0));
    EXPECT_TRUE(oldest->isPlaying());
}

TEST_F(ResourceManagerTest, AnEmptyGrowablePoolMakesANewParticleThatStaysInThePool) {
    ResourceManager* res = Make({{T::BulletRailGun, 0}});
    Spawn(res, T::BulletRailGun, {1, 0, 2}, 5);
    ASSERT_EQ(res->UsedCount(T::BulletRailGun), 1);
    engine::ParticleSystem* grown = Newest(res, T::BulletRailGun);
    EXPECT_EQ(grown->gameObject()->name(), "BulletRailGun");
    EXPECT_TRUE(grown->gameObject()->activeInHierarchy());
    // Four ticks make 1 s, several times the 0.2 s between sweeps, so the sweep has had its
    // chances to take the particle.
    Tick(0.25f, 4);  // a projectile lasts until its hit box lets it go
    EXPECT_EQ(res->UsedCount(T::BulletRailGun), 1);
    EXPECT_TRUE(grown->IsAlive());
    res->ReleaseTicketParticle(5, T::BulletRailGun);
    EXPECT_EQ(res->UsedCount(T::BulletRailGun), 0);
    ASSERT_EQ(res->IdleCount(T::BulletRailGun), 1);
    // The pool started empty, so the particle at the front can only be the grown one: it was kept
    // for reuse, not destroyed.
    EXPECT_EQ(res->PooledParticleDict.at(T::BulletRailGun).front(), grown);
    EXPECT_FALSE(grown->gameObject()->activeSelf());
}

TEST_F(ResourceManagerTest, KindsWithoutAPoolGrowOnFirstUseOrAreDropped) {
    ResourceManager* res = Make({});
    // The template is added after creation and no pool is placed, so the first spawn has to work
    // without lists prepared from the scene.
    res->ResParticleBundle.ResList.push_back({T::Drop_Gold, ParticleResArt::MakeParticle(T::Drop_Gold, res->transform())});
    Spawn(res, T::Drop_Gold, {0, 0, 0});
    EXPECT_EQ(res->UsedCount(T::Drop_Gold), 1);
    Spawn(res, T::EnemyHit, {0, 0, 0});  // cannot grow: nothing to restart either
    EXPECT_EQ(res->UsedCount(T::EnemyHit), 0);
    Spawn(res, T::BulletGatling, {0, 0, 0});  // can grow, but has no template
    EXPECT_EQ(res->UsedCount(T::BulletGatling), 0);
}

TEST_F(ResourceManagerTest, ASecondStatusEffectOnTheSameTicketRestartsTheFirstInPlace) {
    ResourceManager* res = Make({{T::SE_Burning, 2}});
    const engine::Entity enemy{12, 1};
    Spawn(res, T::SE_Burning, {1, 0, 1}, 12, enemy);
    engine::ParticleSystem* first = Newest(res, T::SE_Burning);
    Spawn(res, T::SE_Burning, {5, 0, 5}, 12, enemy);
    EXPECT_EQ(Newest(res, T::SE_Burning), first);
    EXPECT_EQ(res->UsedCount(T::SE_Burning), 1);
    // One of the two stays idle; taking a second particle instead of restarting the first would
    // leave 2 used and 0 idle.
    EXPECT_EQ(res->IdleCount(T::SE_Burning), 1);
    ASSERT_EQ(res->DotsTicketKeyDict.at(12).size(), 1u);
    EXPECT_EQ(res->FollowParticleList.size(), 1u);
    EXPECT_EQ(first->transform()->position(), engine::float3(5, 0, 5));
}

TEST_F(ResourceManagerTest, UnboundParticlesReturnAtTheSweepAfterTheyFinishInOrder) {
    ResourceManager* res = Make({{T::EnemyHit, 3}});
    Spawn(res, T::EnemyHit, {0, 0, 0}, 0);
    Spawn(res, T::EnemyHit, {1, 0, 0}, 0);
    EXPECT_EQ(res->UsedCount(T::EnemyHit), 2);
    EXPECT_TRUE(res->DotsTicketKeyDict.empty());  // key 0 binds nothing
    // 0.125 is exact in binary, so the four steps add up to 0.5 without rounding and the sweep
    // times are crossed at the same frames in every run.
    Tick(0.125f, 4);  // 0.5 s: both finished, swept at 0.2 s and 0.4 s
    EXPECT_EQ(res->UsedCount(T::EnemyHit), 0);
    EXPECT_EQ(res->IdleCount(T::EnemyHit), 3);

    // A bound particle at the front keeps the finished unbound one behind it running.
    Spawn(res, T::EnemyHit, {0, 0, 0}, 5);
    // A key of -1 binds nothing, just as 0 does, so this particle is left to the sweep.
    Spawn(res, T::EnemyHit, {1, 0, 0}, -1);
    Tick(0.125f, 8);
    EXPECT_EQ(res->UsedCount(T::EnemyHit), 2);
    res->ReleaseTicketParticle(5, T::EnemyHit);
    // The release took the bound particle off the front; these 0.25 s are longer than the sweep
    // interval, so the finished one behind it is collected.
    Tick(0.125f, 2);
    EXPECT_EQ(res->UsedCount(T::EnemyHit), 0);
}

TEST_F(ResourceManagerTest, ReleaseByScopeTakesOnlyTheStatusEffects) {
    ResourceManager* res = Make({{T::SE_Frozen, 1}, {T::RushPath, 1}});
    const engine::Entity enemy{4, 2};
    Spawn(res, T::SE_Frozen, {0, 0, 0}, 4, enemy);
    Spawn(res, T::RushPath, {0, 0, 0}, 4, enemy);
    // Both particles share ticket 4 and its owner, so only their types can tell them apart: the
    // frozen effect leaves the ticket, the used list and the followers, and the path stays in all
    // three.
    res->ReleaseTicketParticles(4, EffectDestroyScope::StatusEffect);
    ASSERT_EQ(res->DotsTicketKeyDict.at(4).size(), 1u);
    EXPECT_EQ(res->DotsTicketKeyDict.at(4)[0].Type, T::RushPath);
    EXPECT_EQ(res->IdleCount(T::SE_Frozen), 1);
    EXPECT_EQ(res->UsedCount(T::SE_Frozen), 0);
    EXPECT_EQ(res->FollowParticleList.size(), 1u);
    res->ReleaseTicketParticles(4, EffectDestroyScope::All);
    // Releasing the last particle of a ticket removes the key itself, not just the entries under
    // it.
    EXPECT_FALSE(res->DotsTicketKeyDict.count(4));
    EXPECT_TRUE(res->FollowParticleList.empty());
    EXPECT_EQ(res->IdleCount(T::RushPath), 1);
    res->ReleaseTicketParticles(4, EffectDestroyScope::All);  // gone: nothing
    res->ReleaseTicketParticle(99, T::RushPath);
}

TEST_F(ResourceManagerTest, RotationAndScaleReachEveryParticleOfTheTicketAndType) {
    ResourceManager* res = Make({{T::RushPath, 2}, {T::EnemyBombAlert, 1}});
    Spawn(res, T::RushPath, {0, 0, 0}, 8);
    Spawn(res, T::EnemyBombAlert, {0, 0, 0}, 8);
    const engine::quaternion turn = engine::Math::RotateY(1.0f);
    res->SetParticleRotation(8, T::RushPath, turn);
    res->SetParticleScale(8, T::RushPath, 3.0f);
    res->SetParticleScale(0, T::EnemyBombAlert, 5.0f);    // no ticket: nothing
    res->SetParticleRotation(8, T::None, turn);           // logged, nothing
    engine::ParticleSystem* path = Newest(res, T::RushPath);
    engine::ParticleSystem* alert = Newest(res, T::EnemyBombAlert);
    EXPECT_TRUE(SameRotation(path->transform()->rotation(), turn));
    EXPECT_EQ(path->transform()->localScale(), engine::float3(3.0f));
    // Still 1 after two calls that each miss it: the scale of 3 names its ticket 8 but another
    // type, the scale of 5 names its type but ticket 0.
    EXPECT_EQ(alert->transform()->localScale(), engine::float3(1.0f));
}

TEST_F(ResourceManagerTest, ARecycledParticleKeepsItsRotationWithoutOne) {
    // A single particle of a type that cannot grow forces the second spawn to reuse the first one.
    ResourceManager* res = Make({{T::EnemyDeath, 1}});
    const engine::quaternion turn = engine::Math::RotateY(0.7f);
    res->SpawnTicketParticle(T::EnemyDeath, {}, engine::float3(0.0f), {0, 0, 0}, engine::float3(1.0f), turn, 0,
                             SoundType::BgmLobby);
    Spawn(res, T::EnemyDeath, {3, 0, 0});  // restarts the same one, keeping its rotation
    EXPECT_TRUE(SameRotation(Newest(res, T::EnemyDeath)->transform()->rotation(), turn));
}

TEST_F(ResourceManagerTest, RecyclingABoundParticleUnbindsIt) {
    ResourceManager* res = Make({{T::EnemyHit, 1}});
    Spawn(res, T::EnemyHit, {0, 0, 0}, 3, engine::Entity{3, 1});
    // Both the ticket entry and the follower must go with it; otherwise a later release of ticket
    // 3 or a move of its owner would act on a particle that now belongs to another spawn.
    Spawn(res, T::EnemyHit, {1, 0, 0}, 0);  // the only one is taken from ticket 3
    EXPECT_FALSE(res->DotsTicketKeyDict.count(3));
    EXPECT_TRUE(res->FollowParticleList.empty());
    EXPECT_EQ(res->UsedCount(T::EnemyHit), 1);
}

TEST_F(ResourceManagerTest, FollowersTakeTheirOwnersPositionEachFixedStepAndStayWhenItIsGone) {
    ResourceManager* res = Make({{T::SE_Electric, 1}});
    const engine::Entity enemy{7, 1};
    // The offset of 2 in y is there to be told apart: if it were added, the follower would end at
    // (4, 2, 6).
    res->SpawnTicketParticleDefault(T::SE_Electric, enemy, engine::float3(0, 2, 0), {0, 0, 0}, engine::float3(1.0f), 7,
                                    SoundType::BgmLobby);
    engine::ParticleSystem* fx = Newest(res, T::SE_Electric);
    Tick(1.0f / 64.0f);  // no map yet: stays
    EXPECT_EQ(fx->transform()->position(), engine::float3(0, 0, 0));
    TransformCacheMap map;
    map[enemy] = engine::Math::TRS(engine::float3(4, 0, 6), engine::Math::Identity(), engine::float3(1.0f));
    res->SetEntityTransformMap(&map);
    Tick(1.0f / 64.0f);
    EXPECT_EQ(fx->transform()->position(), engine::float3(4, 0, 6));  // the offset is not added
    // With the owner gone from the map, the particle keeps the last position it was given and does
    // not jump back to where it was spawned.
    map.clear();
    Tick(1.0f / 64.0f);
    EXPECT_EQ(fx->transform()->position(), engine::float3(4, 0, 6));
    // map is a local, so the manager is detached from it before the test body ends.
    res->SetEntityTransformMap(nullptr);
}

TEST_F(ResourceManagerTest, ClearAllReturnsEveryParticleAndForgetsTicketsAndFollowers) {
    ResourceManager* res = Make({{T::SE_Frozen, 2}, {T::EnemyHit, 2}});
    // One bound particle with an owner and one unbound, so clearing has to cover both ways a
    // particle can be held.
    Spawn(res, T::SE_Frozen, {0, 0, 0}, 5, engine::Entity{5, 1});
    Spawn(res, T::EnemyHit, {0, 0, 0}, 0);
    res->ClearAllParticles();
    // Without a type the count covers the whole manager, here the frozen effect and the hit
    // together.
    EXPECT_EQ(res->UsedCount(), 0);
    EXPECT_EQ(res->IdleCount(T::SE_Frozen), 2);
    EXPECT_EQ(res->IdleCount(T::EnemyHit), 2);
    EXPECT_TRUE(res->DotsTicketKeyDict.empty());
    EXPECT_TRUE(res->FollowParticleList.empty());
    for (engine::ParticleSystem* p : res->PooledParticleDict.at(T::SE_Frozen)) EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(ResourceManagerTest, SpawnSoundsFollowTheTypeAndTheRequest) {
    ResourceManager* res = Make({{T::BulletPlasma, 1}, {T::Explosion_Pistol, 2}});
    GameSoundManager* sound = GameSoundManager::Instance();
    const size_t before = sound->PlayedCount();
    Spawn(res, T::Explosion_Pistol, {0, 0, 0}, 0, {}, SoundType::BgmLobby);
    Spawn(res, T::Explosion_Pistol, {0, 0, 0}, 0, {}, SoundType::Empty);
    EXPECT_EQ(sound->PlayedCount(), before);
    // The same request that was silent for Explosion_Pistol now plays a sound, and not the
    // requested one: the particle's type decides it.
    Spawn(res, T::BulletPlasma, {0, 0, 0}, 0, {}, SoundType::BgmLobby);
    ASSERT_EQ(sound->PlayedCount(), before + 1);
    EXPECT_EQ(sound->PlayedSounds().back().Sound, SoundType::WS_Spear_ElecBall);
}

TEST_F(ResourceManagerTest, TheSceneArtHasADistinctPoolAndTemplateForEveryKind) {
    engine::Scene::BeginConstruction();
    auto* res = engine::Scene::CreateGameObject("ResourceManager")->AddComponent<ResourceManager>();
    ParticleResArt::Fill(*res);
    engine::Scene::EndConstruction();
    // Starts at 1, leaving out the type with value 0; ResEntityTypeCount is an exclusive bound.
    // The streamed v names the failing type, since a failure inside the loop would not show it
    // otherwise.
    for (int v = 1; v < ResEntityTypeCount; ++v) {
        const auto type = static_cast<T>(v);
        EXPECT_NE(res->ResParticleBundle.FindTemplate(type), nullptr) << v;
        EXPECT_GT(res->IdleCount(type), 0) << v;
    }
    // Hits, deaths and blasts read apart by shape and colour.
    EXPECT_NE(ParticleResArt::LookOf(T::EnemyHit).Shape, ParticleResArt::LookOf(T::EnemyDeath).Shape);
    EXPECT_NE(ParticleResArt::LookOf(T::EnemyDeath).Shape, ParticleResArt::LookOf(T::Explosion_Pistol).Shape);
    EXPECT_NE(ParticleResArt::LookOf(T::Drop_Gold).Colour, ParticleResArt::LookOf(T::Drop_Gem).Colour);
}

}  // namespace
