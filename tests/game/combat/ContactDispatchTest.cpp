// The dispatch of trigger contacts to their handlers (both argument orders of every rule), the hit
// records and their pruning, and the damage pass inside a frame of several fixed steps.
#include <functional>
#include <string>
#include <utility>

#include "CombatWorldFixture.h"
#include "engine/physics/PhysicsTriggerSystem.h"
#include "world/skills/WeaponSkill_LaserBow.h"

namespace combat_test {
namespace {

using engine::Entity;

// One dispatch rule as a row of data. Acted gets the pair in the order Make returned it, even when
// the contact was reported the other way round, so a check can rely on which entity is which. Name
// becomes part of the test's name and has to be unique and free of spaces.
struct DispatchCase {
    const char* Name;
    // Makes the pair in the order the rule names it.
    std::function<std::pair<Entity, Entity>(CombatWorld&)> Make;
    // Whether the rule's handler acted on the pair.
    std::function<bool(CombatWorld&, Entity, Entity)> Acted;
};

// The checks follow from the fixture's numbers: a touch takes the player from 100 to 90, a bullet
// of 20 takes an enemy from 50 to 30 and the player from 100 to 80. The entities are made by
// functions because this table exists before any test's world does.
const DispatchCase Cases[] = {
    {"PlayerAndEnemy", [](CombatWorld& w) { return std::pair{w.player_, w.MakeEnemy(50.0f)}; },
     [](CombatWorld& w, Entity, Entity) { return w.Player().Hp == 90.0f; }},
    {"EnemyAndHitbox",
     [](CombatWorld& w) { return std::pair{w.MakeEnemy(50.0f), w.MakeHitbox(CombatWorld::Bullet(20.0f))}; },
     [](CombatWorld& w, Entity enemy, Entity) { return w.Enemy(enemy).Hp == 30.0f; }},
    {"PlayerAndHitbox",
     [](CombatWorld& w) { return std::pair{w.player_, w.MakeHitbox(CombatWorld::EnemyBullet(w.MakeEnemy(50.0f), 20.0f))}; },
     [](CombatWorld& w, Entity, Entity) { return w.Player().Hp == 80.0f; }},
    {"HitboxAndHitbox",
     [](CombatWorld& w) {
         // The slash has no damage of its own; the rule shows in the enemy's bullet losing its hit
         // box component.
         HitboxCompData slash = CombatWorld::Bullet(0.0f, w.player_);
         slash.BulletParticle = ResEntityType::BulletSwordSlash;
         slash.ReflectType = WeaponSkillTier::Katana_Tier_2;
         return std::pair{w.MakeHitbox(slash), w.MakeHitbox(CombatWorld::EnemyBullet(w.MakeEnemy(50.0f), 20.0f))};
     },
     [](CombatWorld& w, Entity, Entity bullet) { return !w.Em().HasComponent<HitboxCompData>(bullet); }},
    {"PlayerCollectorAndGem", [](CombatWorld& w) { return std::pair{w.collector_, w.MakeGem(DropExpSize::Small)}; },
     [](CombatWorld& w, Entity, Entity gem) {
         // A collector's touch only marks the gem. The gem stays in the world, so its component
         // can still be read here.
         return w.Em().GetComponent<ItemExpCompData>(gem).MagnetSource == MagnetSourceType::Player;
     }},
    {"PetCollectorAndGem", [](CombatWorld& w) { return std::pair{w.MakePetCollector(), w.MakeGem(DropExpSize::Large)}; },
     [](CombatWorld& w, Entity, Entity gem) {
         return w.Em().GetComponent<ItemExpCompData>(gem).MagnetSource == MagnetSourceType::PetMag;
     }},
    {"PetCollectorAndItem", [](CombatWorld& w) { return std::pair{w.MakePetCollector(), w.MakeItem(GoodsType::Gem, 2)}; },
     [](CombatWorld& w, Entity, Entity item) {
         return w.Em().GetComponent<DropItemCompData>(item).MagnetSource == MagnetSourceType::PetMag;
     }},
    {"HitboxAndBox", [](CombatWorld& w) { return std::pair{w.MakeHitbox(CombatWorld::Bullet(5.0f)), w.MakeBox()}; },
     [](CombatWorld& w, Entity, Entity box) { return w.Em().GetComponent<DropBoxCompData>(box).IsOpened; }},
    {"PlayerAndItem", [](CombatWorld& w) { return std::pair{w.player_, w.MakeItem(GoodsType::Gold, 7)}; },
     [](CombatWorld& w, Entity, Entity item) { return w.Player().GainGold == 7 && !w.Em().Exists(item); }},
};

// The first parameter is an index into Cases, the second says whether the contact is reported in
// swapped order.
class DispatchRuleTest : public CombatWorld, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(DispatchRuleTest, EachRuleReachesItsHandlerWhicheverEntityComesFirst) {
    const DispatchCase& c = Cases[std::get<0>(GetParam())];
    const bool swapped = std::get<1>(GetParam());
    const auto [first, second] = c.Make(*this);
    if (swapped) {
        // Only the reported order changes; first and second keep their roles for the check below.
        Contact(second, first);
    } else {
        Contact(first, second);
    }
    EXPECT_TRUE(c.Acted(*this, first, second));
}

// Nine rules in two orders make 18 tests, named like PlayerAndEnemy_Swapped. The range follows the
// table's size, so a new row is covered without a change here.
INSTANTIATE_TEST_SUITE_P(AllRules, DispatchRuleTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(Cases))), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(Cases[std::get<0>(info.param)].Name) +
                                    (std::get<1>(info.param) ? "_Swapped" : "_AsNamed");
                         });

TEST_F(CombatWorld, PairsOfNoRuleChangeNothing) {
    const Entity enemy = MakeEnemy(50.0f);
    const Entity gem = MakeGem(DropExpSize::Small);
    const Entity item = MakeItem(GoodsType::Gold, 3);
    const Entity bullet = MakeHitbox(Bullet(10.0f));
    // A copy taken before the step, so the comparison is against the untouched enemy.
    const EnemyUnitCompData before = Enemy(enemy);
    // Gems are pulled only through collectors; the player's collector never pulls items.
    Step({{enemy, collector_}, {bullet, gem}, {player_, gem}, {collector_, item}, {enemy, item}, {gem, item}});
    EXPECT_EQ(Enemy(enemy).Hp, before.Hp);
    EXPECT_EQ(Em().GetComponent<ItemExpCompData>(gem).MagnetSource, MagnetSourceType::None);
    EXPECT_EQ(Em().GetComponent<DropItemCompData>(item).MagnetSource, MagnetSourceType::None);
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(Spawns().empty());
}

// The first contact costs 10 of 100 and leaves one record of hit box and target. That record then
// blocks the pair in either order, until a reset names the hit box.
TEST_F(CombatWorld, AHitBoxActsOnceOnATargetUntilAResetNamesIt) {
    const Entity enemy = MakeEnemy(100.0f);
    const Entity blade = MakeHitbox(Bullet(10.0f));
    Contact(enemy, blade);
    EXPECT_EQ(Enemy(enemy).Hp, 90.0f);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].EntHitbox, blade);
    EXPECT_EQ(Records()[0].EntTarget, enemy);

    Contact(enemy, blade);
    Contact(blade, enemy);
    EXPECT_EQ(Enemy(enemy).Hp, 90.0f);

    RequestReset(blade);
    // The health of 80 shows that the reset is worked off before this step's contacts: in the
    // other order the old record would still have blocked the hit.
    Contact(enemy, blade);
    EXPECT_EQ(Enemy(enemy).Hp, 80.0f);
    EXPECT_EQ(Em().GetBuffer<CollRecdResetBuffer>(Res().EntCollRecd_Reset).Length(), 0);
}

TEST_F(CombatWorld, AHitBoxStandingInAnEnemyStepAfterStepHitsAgainOnlyAfterAResetNamesIt) {
    const Entity enemy = MakeEnemy(100.0f);
    const Entity blade = MakeHitbox(Bullet(10.0f));
    const Entity other = MakeHitbox(Bullet(1.0f));
    // The same contacts in the same order every step, as the trigger step reports a standing pair.
    const auto standing = [&] { Step({engine::TriggerEvent{enemy, blade}, engine::TriggerEvent{enemy, other}}); };
    for (int i = 0; i < 4; ++i) standing();
    // Four steps, but each hit box counted once: 100 - 10 - 1.
    EXPECT_EQ(Enemy(enemy).Hp, 89.0f);
    RequestReset(blade);
    standing();
    // The reset frees the blade alone, so 10 is lost and not 11.
    EXPECT_EQ(Enemy(enemy).Hp, 79.0f);
    for (int i = 0; i < 3; ++i) standing();
    EXPECT_EQ(Enemy(enemy).Hp, 79.0f);
    RequestReset(other);
    standing();
    standing();
    EXPECT_EQ(Enemy(enemy).Hp, 78.0f);
    // A new enemy in the place of the old one is another target.
    Em().DestroyEntity(enemy);
    const Entity next = MakeEnemy(100.0f);
    // The rest proves something only if the index is reused. Then the old records differ from the
    // new enemy by version alone, and both hit boxes land again: 100 - 11 = 89.
    ASSERT_EQ(next.Index, enemy.Index);
    Step({engine::TriggerEvent{next, blade}, engine::TriggerEvent{next, other}});
    EXPECT_EQ(Enemy(next).Hp, 89.0f);
}

TEST_F(CombatWorld, AStandingContactSortsAnewOnceOneOfItsEntitiesTakesAnotherComponent) {
    const Entity enemy = MakeEnemy(100.0f);
    const Entity blade = MakeHitbox(Bullet(10.0f));
    // Repeated so that the pair has been handled as enemy and hit box over several steps before
    // its kind changes.
    for (int i = 0; i < 3; ++i) Contact(enemy, blade);
    EXPECT_EQ(Enemy(enemy).Hp, 90.0f);
    // The blade's entity becomes a body the enemy hurts: the same pair is now the enemy's touch.
    PlayerCompData body = game_test::WorldSetup::PlayerRecord(50.0f);
    body.EntPlayer = blade;
    // The hit box component stays, so the entity now has both roles. The contact must be taken as
    // the enemy's touch, 50 - 10 = 40, and the enemy must not be hit.
    Em().AddComponent(blade, body);
    Contact(enemy, blade);
    EXPECT_EQ(Em().GetComponent<PlayerCompData>(blade).Hp, 40.0f);
    EXPECT_EQ(Enemy(enemy).Hp, 90.0f);
}

TEST_F(CombatWorld, RecordsOfGoneHitBoxesAndNullEntriesArePruned) {
    const Entity enemy = MakeEnemy(100.0f);
    const Entity kept = MakeHitbox(Bullet(1.0f));
    const Entity gone = MakeHitbox(Bullet(1.0f));
    // Of the five records added here three must go: the one without a hit box, the one whose hit
    // box is destroyed and the one without a target. The player's record stays although the
    // bullet's mask names enemies only, so pruning does not ask whether the pair could hit.
    auto base = Em().GetBuffer<CollRecdBuffer>(Res().EntCollRecd_Base);
    base.Add({kept, enemy});
    base.Add({Entity::Null, enemy});
    base.Add({gone, enemy});
    base.Add({kept, Entity::Null});
    base.Add({kept, player_});
    Em().DestroyEntity(gone);
    // Pruning needs no contact; an update over an empty list is enough.
    Step({});
    const auto records = Records();
    // The two left over keep their order, as the checks by position expect.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].EntTarget, enemy);
    EXPECT_EQ(records[1].EntTarget, player_);
    EXPECT_TRUE(damage_->CollisionRecords().Contains(kept, enemy));
    EXPECT_FALSE(damage_->CollisionRecords().Contains(gone, enemy));
}

TEST_F(CombatWorld, ARecordKeptOverStepsGoesOnceItsHitBoxIsGoneOrNoHitBoxAnyMore) {
    const Entity enemy = MakeEnemy(100.0f);
    const Entity spent = MakeHitbox(Bullet(1.0f));
    const Entity blade = MakeHitbox(Bullet(1.0f));
    const Entity other = MakeHitbox(Bullet(1.0f));
    Step({{enemy, spent}, {enemy, blade}, {enemy, other}});
    // Empty steps let the records grow old first, so that the removals below are noticed for
    // records kept over steps and not just for fresh ones.
    for (int i = 0; i < 2; ++i) Step({});
    ASSERT_EQ(Records().size(), 3u);
    Em().DestroyEntity(spent);
    Step({});
    EXPECT_FALSE(damage_->CollisionRecords().Contains(spent, enemy));
    ASSERT_EQ(Records().size(), 2u);
    Step({});
    // The entity lives on without its hit box component. Its record must go all the same, so
    // checking that the entity exists would not be enough.
    Em().RemoveComponent<HitboxCompData>(blade);
    Step({});
    EXPECT_FALSE(damage_->CollisionRecords().Contains(blade, enemy));
    EXPECT_TRUE(damage_->CollisionRecords().Contains(other, enemy));
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].EntHitbox, other);
}

TEST_F(CombatWorld, TheRecordsAnswerFromTheBufferAsItStandsWhenItWasChangedBetweenSteps) {
    const Entity enemy = MakeEnemy(100.0f);
    const Entity other = MakeEnemy(100.0f);
    const Entity blade = MakeHitbox(Bullet(10.0f));
    const Entity spent = MakeHitbox(Bullet(10.0f));
    Step({{enemy, blade}, {other, spent}});
    Em().DestroyEntity(spent);
    Contact(enemy, blade);  // drops the spent hit box's record
    EXPECT_EQ(Enemy(enemy).Hp, 90.0f);
    // One record before and one after the rewrite below: the length does not tell that the buffer
    // changed, so the look-up has to follow the contents.
    ASSERT_EQ(Records().size(), 1u);
    // Rewritten in place: the blade's record now names the other enemy.
    Em().GetBuffer<CollRecdBuffer>(Res().EntCollRecd_Base)[0] = CollRecdBuffer{blade, other};
    Step({{enemy, blade}, {other, blade}});
    EXPECT_EQ(Enemy(enemy).Hp, 80.0f);
    EXPECT_EQ(Enemy(other).Hp, 90.0f);
    EXPECT_TRUE(damage_->CollisionRecords().Contains(blade, other));
    // The enemy was hit again in this very step, yet the set does not hold the pair: it answers
    // from the records the step began with.
    EXPECT_FALSE(damage_->CollisionRecords().Contains(blade, enemy));
    // Emptied: every contact hits again.
    Em().GetBuffer<CollRecdBuffer>(Res().EntCollRecd_Base).Clear();
    // With no records left both are hit once more, 80 to 70 and 90 to 80.
    Step({{enemy, blade}, {other, blade}});
    EXPECT_EQ(Enemy(enemy).Hp, 70.0f);
    EXPECT_EQ(Enemy(other).Hp, 80.0f);
}

TEST_F(CombatWorld, ASplitBulletNeverHitsTheEnemyOfItsParentByIndex) {
    const Entity enemy = MakeEnemy(100.0f);
    const Entity other = MakeEnemy(100.0f);
    HitboxCompData half = Bullet(10.0f);
    // Same index but a version the living enemy does not have, so a comparison of whole entities
    // would let the hit through. The other enemy shows that the bullet does hurt: 100 to 90.
    half.InheritedCollEntity = Entity{enemy.Index, enemy.Version + 7};
    const Entity h = MakeHitbox(half);
    Step({{enemy, h}, {other, h}});
    EXPECT_EQ(Enemy(enemy).Hp, 100.0f);
    EXPECT_EQ(Enemy(other).Hp, 90.0f);
}

TEST_F(CombatWorld, TheGeneratorAdvancesOncePerUpdateWhateverTheHandlersDraw) {
    // Copied before the step, since the update advances the stored generator.
    const engine::MathRandom start = damage_->Rand;
    const Entity enemy = MakeEnemy(1000.0f);
    Step({{enemy, MakeHitbox(Bullet(1.0f))}, {enemy, MakeHitbox(Bullet(1.0f))}});
    engine::MathRandom expected = start;
    // One advance for two hits: the stored state moves by update and not by the number of contacts
    // or draws, which is also what NextDraws builds on.
    expected.NextState();
    EXPECT_EQ(damage_->Rand.state, expected.state);
    // The first update's job starts one step after the creation state.
    EXPECT_EQ(start.state, HitboxDamageSystem::InitialRandomState);
}

TEST_F(CombatWorld, WithoutTheWeaponOnlyTheGeneratorMoves) {
    Em().DestroyEntity(weapon_);
    const Entity enemy = MakeEnemy(100.0f);
    const Entity blade = MakeHitbox(Bullet(10.0f));
    auto base = Em().GetBuffer<CollRecdBuffer>(Res().EntCollRecd_Base);
    // A record that any normal update would prune. That it is still there afterwards shows that
    // the update stopped before the records, while the generator moved anyway.
    base.Add({Entity::Null, enemy});
    engine::MathRandom expected = damage_->Rand;
    expected.NextState();
    Contact(enemy, blade);
    EXPECT_EQ(Enemy(enemy).Hp, 100.0f);
    EXPECT_EQ(Records().size(), 1u);  // not even pruned
    EXPECT_EQ(damage_->Rand.state, expected.state);
}

TEST_F(CombatWorld, TheChainListHoldsLivingEnemiesOnlyWhileTheTier3LaserBowIsHeld) {
    // A piercing laser-bow bullet chains Electric to the enemies around; a dead one is no candidate.
    const Entity hit = MakeEnemy(100.0f);
    const Entity near = MakeEnemy(100.0f, EnemyGrade::Normal, {1.0f, 0.0f, 0.0f});
    // Nearer to the hit enemy than the living one, 0.5 against 1, so only its health of 0 can keep
    // it out of the chain.
    const Entity dead = MakeEnemy(0.0f, EnemyGrade::Normal, {0.5f, 0.0f, 0.0f});
    HitboxCompData arrow = Bullet(1.0f);
    arrow.ReflectType = WeaponSkillTier::LasetBow_Tier_3;
    arrow.MaxReflectCnt = 5;
    const Entity a = MakeHitbox(arrow);
    Contact(hit, a);
    EXPECT_EQ(Enemy(near).StatusEffect1, StatusEffectType::None);  // skill not held

    const Entity skill = Em().CreateEntity();
    WeaponSkill_LaserBow_3 ws;
    ws.IsActive = true;
    // Both neighbours lie within this radius of the hit enemy, which stands at the origin.
    ws.ElectricRadius = 3.0f;
    // More than there are enemies, so the limit cannot be the reason the dead one is left out.
    ws.ElectricTargetCount = 5;
    ws.ElectricTime = 2.0f;
    Em().AddComponent(skill, ws);
    // The first contact left a record; without the reset the arrow would not act on this enemy
    // again.
    RequestReset(a);
    Contact(hit, a);
    EXPECT_EQ(Enemy(hit).StatusEffect1, StatusEffectType::Electric);
    EXPECT_EQ(Enemy(near).StatusEffect1, StatusEffectType::Electric);
    EXPECT_EQ(Enemy(near).RemainSeTime1, 2.0f);
    EXPECT_EQ(Enemy(dead).StatusEffect1, StatusEffectType::None);
}

// The real frame: the trigger step and the damage pass in the fixed-step group, three steps in one
// long frame, with the bodies overlapping all the time.
class LongFrameTest : public CombatWorld {
public:
    void SetUp() override {
        // Has to come first, because it creates the player that gets a collider below.
        CombatWorld::SetUp();
        engine::PhysicsTriggerSystem::Install(world_);
        engine::PhysicsCollider body = engine::PhysicsCollider::Sphere(0.5f);
        Em().AddComponent(player_, body);
    }
    // Returns the entity so that it can wrap a Make call. The position is given again because the
    // one in the record does not place the body.
    Entity WithBody(Entity e, engine::float3 pos) {
        Em().AddComponent(e, engine::LocalTransform::FromPosition(pos));
        Em().AddComponent(e, engine::PhysicsCollider::Sphere(0.5f));
        return e;
    }
};

TEST_F(LongFrameTest, ContactsOfEarlierStepsAreNotAppliedAgainInLaterSteps) {
    const Entity enemy = WithBody(MakeEnemy(100.0f, EnemyGrade::Normal, {10.0f, 0.0f, 0.0f}), {10.0f, 0.0f, 0.0f});
    HitboxCompData area = Bullet(10.0f);
    area.PosCurr = {10.0f, 0.0f, 0.0f};
    WithBody(MakeHitbox(area), area.PosCurr);
    HitboxCompData piercer = Bullet(5.0f);
    piercer.PosCurr = {10.0f, 0.0f, 0.0f};
    piercer.DestroyOnHit = true;
    WithBody(MakeHitbox(piercer), piercer.PosCurr);
    const Entity item = WithBody(MakeItem(GoodsType::Gem, 4), {0.0f, 0.0f, 0.0f});
    // Gets no body and so takes part in no contact; it is there to own the bullet.
    const Entity shooter = MakeEnemy(10.0f, EnemyGrade::Normal, {50.0f, 0.0f, 0.0f});
    // The offset of 0.3 is well under the sum of the two radii, 0.5 + 0.5, so bullet and player
    // overlap from the first step.
    WithBody(MakeHitbox(EnemyBullet(shooter, 30.0f)), {0.0f, 0.0f, 0.3f});

    world_.Update(3.0f / 60.0f, 3);

    EXPECT_EQ(world_.FixedStepsThisFrame(), 3);
    // 100 - 10 - 5, each hit once. Had the three steps each applied the contacts again, more would
    // be missing, and the item would have given more than 4.
    EXPECT_EQ(Enemy(enemy).Hp, 85.0f);
    EXPECT_EQ(EnemyDamage().size(), 2u);
    EXPECT_EQ(Player().Hp, 70.0f);
    EXPECT_EQ(PlayerDamage().size(), 1u);
    EXPECT_EQ(Player().GainGem, 4);
    EXPECT_FALSE(Em().Exists(item));
    EXPECT_EQ(Requests<ReqOnGainDropItemBuffer>(MonoRequestType::OnGainDropItem).size(), 1u);
}

// A hit box made inside a step (here a rocket's explosion) acts from the next frame on, at any
// number of steps a frame: a long frame must not let it hit in the frame it appears, while the
// rocket it replaced is gone for the later steps.
class LongFrameStepsTest : public LongFrameTest, public ::testing::WithParamInterface<int> {};

TEST_P(LongFrameStepsTest, AHitBoxMadeInAStepActsFromTheNextFrame) {
    const int steps = GetParam();
    const Entity enemy = WithBody(MakeEnemy(100.0f, EnemyGrade::Normal, {10.0f, 0.0f, 0.0f}), {10.0f, 0.0f, 0.0f});
    HitboxCompData rocket = Bullet(30.0f, player_);
    rocket.PosCurr = {10.0f, 0.0f, 0.0f};
    // The explosion takes over from the rocket: the hit itself leaves the enemy at 100, and the 30
    // of the rocket's damage arrives with the hit box made in its place.
    rocket.FireRange = 2.5f;
    rocket.BombParticle = ResEntityType::Explosion_Pistol;
    rocket.DestroyOnHit = true;
    const Entity r = WithBody(MakeHitbox(rocket), rocket.PosCurr);

    // The time and the step limit grow together, so the frame runs exactly the number of steps
    // asked for.
    world_.Update(static_cast<float>(steps) / 60.0f, steps);
    EXPECT_EQ(world_.FixedStepsThisFrame(), steps);
    EXPECT_EQ(Enemy(enemy).Hp, 100.0f);  // the rocket hurts by its explosion only, which is not out yet
    EXPECT_TRUE(HitboxesExcept({r}).empty());  // made, but held out of this frame
    EXPECT_EQ(Em().Exists(r), steps == 1);  // gone for the later steps; the last step's wait a frame

    // One more step is enough for both delayed effects: the rocket is gone in every case, and the
    // explosion is out and takes the enemy from 100 to 70.
    world_.Update(1.0f / 60.0f, 1);
    EXPECT_FALSE(Em().Exists(r));
    EXPECT_EQ(HitboxesExcept({r}).size(), 1u);
    EXPECT_EQ(Enemy(enemy).Hp, 70.0f);
    world_.Update(3.0f / 60.0f, 3);
    EXPECT_EQ(Enemy(enemy).Hp, 70.0f);  // once
}

// With 1 the rocket hits in the frame's last step; 2 and 3 add later steps, in which the explosion
// could wrongly act too early.
INSTANTIATE_TEST_SUITE_P(StepsAFrame, LongFrameStepsTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace combat_test
