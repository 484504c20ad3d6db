// The player transform sync on the main manager's player object, the system bridge's follow units,
// pet object and particles, and the place of the systems in the frame order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/crowd/CrowdSteeringSystem.h"
#include "engine/ecs/LocalToWorld.h"
#include "engine/ecs/LocalToWorldSystem.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/render/ParticleSystem.h"
#include "combat/DropRewardBoxSystem.h"
#include "combat/HitboxDamageSystem.h"
#include "combat/HitboxMoveSystem.h"
#include "enemies/EnemyAnimationSystem.h"
#include "enemies/EnemyAttackPatternSystem.h"
#include "engine/physics/PhysicsTriggerSystem.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "enemies/EnemyStateSystem.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameWorldSystems.h"
#include "skills/AS_AggroRobot_System.h"
#include "skills/AS_Blade_System.h"
#include "skills/AS_BulletDrone_System.h"
#include "skills/AS_ElectricTrap_System.h"
#include "skills/AS_FireworksRocket_System.h"
#include "skills/AS_IceDrone_System.h"
#include "skills/AS_LightningStorm_System.h"
#include "skills/AS_MagneticShield_System.h"
#include "skills/WS_DragonGun_T3_System.h"
#include "skills/WS_RailGun_T3_System.h"
#include "skills/WS_Spear_T3_System.h"
#include "FlowWorldTest.h"
#include "units/PetUnit.h"
#include "units/PlayerUnit.h"
#include "world/PlayerAgentSyncSystemBase.h"
#include "world/PlayerCompData.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/PlayerItemCollectorTag.h"
#include "world/ReqMonoTicketSystemBase.h"
#include "world/TransformCacheRefreshSystem.h"

namespace flow_test {
namespace {

// The world gets the sync system, a main manager without a player object, and one player entity
// that carries PlayerCompData. A test decides when the player object appears by setting
// CurrPlayer, so it can compare an update before that with one after it.
class SyncTest : public FlowWorldTest {
protected:
    void SetUp() override {
        FlowWorldTest::SetUp();
        LoadScene();
        world_.CreateSystem<PlayerAgentSyncSystemBase>(engine::SystemSlot::Agents);
        main_ = engine::Scene::CreateGameObject("Main")->AddComponent<GameMainManager>();
        PlayerCompData player;
        player.EntPlayer = Em().Instantiate(Res().EntResDotsPlayer);
        // The time left is shorter than the 0.02 step the test runs, so a countdown or a write
        // during the update would show as a changed value.
        player.RemainInvTime = 0.01f;
        // No enemy is created here for this handle. The test compares the handle itself after the
        // sync hands it to the unit.
        player.EntTargetEnemy = engine::Entity{30, 1};
        Em().AddComponent(player.EntPlayer, player);
    }
    // Its CurrPlayer stays unset in SetUp. The sync finds the player object through it, not by the
    // object's name.
    GameMainManager* main_ = nullptr;
};

// The main manager's player object, with its own placement (no weapon model: the default fire
// height), is the one synced.
TEST_F(SyncTest, TheMainManagersPlayerObjectIsPlacedAndAimed) {
    // This update runs with a player entity but no player object, and the sync has to leave the
    // component as it was.
    world_.Update(0.02f, 1);
    EXPECT_EQ(Em().GetSingleton<PlayerCompData>().RemainInvTime, 0.01f);  // none yet: nothing changes

    engine::GameObject* object = engine::Scene::CreateGameObject("PlayerUnit");
    object->transform()->SetPosition({3.0f, 0.0f, -2.0f});
    object->transform()->SetRotation(engine::Math::RotateY(0.5f));
    PlayerUnit* unit = object->AddComponent<PlayerUnit>();
    // Placement and rotation are set before this link, and the update that follows carries both
    // into the entity's data.
    main_->CurrPlayer = unit;
    world_.Update(0.02f, 1);
    const PlayerCompData player = Em().GetSingleton<PlayerCompData>();
    EXPECT_EQ(player.Position, engine::float3(3.0f, 0.0f, -2.0f));
    // Without a weapon model the muzzle takes x and z from the object and its height from the
    // default. The object stands at y = 0, so the result is the default height itself.
    EXPECT_EQ(player.MuzzlePosition, engine::float3(3.0f, PlayerUnit::DefaultFireHeight, -2.0f));
    // A turn about the y axis leaves x and z of the quaternion at zero, so y is the component that
    // shows the angle was carried over.
    EXPECT_FLOAT_EQ(player.Rotation.y, engine::Math::RotateY(0.5f).y);
    // The target travels the other way, from the component to the unit, while position and
    // rotation go from the object to the component.
    EXPECT_EQ(unit->EntTarget, (engine::Entity{30, 1}));
    // The entity's own transform must agree with the component, because a system may read the
    // player's place from either one.
    EXPECT_EQ(Em().GetComponent<engine::LocalTransform>(player.EntPlayer).Position, player.Position);
}

// The bridge starts here without follow units or particles, and a test adds the entries it needs.
// The tests call the bridge directly and run Update by hand where it matters.
class BridgeTest : public FlowWorldTest {
protected:
    void SetUp() override {
        FlowWorldTest::SetUp();
        bridge_ = engine::Scene::CreateGameObject("Dots")->AddComponent<DotsSystemManager>();
    }
    // The list and the test share ownership of the unit, so the test sees the owner and placement
    // that the bridge writes to it.
    std::shared_ptr<FollowUnitOnMono> AddUnit(FollowUnitType type) {
        auto unit = std::make_shared<FollowUnitOnMono>();
        unit->UnitType = type;
        unit->TransUnit = engine::Scene::CreateGameObject("Unit")->transform();
        bridge_->FollowUnitList.push_back(unit);
        return unit;
    }
    // The effect's object starts inactive, so finding it active later proves that the bridge
    // switched it on. The entry is returned by value, so adding further entries cannot invalidate
    // it, and its pointer still leads to the same particle system.
    FollowUnitParticle AddParticle(FollowParticleType type) {
        auto* fx = engine::Scene::CreateGameObject("Fx")->AddComponent<engine::ParticleSystem>();
        fx->gameObject()->SetActive(false);
        bridge_->FollowUnitFxList.push_back(FollowUnitParticle{type, fx});
        return bridge_->FollowUnitFxList.back();
    }
    // Registers a factory for pets 1 to 4, not finished objects. PetIdx is stamped with the slot
    // number, so a test can tell from the created pet which prefab was chosen.
    static void RegisterPets() {
        for (int i = 1; i <= 4; ++i) {
            // The index is captured by value because the factory is called after the loop has
            // ended, when a reference to it would dangle.
            engine::Resources::RegisterPrefab("Prefabs/Pets/OnInGame/PetUnit_" + std::to_string(i), [i] {
                engine::GameObject* o = engine::GameObject::Create("PetUnit_" + std::to_string(i));
                o->AddComponent<PetUnit>()->PetIdx = i;
                return o;
            });
        }
    }
    DotsSystemManager* bridge_ = nullptr;
};

TEST_F(BridgeTest, FollowUnitTracksItsOwnerAndHidesOnceTheOwnerIsGone) {
    auto unit = AddUnit(FollowUnitType::BulletDrone);
    const engine::Entity owner = Em().CreateEntity();
    engine::LocalToWorld m;
    // The matrix is written into the component by hand, so no transform system has to run. The
    // unit is expected to take its position from the translation, here (5, 1, 6).
    m.Value = engine::Math::TRS(engine::float3(5.0f, 1.0f, 6.0f), engine::Math::Identity(), 1.0f);
    Em().AddComponent(owner, m);
    bridge_->SetFollowUnit(FollowUnitType::BulletDrone, owner);
    bridge_->Update();
    EXPECT_EQ(unit->TransUnit->position(), engine::float3(5.0f, 1.0f, 6.0f));
    EXPECT_TRUE(unit->TransUnit->gameObject()->activeSelf());

    // The unit still holds a handle to the destroyed entity. The next Update must notice that the
    // owner is gone and hide the unit instead of reading a matrix that no longer exists.
    Em().DestroyEntity(owner);
    bridge_->Update();
    EXPECT_FALSE(unit->TransUnit->gameObject()->activeSelf());
    EXPECT_EQ(unit->TransUnit->position(), engine::float3(5.0f, 1.0f, 6.0f));  // stays in place
    // Hiding and detaching are separate steps: the owner handle is expected to be null after this
    // reset.
    bridge_->ResetFollowUnits();
    EXPECT_TRUE(unit->EntOwner.IsNull());
}

// CurrPetUnit holds one pet at a time. A null owner merely deactivates it, while a new owner with
// another SelectPet puts a different pet in its place.
TEST_F(BridgeTest, PetIsCreatedForItsOwnerHiddenOnDetachAndReplacedWhenTheSelectionChanges) {
    RegisterPets();
    AddUnit(FollowUnitType::Pet);
    data_->SelectPet = 2;
    // No entity is created for this handle. A non-null handle is enough to create the pet, since
    // this test never runs Update, which would look at the owner.
    bridge_->SetFollowUnit(FollowUnitType::Pet, engine::Entity{9, 1});
    ASSERT_NE(bridge_->CurrPetUnit, nullptr);
    PetUnit* first = bridge_->CurrPetUnit;
    EXPECT_EQ(first->PetIdx, 2);
    EXPECT_TRUE(first->gameObject()->activeSelf());

    bridge_->SetFollowUnit(FollowUnitType::Pet, engine::Entity::Null);
    EXPECT_EQ(bridge_->CurrPetUnit, first);  // kept for reuse
    EXPECT_FALSE(first->gameObject()->activeSelf());

    data_->SelectPet = 3;
    // From here the test reads CurrPetUnit and no longer the first pet, whose object may have been
    // replaced.
    bridge_->SetFollowUnit(FollowUnitType::Pet, engine::Entity{9, 1});
    ASSERT_NE(bridge_->CurrPetUnit, nullptr);
    EXPECT_EQ(bridge_->CurrPetUnit->PetIdx, 3);
}

TEST_F(BridgeTest, NoPetForAnIndexOutsideTheFourSlots) {
    RegisterPets();
    AddUnit(FollowUnitType::Pet);
    // The values lie below the first slot, at zero, and one past the last registered pet.
    // CurrPetUnit is null from the start, so no earlier pet can blur the result.
    for (const int selected : {-1, 0, 5}) {
        data_->SelectPet = selected;
        bridge_->SetFollowUnit(FollowUnitType::Pet, engine::Entity{9, 1});
        EXPECT_EQ(bridge_->CurrPetUnit, nullptr) << selected;
    }
}

// The same call is made twice and the one change between them is the entry in the follow list, so
// the effect's start depends on that entry and not on FxRevival being set.
TEST_F(BridgeTest, EmptyFollowListPlaysNoRevivalEffect) {
    auto* revival = engine::Scene::CreateGameObject("Revival")->AddComponent<engine::ParticleSystem>();
    bridge_->FxRevival = revival;
    bridge_->SetFollowUnit(FollowUnitType::RevivalFx, engine::Entity{3, 1});
    EXPECT_FALSE(revival->isPlaying());
    AddUnit(FollowUnitType::RevivalFx);
    bridge_->SetFollowUnit(FollowUnitType::RevivalFx, engine::Entity{3, 1});
    EXPECT_TRUE(revival->isPlaying());
}

TEST_F(BridgeTest, ParticlesByKindAndNoneDoesNothing) {
    const FollowUnitParticle none = AddParticle(FollowParticleType::None);
    const FollowUnitParticle shield = AddParticle(FollowParticleType::MagneticShield);
    const FollowUnitParticle dragon = AddParticle(FollowParticleType::RedDragon);
    // An entry of kind None really is in the list, so this checks that None is refused as a
    // request and not just that nothing matches it.
    bridge_->PlayFollowParticles(FollowParticleType::None);
    EXPECT_FALSE(none.Particles->isPlaying());

    // The shield actions act on the particles of their own kind: activation shows and plays them,
    // resizing leaves them playing, and deactivation stops and hides them. The dragon entry stands
    // by to reveal an action that reaches the wrong kind.
    bridge_->DoFollowUnitAction(FollowUnitActionType::Active_MagneticShield);
    EXPECT_TRUE(shield.Particles->isPlaying());
    EXPECT_TRUE(shield.Particles->gameObject()->activeSelf());
    EXPECT_FALSE(dragon.Particles->isPlaying());
    bridge_->DoFollowUnitAction(FollowUnitActionType::Resize_MagneticShield);
    EXPECT_TRUE(shield.Particles->isPlaying());
    bridge_->DoFollowUnitAction(FollowUnitActionType::Deactive_MagneticShield);
    EXPECT_FALSE(shield.Particles->isPlaying());
    EXPECT_FALSE(shield.Particles->gameObject()->activeSelf());

    // The factor applies evenly to the three axes of the chosen kind, so the dragon goes to 2
    // while the shield stays at 1.
    bridge_->SetFollowParticleScale(FollowParticleType::RedDragon, 2.0f, true);
    EXPECT_EQ(dragon.Particles->transform()->localScale(), engine::float3(2.0f));
    EXPECT_EQ(shield.Particles->transform()->localScale(), engine::float3(1.0f));
}

// The bridge reaches the player through the main manager's CurrPlayer, so both must exist before
// the ultimate is used. From (2, 0, 3) the effect lands at (2, 7, 3).
TEST_F(BridgeTest, SupernovaEffectIsPlacedSevenUnitsAboveThePlayer) {
    auto* main = engine::Scene::CreateGameObject("Main")->AddComponent<GameMainManager>();
    engine::GameObject* player = engine::Scene::CreateGameObject("Player");
    player->transform()->SetPosition({2.0f, 0.0f, 3.0f});
    main->CurrPlayer = player->AddComponent<PlayerUnit>();
    bridge_->FxSupernova = engine::Scene::CreateGameObject("Supernova")->AddComponent<engine::ParticleSystem>();
    int shakes = 0;
    // The callback counts in a local variable by reference, so it may be called only while this
    // test body is running.
    bridge_->DctCamShake = [&] { ++shakes; };
    bridge_->UsePetUltimate(103002);
    EXPECT_EQ(bridge_->FxSupernova->transform()->position(), engine::float3(2.0f, 7.0f, 3.0f));
    EXPECT_TRUE(bridge_->FxSupernova->isPlaying());
    EXPECT_EQ(shakes, 1);
    // This second id must not shake the camera, so the count stays at 1.
    bridge_->UsePetUltimate(103003);
    EXPECT_EQ(shakes, 1);
}

// With no systems to ask, the bridge answers with fallbacks: zero for the count and the gauge
// value, but 1 for the ratio, which is therefore not simply the value divided by a maximum.
TEST_F(BridgeTest, SystemAccessWithoutSystems) {
    EXPECT_EQ(bridge_->GetSpawnedEnemyCount(), 0);
    EXPECT_EQ(bridge_->GetPetGaugeValue(), 0.0f);
    EXPECT_EQ(bridge_->GetPetGaugeRatio(), 1.0f);
    EXPECT_FALSE(DotsSystemManager::IsSystemEnabled(nullptr));
    // There is nothing to compare here; the check is that a null system is accepted and the call
    // returns.
    DotsSystemManager::SetSystemEnabled(nullptr, true);
}

TEST(GameWorldSystemsTest, DispatcherIsLastOfTheDefaultGroupAndSyncFollowsSteering) {
    // The world is never updated. The test reads the group lists, whose order is the order in
    // which the systems run.
    engine::World world;
    GameWorldSystems::Create(world);
    const auto agents = world.AgentGroup().Systems();
    // Both ends of this list are read below, and reading the end of an empty list would be
    // undefined, so the test stops here if it is empty.
    ASSERT_FALSE(agents.empty());
    EXPECT_EQ(agents.back(), world.GetExistingSystem<PlayerAgentSyncSystemBase>());
    // A system added later still runs before the dispatcher.
    struct LaterSystem : engine::SystemBase {};
    world.CreateSystem<LaterSystem>(engine::SystemSlot::Default);
    // The list is taken after the extra system was created, so the checks below see where that
    // system pushed the others.
    const auto systems = world.DefaultGroup().Systems();
    // The two fixed leaders, the added system and the dispatcher make at least four, which also
    // covers the indexed reads that follow.
    ASSERT_GE(systems.size(), 4u);
    EXPECT_EQ(systems[0], world.GetExistingSystem<PlayerDataManageSystemBase>());
    EXPECT_EQ(systems[1], world.GetExistingSystem<EnemySpawnSystemBase>());
    EXPECT_EQ(systems.back(), world.GetExistingSystem<ReqMonoTicketSystemBase>());
    // The spawn system is in the order from the start but does not run until something enables it.
    EXPECT_FALSE(world.GetExistingSystem<EnemySpawnSystemBase>()->Enabled);
    // The pattern reservations before the state machine, the clips after the states.
    auto at = [&](engine::SystemBase* s) { return std::find(systems.begin(), systems.end(), s) - systems.begin(); };
    // For a missing system the lookup gives the list's size. That value cannot satisfy the chain
    // of comparisons below, so an absent system fails the test as a misplaced one does.
    const auto pattern = at(world.GetExistingSystem<EnemyAttackPatternSystem>());
    const auto states = at(world.GetExistingSystem<EnemyStateSystem>());
    const auto clips = at(world.GetExistingSystem<EnemyAnimationSystem>());
    // Index 1 is the spawn system, so the pattern system has to come after it.
    EXPECT_LT(1, pattern);
    EXPECT_LT(pattern, states);
    EXPECT_LT(states, clips);
    // The size is unsigned, so it is cast before the subtraction and comparison. The last index
    // belongs to the dispatcher.
    EXPECT_LT(clips, static_cast<long>(systems.size()) - 1);
    // Steering opens the group that the player sync closes, so the sync works after the agents
    // have been steered.
    EXPECT_EQ(agents.front(), world.GetExistingSystem<engine::CrowdSteeringSystem>());
    // Hit boxes move before the world matrices; the cache reads them after.
    const auto transform = world.TransformGroup().Systems();
    // The count is exact, so adding a system to this group means extending this test as well.
    ASSERT_EQ(transform.size(), 3u);
    EXPECT_EQ(transform[0], world.GetExistingSystem<HitboxMoveSystem>());
    EXPECT_EQ(transform[1], world.GetExistingSystem<engine::LocalToWorldSystem>());
    EXPECT_EQ(transform[2], world.GetExistingSystem<TransformCacheRefreshSystem>());
    // The damage pass reads the contacts of the trigger step that runs just before it.
    const auto fixed = world.FixedStepGroup().Systems();
    ASSERT_EQ(fixed.size(), 2u);
    EXPECT_EQ(fixed[0], world.GetExistingSystem<engine::PhysicsTriggerSystem>());
    EXPECT_EQ(fixed[1], world.GetExistingSystem<HitboxDamageSystem>());
    // This is a setting, not a place in the order: Create must also have switched the ground plane
    // on.
    EXPECT_TRUE(world.GetExistingSystem<engine::PhysicsTriggerSystem>()->GroundPlane());
    // The active skills after the enemies and the drops in the order of their kinds, then the
    // tier-3 weapon skills, all before the dispatcher.
    const std::vector<engine::SystemBase*> skills = {
        world.GetExistingSystem<AS_BulletDrone_System>(),     world.GetExistingSystem<AS_MagneticShield_System>(),
        world.GetExistingSystem<AS_IceDrone_System>(),        world.GetExistingSystem<AS_Blade_System>(),
        world.GetExistingSystem<AS_ElectricTrap_System>(),    world.GetExistingSystem<AS_FireworksRocket_System>(),
        world.GetExistingSystem<AS_AggroRobot_System>(),      world.GetExistingSystem<AS_LightningStorm_System>(),
        world.GetExistingSystem<WS_DragonGun_T3_System>(),    world.GetExistingSystem<WS_RailGun_T3_System>(),
        world.GetExistingSystem<WS_Spear_T3_System>()};
    EXPECT_LT(clips, at(world.GetExistingSystem<DropRewardBoxSystem>()));
    // The index of the last checked system is carried along, and each skill must lie beyond it.
    // Other systems may stand in between, because the order matters and not the neighbourhood.
    long previous = at(world.GetExistingSystem<DropRewardBoxSystem>());
    for (size_t i = 0; i < skills.size(); ++i) {
        // The printed number is the place in the list above, so 8 stands for the dragon gun, the
        // first weapon skill.
        ASSERT_NE(skills[i], nullptr) << i;
        EXPECT_LT(previous, at(skills[i])) << i;
        previous = at(skills[i]);
    }
    EXPECT_LT(previous, static_cast<long>(systems.size()) - 1);
}

}  // namespace
}  // namespace flow_test
