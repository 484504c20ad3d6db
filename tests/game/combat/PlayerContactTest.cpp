// Contacts with the player (enemy bodies and hostile hit boxes, invincibility, the Army and Bio
// equipment, the pet's revival), the decoy, the collectors, reward boxes and picking items up.
#include "CombatWorldFixture.h"
#include "framework/GameTuningConstants.h"
#include "world/skills/PetRevivalCompData.h"

namespace combat_test {
namespace {

using engine::Entity;

// The enemy's attack of 10 is doubled by the rush to 20, which takes the player from 100 to 80.
// Each later contact of the test would cost the same 20 if it got through.
TEST_F(CombatWorld, ARushingEnemysBodyHitsHarderAndHurtsAgainOnlyAfterTheInvincibility) {
    ChangePlayer([](PlayerCompData& p) { p.InvTime = 1.0f; });
    const Entity enemy = MakeEnemy(50.0f);
    ChangeEnemy(enemy, [](EnemyUnitCompData& e) {
        e.State = EnemyState::Rush;
        e.MulAtkRush = 2.0f;
    });
    Contact(player_, enemy);
    EXPECT_EQ(Player().Hp, 80.0f);
    EXPECT_EQ(Player().RemainInvTime, 1.0f);
    EXPECT_EQ(Player().RemainLeatherBuffTime, GameTuningConstants::LeatherBuffDuration);
    const auto hits = PlayerDamage();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Damage, 20.0f);
    EXPECT_FLOAT_EQ(hits[0].HpRatio, 0.8f);
    EXPECT_FALSE(hits[0].WithDeath);
    EXPECT_TRUE(hits[0].WithHitEff);
    EXPECT_TRUE(hits[0].IsRunBlink);
    EXPECT_FALSE(hits[0].IsPassiveHeal);
    EXPECT_FALSE(hits[0].IsPetRevival);
    // Outside a revival this field carries the normal invincibility time, so the receiver can
    // blink for the right time in both cases.
    EXPECT_EQ(hits[0].PetReviveInvicTime, 1.0f);
    // Contacts with bodies leave no hit record. Only the invincibility spaces them out, which is
    // why the same enemy can hurt again below.
    EXPECT_TRUE(Records().empty());

    Contact(player_, enemy);
    EXPECT_EQ(Player().Hp, 80.0f);  // invincible
    ChangePlayer([](PlayerCompData& p) { p.RemainInvTime = 0.0f; });
    // The pair is given the other way round: either entity may come first in a contact.
    Contact(enemy, player_);
    EXPECT_EQ(Player().Hp, 60.0f);
}

TEST_F(CombatWorld, BodiesOfDeadOrOverloadedEnemiesAndAStageEndDoNoHarm) {
    const Entity dead = MakeEnemy(0.0f);
    const Entity overloaded = MakeEnemy(50.0f);
    // An overloaded enemy still has 50 HP, so here it is the status alone that keeps its body
    // harmless.
    ChangeEnemy(overloaded, [](EnemyUnitCompData& e) { e.StatusEffect1 = StatusEffectType::Overload; });
    Step({{player_, dead}, {player_, overloaded}});
    // The last enemy is alive and without a status; nothing but this flag can stop its contact.
    ChangePlayer([](PlayerCompData& p) { p.IsStageEndInvincible = true; });
    Contact(player_, MakeEnemy(50.0f));
    EXPECT_EQ(Player().Hp, 100.0f);
    EXPECT_TRUE(PlayerDamage().empty());
}

TEST_F(CombatWorld, BioLengthensTheInvincibilityOfBodyContactsOnly) {
    ChangePlayer([](PlayerCompData& p) {
        p.InvTime = 1.0f;
        p.EquipItemSkillVal_Bio = 0.5f;
        p.RemainInvTime = 0.0f;
    });
    Contact(player_, MakeEnemy(50.0f));
    // The body contact stretches the invincibility from 1.0 to 1.5; the bullet below, with Bio
    // still set, gives the plain 1.0.
    EXPECT_EQ(Player().RemainInvTime, 1.5f);

    // The 1.5 seconds from the first contact would block the bullet, so they are cleared first.
    ChangePlayer([](PlayerCompData& p) { p.RemainInvTime = 0.0f; });
    Contact(player_, MakeHitbox(EnemyBullet(MakeEnemy(50.0f), 10.0f)));
    EXPECT_EQ(Player().RemainInvTime, 1.0f);
}

// 10 HP against an attack of 10 leaves exactly 0, and 0 counts as dead.
TEST_F(CombatWorld, ADamageEqualToTheHpIsLethal) {
    ChangePlayer([](PlayerCompData& p) {
        p.Hp = 10.0f;
        // A marker value the buff never starts with, so an untouched timer can be told from one
        // that was set.
        p.RemainLeatherBuffTime = -1.0f;
    });
    Contact(player_, MakeEnemy(50.0f));
    EXPECT_EQ(Player().Hp, 0.0f);
    ASSERT_EQ(PlayerDamage().size(), 1u);
    EXPECT_TRUE(PlayerDamage()[0].WithDeath);
    EXPECT_EQ(PlayerDamage()[0].HpRatio, 0.0f);
    EXPECT_EQ(Player().RemainLeatherBuffTime, -1.0f);  // not set on the lethal path
}

TEST_F(CombatWorld, TwoLethalContactsInOneStepKillOnceAndTheDeadTakeNoMore) {
    ChangePlayer([](PlayerCompData& p) { p.Hp = 5.0f; });
    const Entity shooter = MakeEnemy(50.0f);
    // Three lethal contacts reach the player in a single step. The first sets the HP to 0, and the
    // others must see that within the same step, or the death would be reported more than once.
    Step({{player_, MakeEnemy(50.0f)},
          {player_, MakeEnemy(50.0f)},
          {player_, MakeHitbox(EnemyBullet(shooter, 30.0f))}});
    ASSERT_EQ(PlayerDamage().size(), 1u);
    EXPECT_TRUE(PlayerDamage()[0].WithDeath);
    // The same holds in a later step, for a body and for a bullet. The HP stays at 0 and does not
    // go negative.
    Step({{player_, MakeEnemy(50.0f)}, {player_, MakeHitbox(EnemyBullet(shooter, 30.0f))}});
    EXPECT_EQ(PlayerDamage().size(), 1u);
    EXPECT_EQ(Player().Hp, 0.0f);
}

class RevivalTest : public CombatWorld {
public:
    void SetUp() override {
        CombatWorld::SetUp();
        revival_ = Em().CreateEntity();
        // The values are the holder, the share of the HP given back, the invincible time and
        // whether the revival has been used.
        Em().AddComponent(revival_, PetRevivalCompData{revival_, 0.5f, invincible_, false});
        ChangePlayer([](PlayerCompData& p) {
            p.Hp = 5.0f;
            // Ordinary hits grant no invincibility here, so whatever protects the player after a
            // revival comes from the revival's own time.
            p.InvTime = 0.0f;
        });
    }
    // Rewrites the component after SetUp has filled it from invincible_; changing the member at
    // this point would have no effect.
    void SetInvincibleTime(float seconds) {
        PetRevivalCompData r = Em().GetComponent<PetRevivalCompData>(revival_);
        r.InvincibleTime = seconds;
        Em().SetComponent(revival_, r);
    }
    Entity revival_;
    float invincible_ = 3.0f;
};

TEST_F(RevivalTest, ALethalHitRevivesWithHalfTheHpAndAGraceTime) {
    Contact(player_, MakeEnemy(50.0f));
    // Half of 100, not the 5 HP left before the hit plus something: the remaining HP do not count
    // towards the result.
    EXPECT_EQ(Player().Hp, 50.0f);
    EXPECT_EQ(Player().RemainInvTime, 3.0f);
    ASSERT_EQ(PlayerDamage().size(), 1u);
    EXPECT_FALSE(PlayerDamage()[0].WithDeath);
    EXPECT_TRUE(PlayerDamage()[0].IsPetRevival);
    EXPECT_EQ(PlayerDamage()[0].PetReviveInvicTime, 3.0f);
    EXPECT_FLOAT_EQ(PlayerDamage()[0].HpRatio, 0.5f);
    // The grace time stops the next contact of the step.
    Contact(player_, MakeEnemy(50.0f));
    EXPECT_EQ(PlayerDamage().size(), 1u);
}

TEST_F(RevivalTest, TheRevivalIsUsedUpByTheHitThatUsesIt) {
    // Without a grace time the second contact gets through and meets a revival that is already
    // spent.
    SetInvincibleTime(0.0f);
    const Entity strong = MakeEnemy(50.0f);
    // More than the 50 HP a revival gives back, so the second hit is lethal too: 5 - 60 revives to
    // 50, then 50 - 60 kills.
    ChangeEnemy(strong, [](EnemyUnitCompData& e) { e.Atk = 60.0f; });
    // Two lethal bodies in one step: the first revives, the second kills.
    Step({{player_, strong}, {player_, strong}});
    const auto hits = PlayerDamage();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_TRUE(hits[0].IsPetRevival);
    EXPECT_FALSE(hits[1].IsPetRevival);
    EXPECT_TRUE(hits[1].WithDeath);
    // The mark is set within the step itself. If it were left to a later reader of the damage
    // report, the second body would revive the player again.
    EXPECT_TRUE(Em().GetComponent<PetRevivalCompData>(revival_).IsUsed);
}

TEST_F(RevivalTest, ALaterStepDoesNotReviveAgainBeforeTheSceneSideHearsOfIt) {
    SetInvincibleTime(0.0f);
    const Entity strong = MakeEnemy(50.0f);
    ChangeEnemy(strong, [](EnemyUnitCompData& e) { e.Atk = 60.0f; });
    Contact(player_, strong);
    // Now in a step of its own: the used mark lasts from one step to the next, although nothing
    // has handled the first report in between.
    Contact(player_, strong);
    ASSERT_EQ(PlayerDamage().size(), 2u);
    EXPECT_TRUE(PlayerDamage()[1].WithDeath);
    EXPECT_EQ(Player().Hp, 0.0f);
}

// A revival to no HP would leave the player at 0 without a death report, and the stage would never
// end: it is a death, and the revival stays unused.
TEST_F(RevivalTest, ARevivalToNoHpIsADeath) {
    size_t hits = 0;
    for (const float rate : {0.0f, -0.5f}) {
        SCOPED_TRACE(rate);
        PetRevivalCompData r = Em().GetComponent<PetRevivalCompData>(revival_);
        r.ReviveHpRate = rate;
        Em().SetComponent(revival_, r);
        // The round before ended in death, and a dead player takes no hit, so the HP are put back
        // first.
        ChangePlayer([](PlayerCompData& p) { p.Hp = 5.0f; });
        Contact(player_, MakeEnemy(50.0f));
        // Reports add up over the rounds, hence the running count; back() is then the one of this
        // round.
        ASSERT_EQ(PlayerDamage().size(), ++hits);
        EXPECT_TRUE(PlayerDamage().back().WithDeath);
        EXPECT_FALSE(PlayerDamage().back().IsPetRevival);
        EXPECT_EQ(Player().Hp, 0.0f);
        EXPECT_FALSE(Em().GetComponent<PetRevivalCompData>(revival_).IsUsed);
    }
}

TEST_F(CombatWorld, AHostileHitBoxHitsTheAliveVulnerablePlayerOnceWithItsStatus) {
    const Entity shooter = MakeEnemy(50.0f);
    HitboxCompData ice = EnemyBullet(shooter, 20.0f);
    ice.DestroyOnHit = true;
    // In order: the status, its time (2), its damage (3) and its slow rate (0.4). Each lands in
    // its own field of the player below.
    ice.SeConfig = StatusEffectConfig{StatusEffectType::Frozen, 2.0f, 3.0f, 0.4f};
    ChangePlayer([](PlayerCompData& p) {
        p.DotDamageInterval = 0.75f;
        // Burning is already active, to show that a new status replaces the old one and does not
        // wait for it to end.
        p.StatusEffect = StatusEffectType::Burning;
        p.InvTime = 0.5f;
    });
    const Entity b = MakeHitbox(ice);
    Contact(b, player_);
    const PlayerCompData p = Player();
    EXPECT_EQ(p.Hp, 80.0f);
    EXPECT_EQ(p.RemainInvTime, 0.5f);
    EXPECT_EQ(p.StatusEffect, StatusEffectType::Frozen);
    EXPECT_EQ(p.StatusEffectDamage, 3.0f);
    EXPECT_EQ(p.StatusEffectSlowRate, 0.4f);
    EXPECT_EQ(p.RemainStatusEffectTime, 2.0f);
    // The first tick of damage comes one full DotDamageInterval after the hit.
    EXPECT_EQ(p.RemainDotTime, 0.75f);
    const auto se = Requests<ReqOnStatusEffectBuffer>(MonoRequestType::OnStatusEffect);
    ASSERT_EQ(se.size(), 1u);
    EXPECT_EQ(se[0].SeType, StatusEffectType::Frozen);
    // For Frozen the reported value is the slow rate of 0.4 and not the damage of 3.
    EXPECT_EQ(se[0].SeValue, 0.4f);
    EXPECT_FALSE(Em().Exists(b));
    // The record outlives its hit box for a moment: it is dropped at the start of the next step or
    // during it, even if that step has no contacts.
    EXPECT_EQ(Records().size(), 1u);
    Step({});
    EXPECT_TRUE(Records().empty());  // pruned once its hit box is gone
}

// Three separate reasons: the player's own hit box despite its hostile layers, one that does not
// aim at the player's layer, and one whose collision delay still runs.
TEST_F(CombatWorld, HitBoxesThatCannotHurtThePlayer) {
    HitboxCompData own = EnemyBullet(Entity::Null, 10.0f);
    own.EntOwner = player_;
    HitboxCompData friendly = Bullet(10.0f);  // no Player layer
    HitboxCompData delayed = EnemyBullet(Entity::Null, 10.0f);
    delayed.CollisionDelay = 0.2f;
    Step({{player_, MakeHitbox(own)}, {player_, MakeHitbox(friendly)}, {player_, MakeHitbox(delayed)}});
    EXPECT_EQ(Player().Hp, 100.0f);
    // None of them leaves a record, unlike the touch of an invincible player in the next test,
    // which uses the bullet up.
    EXPECT_TRUE(Records().empty());
}

TEST_F(CombatWorld, AnInvincibleTouchSpendsTheBulletOnThePlayerWithoutEffect) {
    ChangePlayer([](PlayerCompData& p) { p.RemainInvTime = 0.5f; });
    HitboxCompData shot = EnemyBullet(MakeEnemy(50.0f), 20.0f);
    shot.DestroyOnHit = true;
    shot.SeConfig.SeType = StatusEffectType::Burning;
    const Entity b = MakeHitbox(shot);
    Contact(player_, b);
    EXPECT_EQ(Player().Hp, 100.0f);
    EXPECT_EQ(Player().StatusEffect, StatusEffectType::None);
    // DestroyOnHit does not apply to a touch that had no effect, so the bullet flies on.
    EXPECT_TRUE(Em().Exists(b));
    EXPECT_TRUE(PlayerDamage().empty());
    ASSERT_EQ(Records().size(), 1u);
    ChangePlayer([](PlayerCompData& p) { p.RemainInvTime = 0.0f; });
    // The invincibility is over, yet the record of the first touch remains, and the bullet cannot
    // hurt the player it has already passed through.
    Contact(player_, b);
    EXPECT_EQ(Player().Hp, 100.0f);
}

TEST_F(CombatWorld, ArmyReducesEnemyProjectilesOnly) {
    ChangePlayer([](PlayerCompData& p) {
        // Enough HP for both hits in one step; 170 damage would kill a player with 100.
        p.Hp = 1000.0f;
        p.MaxHp = 1000.0f;
        p.EquipItemSkillVal_Army = 0.3f;
    });
    const Entity shooter = MakeEnemy(50.0f);
    HitboxCompData bomb = EnemyBullet(shooter, 100.0f);
    // What marks an explosion here is that it has no flight effect but a bomb effect. Army takes
    // 30 % off the bullet, 100 to 70, and leaves the blast at 100.
    bomb.BulletParticle = ResEntityType::None;
    bomb.BombParticle = ResEntityType::EnemyBombExplosion;
    Step({{player_, MakeHitbox(EnemyBullet(shooter, 100.0f))}, {player_, MakeHitbox(bomb)}});
    const auto hits = PlayerDamage();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_FLOAT_EQ(hits[0].Damage, 70.0f);
    EXPECT_FLOAT_EQ(hits[1].Damage, 100.0f);
}

TEST_F(CombatWorld, NoContactHealsThePlayer) {
    // A burning enemy whose attack-down is above 100 %, an armour above 100 %, a bonus below -100 %.
    ChangePlayer([](PlayerCompData& p) {
        p.Hp = 50.0f;
        p.EquipItemSkillVal_Army = 1.5f;
        // Lets the three contacts of the step land one after another instead of the first
        // shielding the player from the rest.
        p.InvTime = 0.0f;
    });
    const Entity burnt = MakeEnemy(50.0f);
    ChangeEnemy(burnt, [](EnemyUnitCompData& e) {
        e.StatusEffect1 = StatusEffectType::Burning;
        // The factor would be 1 - 1.5 = -0.5, turning 10 damage into 5 HP gained; the result has
        // to stop at 0.
        e.FlameDownAtkDamage = 1.5f;
    });
    HitboxCompData weak = EnemyBullet(Entity::Null, 10.0f);
    // Without a flight effect Army does not apply to this hit box, so the bonus is tested alone: 1
    // - 3 = -2 would otherwise mean 20 HP gained.
    weak.BulletParticle = ResEntityType::None;
    weak.AtkBonus = -3.0f;
    Step({{player_, burnt}, {player_, MakeHitbox(EnemyBullet(burnt, 10.0f))}, {player_, MakeHitbox(weak)}});
    EXPECT_EQ(Player().Hp, 50.0f);
    const auto hits = PlayerDamage();
    ASSERT_EQ(hits.size(), 3u);
    for (const auto& h : hits) EXPECT_EQ(h.Damage, 0.0f);
    // Still a hit: the Leather buff starts.
    EXPECT_EQ(Player().RemainLeatherBuffTime, GameTuningConstants::LeatherBuffDuration);
}

TEST_F(CombatWorld, TheDecoyDrawsNormalEnemiesOnceToWhereItWasPlaced) {
    HitboxCompData robot = Bullet(0.0f);
    robot.BulletParticle = ResEntityType::AS_AggroRobot;
    // Start and current place differ in x, so the target checked below shows which is used: x and
    // z come from the start at 4, -2, while y stays the enemy's own 0.25.
    robot.PosStart = {4.0f, 0.7f, -2.0f};
    robot.PosCurr = {6.0f, 0.7f, -2.0f};
    const Entity decoy = MakeHitbox(robot);
    const Entity normal = MakeEnemy(100.0f, EnemyGrade::Normal, {1.0f, 0.25f, 1.0f});
    const Entity none = MakeEnemy(100.0f, EnemyGrade::None);
    const Entity elite = MakeEnemy(100.0f, EnemyGrade::Elite);
    const Entity overloaded = MakeEnemy(100.0f);
    ChangeEnemy(overloaded, [](EnemyUnitCompData& e) { e.StatusEffect1 = StatusEffectType::Overload; });
    Step({{normal, decoy}, {decoy, none}, {elite, decoy}, {overloaded, decoy}});
    EXPECT_TRUE(Enemy(normal).IsAggro);
    EXPECT_EQ(Enemy(normal).AggroTargetPos, engine::float3(4.0f, 0.25f, -2.0f));
    EXPECT_EQ(Enemy(normal).Hp, 100.0f);
    EXPECT_TRUE(Enemy(none).IsAggro);
    EXPECT_FALSE(Enemy(elite).IsAggro);
    EXPECT_TRUE(Enemy(overloaded).IsAggro);  // the decoy still touches it
    // The three enemies that were drawn each leave a record. The elite leaves none, so a decoy
    // does not use up its touch on it.
    EXPECT_EQ(Records().size(), 3u);
    EXPECT_TRUE(EnemyDamage().empty());

    HitboxCompData moved = Hitbox(decoy);
    moved.PosStart = {9.0f, 0.0f, 9.0f};
    Em().SetComponent(decoy, moved);
    // Clears the way for a second touch. Without it the record of the first would end the contact
    // early, and the check below would prove nothing about the enemy keeping its target.
    RequestReset(decoy);
    Contact(normal, decoy);
    EXPECT_EQ(Enemy(normal).AggroTargetPos, engine::float3(4.0f, 0.25f, -2.0f));  // keeps its first decoy
}

TEST_F(CombatWorld, CollectorsStartTheMagnetOnGemsAndThePetsOnItemsButNotOnPotions) {
    const Entity pet = MakePetCollector();
    const Entity small = MakeGem(DropExpSize::Small);
    const Entity large = MakeGem(DropExpSize::Large);
    const Entity petLarge = MakeGem(DropExpSize::Large);
    const Entity gold = MakeItem(GoodsType::Gold, 5);
    // The third argument lies below the throw duration, so the item is still in the air and cannot
    // be attracted yet.
    const Entity thrown = MakeItem(GoodsType::Chip, 5, 0.1f);
    const Entity potion = MakeItem(GoodsType::PosionS, 1);
    // The player's collector takes the small gem but not the large one; the pet's takes a large
    // gem and landed items. Pairs come in both orders on purpose.
    Step({{collector_, small}, {large, collector_}, {petLarge, pet}, {gold, pet}, {pet, thrown}, {pet, potion}});
    const auto gem = [&](Entity e) { return Em().GetComponent<ItemExpCompData>(e).MagnetSource; };
    const auto item = [&](Entity e) { return Em().GetComponent<DropItemCompData>(e).MagnetSource; };
    EXPECT_EQ(gem(small), MagnetSourceType::Player);
    EXPECT_EQ(gem(large), MagnetSourceType::None);
    EXPECT_EQ(gem(petLarge), MagnetSourceType::PetMag);
    EXPECT_EQ(item(gold), MagnetSourceType::PetMag);
    EXPECT_EQ(item(thrown), MagnetSourceType::None);
    EXPECT_EQ(item(potion), MagnetSourceType::None);
    // A gem keeps its first source.
    Contact(pet, small);
    EXPECT_EQ(gem(small), MagnetSourceType::Player);
}

TEST_F(CombatWorld, HitBoxesThatHurtEnemiesOpenAvailableBoxesOnce) {
    HitboxCompData shot = Bullet(5.0f);
    // Opening a box spends the shot like a hit on an enemy, though no damage is reported for it.
    shot.DestroyOnHit = true;
    const Entity s = MakeHitbox(shot);
    const Entity box = MakeBox();
    const Entity waiting = MakeBox(0.5f);
    const Entity enemyShot = MakeHitbox(EnemyBullet(MakeEnemy(10.0f), 5.0f));
    // The waiting box is touched by a shot that could open it and by one that could not; its delay
    // of 0.5 stops the first.
    Step({{box, s}, {s, waiting}, {enemyShot, waiting}});
    EXPECT_TRUE(Em().GetComponent<DropBoxCompData>(box).IsOpened);
    EXPECT_FALSE(Em().GetComponent<DropBoxCompData>(waiting).IsOpened);
    EXPECT_FALSE(Em().Exists(s));
    EXPECT_TRUE(EnemyDamage().empty());

    DropBoxCompData ready = Em().GetComponent<DropBoxCompData>(waiting);
    // With the delay gone, the layer is the one reason left for the box to stay shut.
    ready.DelayTime = 0.0f;
    Em().SetComponent(waiting, ready);
    Contact(enemyShot, waiting);
    EXPECT_FALSE(Em().GetComponent<DropBoxCompData>(waiting).IsOpened);  // no Enemy layer
}

TEST_F(CombatWorld, GoldPickedUpRoundsHalfToEven) {
    struct Case {
        float GoldVar;
        int Count;
        int Gain;
    };
    // Halves go to the even neighbour: 7.5 gives 8, 4.5 gives 4, 2.5 gives 2 and 3.5 gives 4. A
    // tenth of a coin rounds to 0.
    const Case cases[] = {{1.5f, 5, 8}, {1.5f, 3, 4}, {0.5f, 5, 2}, {0.5f, 7, 4}, {1.0f, 9, 9}, {0.01f, 10, 0}};
    int total = 0;
    for (const Case& c : cases) {
        ChangePlayer([&](PlayerCompData& p) { p.GoldVar = c.GoldVar; });
        // Leaves just this round's report to be read as the first entry. The player's gold is not
        // reset, so the totals run 8, 12, 14, 18, 27, 27.
        ClearRequests<ReqOnGainDropItemBuffer>(MonoRequestType::OnGainDropItem);
        const Entity coin = MakeItem(GoodsType::Gold, c.Count);
        Contact(player_, coin);
        total += c.Gain;
        const auto gains = Requests<ReqOnGainDropItemBuffer>(MonoRequestType::OnGainDropItem);
        ASSERT_EQ(gains.size(), 1u);
        EXPECT_EQ(gains[0].GainCnt, c.Gain) << c.GoldVar << " x " << c.Count;
        EXPECT_EQ(gains[0].TotalCnt, total);
        EXPECT_EQ(Player().GainGold, total);
        EXPECT_FALSE(Em().Exists(coin));  // also one that rounds to nothing
    }
    const auto gone = Requests<ReqParticleDestroyAllBuffer>(MonoRequestType::ParticleDestroy_All);
    // These requests were not cleared in the loop: one for each coin, including the one worth
    // nothing, whose effect must go too.
    EXPECT_EQ(gone.size(), std::size(cases));
}

TEST_F(CombatWorld, PickingUpGemsChipsAndPotions) {
    ChangePlayer([](PlayerCompData& p) {
        p.GainGem = 3;
        p.GainChip = 1;
        p.GainGold = 4;
    });
    const Entity gem = MakeItem(GoodsType::Gem, 2);
    const Entity chip = MakeItem(GoodsType::Chip, 5);
    const Entity potion = MakeItem(GoodsType::PosionL, 1);
    // Reports come in the order of the pairs, which the indices below rely on.
    Step({{player_, gem}, {chip, player_}, {player_, potion}});
    const auto gains = Requests<ReqOnGainDropItemBuffer>(MonoRequestType::OnGainDropItem);
    ASSERT_EQ(gains.size(), 3u);
    EXPECT_EQ(gains[0].GoodsType, GoodsType::Gem);
    EXPECT_EQ(gains[0].GainCnt, 2);
    EXPECT_EQ(gains[0].TotalCnt, 5);
    EXPECT_EQ(gains[1].GoodsType, GoodsType::Chip);
    EXPECT_EQ(gains[1].TotalCnt, 6);
    EXPECT_EQ(gains[2].GoodsType, GoodsType::PosionL);
    EXPECT_EQ(gains[2].GainCnt, 1);
    // Potions have no stage total: the pickup is reported with its count and a total of 0, and
    // none of the three counters changes for it.
    EXPECT_EQ(gains[2].TotalCnt, 0);
    EXPECT_EQ(Player().GainGold, 4);
    EXPECT_EQ(Player().GainGem, 5);
    EXPECT_EQ(Player().GainChip, 6);
}

TEST_F(CombatWorld, AnItemIsTakenOnceAndNotWhileThrownOrByTheDead) {
    const Entity item = MakeItem(GoodsType::Gem, 2);
    // The same pair twice in one step. The item still exists until the step's commands are played
    // back, so the first pickup has to mark it as taken.
    Step({{player_, item}, {item, player_}});
    EXPECT_EQ(Player().GainGem, 2);
    EXPECT_EQ(Requests<ReqOnGainDropItemBuffer>(MonoRequestType::OnGainDropItem).size(), 1u);

    // Just 0.01 s short of the end of the throw, which places the limit at the full duration.
    const Entity thrown = MakeItem(GoodsType::Gem, 2, GameTuningConstants::DropThrowDuration - 0.01f);
    Contact(player_, thrown);
    EXPECT_TRUE(Em().Exists(thrown));
    ChangePlayer([](PlayerCompData& p) { p.Hp = 0.0f; });
    // This item has landed and would be taken by a living player.
    Contact(player_, MakeItem(GoodsType::Gem, 2));
    EXPECT_EQ(Player().GainGem, 2);
}

TEST_F(CombatWorld, StageTotalsDoNotWrapAround) {
    ChangePlayer([](PlayerCompData& p) { p.GainGem = 2147483000; });
    // 2147483000 + 1000 is 353 above the largest int. Signed overflow is undefined in C++, so the
    // total has to be limited before it is stored and not corrected afterwards.
    Contact(player_, MakeItem(GoodsType::Gem, 1000));
    EXPECT_EQ(Player().GainGem, 2147483647);
}

}  // namespace
}  // namespace combat_test
