// Hits on enemies: validity, the damage roll with criticals and the elite bonuses, lethality with
// the frozen shatter and the lucky rifle, bomb fuses, explosions instead of damage, the gatling's
// shards, the dragon gun's pellets, and the status slots.
#include <cmath>
#include <limits>

#include "CombatWorldFixture.h"
#include "framework/GameTuningConstants.h"
#include "world/EnergyWaveTag.h"
#include "world/skills/WeaponSkill_DragonGun.h"
#include "world/skills/WeaponSkill_Gatling.h"
#include "world/skills/WeaponSkill_LuckyRifle.h"
#include "world/skills/WeaponSkill_RailGun.h"

namespace combat_test {
namespace {

using engine::Entity;

template <class T>
void AddSkill(CombatWorld& w, T skill) {
    // The skill is a copy, so the caller's own object keeps its old IsActive. A test that later
    // writes that object back to the entity must set the flag itself.
    skill.IsActive = true;
    w.Em().AddComponent(w.Em().CreateEntity(), skill);
}

TEST_F(CombatWorld, HitsThatDoNotCount) {
    struct Case {
        const char* Name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*Change)(EnemyUnitCompData&, HitboxCompData&);
    };
    // Each case spoils one condition of a hit that would otherwise take 10 of 100 HP, so a failure
    // points at that condition.
    const Case cases[] = {
        {"dead enemy", [](EnemyUnitCompData& e, HitboxCompData&) { e.Hp = 0.0f; }},
        {"dying enemy", [](EnemyUnitCompData& e, HitboxCompData&) { e.State = EnemyState::Die; }},
        {"overloaded enemy", [](EnemyUnitCompData& e, HitboxCompData&) { e.StatusEffect1 = StatusEffectType::Overload; }},
        {"delay running", [](EnemyUnitCompData&, HitboxCompData& h) { h.CollisionDelay = 0.01f; }},
        {"no enemy layer", [](EnemyUnitCompData&, HitboxCompData& h) { h.CollisionMask = CollisionLayerBit(CollisionLayer::Player); }},
        // An enemy's bullet never hurts its shooter, also after a reflection turned it on enemies.
        {"own bullet", [](EnemyUnitCompData& e, HitboxCompData& h) { h.EntOwner = e.EnemyEntity; }},
    };
    for (const Case& c : cases) {
        const Entity enemy = MakeEnemy(100.0f);
        HitboxCompData h = Bullet(10.0f);
        // A hit that counted would use up the hitbox, so its survival below shows that the contact
        // was ignored.
        h.DestroyOnHit = true;
        EnemyUnitCompData e = Enemy(enemy);
        // Works on the local copies before either is stored, which lets the last case name this
        // very enemy as the owner of the bullet.
        c.Change(e, h);
        Em().SetComponent(enemy, e);
        const Entity hb = MakeHitbox(h);
        Contact(enemy, hb);
        // Compared with the changed copy and not with 100, since the dead enemy starts at 0.
        EXPECT_EQ(Enemy(enemy).Hp, e.Hp) << c.Name;
        EXPECT_TRUE(Em().Exists(hb)) << c.Name;
        EXPECT_TRUE(Records().empty()) << c.Name;
    }
    EXPECT_TRUE(EnemyDamage().empty());
}

TEST_F(CombatWorld, TheCriticalTestIsDrawAtOrBelowTheRate) {
    // NextDraws shows the coming numbers without using them up, so r is also the number the first
    // hit will draw.
    const float r = NextDraws(1)[0];
    struct Case {
        float Rate;
        bool Critical;
    };
    // The last two rates sit on the border: a rate equal to the draw is critical, the next smaller
    // float is not. A test with "below" instead of "at or below" would fail the third case.
    const Case cases[] = {{0.0f, r == 0.0f}, {1.0f, true}, {r, true}, {std::nextafter(r, -1.0f), false}};
    for (const Case& c : cases) {
        // The same draw for every case: the generator starts each case in the same state.
        damage_->Rand = engine::MathRandom(HitboxDamageSystem::InitialRandomState);
        ClearRequests<ReqOnDamageEnemyBuffer>(MonoRequestType::OnDamageEnemy);
        const Entity enemy = MakeEnemy(1000.0f);
        HitboxCompData h = Bullet(10.0f);
        h.AtkBonus = 0.5f;
        h.Critical = 1.0f;
        h.CriticalRate = c.Rate;
        Contact(enemy, MakeHitbox(h));
        const auto hits = EnemyDamage();
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].IsCritical, c.Critical) << c.Rate;
        // The bonuses are added before multiplying: 10 × (1 + 0.5) = 15, and with the critical 10
        // × (1 + 0.5 + 1.0) = 25. Multiplying them one after the other would give 30.
        EXPECT_FLOAT_EQ(hits[0].Damage, c.Critical ? 25.0f : 15.0f) << c.Rate;
    }
}

TEST_F(CombatWorld, SniperRaisesDamageOnElitesAndBossesAndFrozenElitesTakeMore) {
    ChangePlayer([](PlayerCompData& p) { p.EquipItemSkillVal_Sniper = 0.5f; });
    const Entity normal = MakeEnemy(1000.0f, EnemyGrade::Normal);
    const Entity elite = MakeEnemy(1000.0f, EnemyGrade::Elite);
    const Entity boss = MakeEnemy(1000.0f, EnemyGrade::Boss);
    const Entity frozen = MakeEnemy(1000.0f, EnemyGrade::Elite);
    ChangeEnemy(frozen, [](EnemyUnitCompData& e) {
        e.StatusEffect1 = StatusEffectType::Frozen;
        e.RemainSeTime1 = 3.0f;
    });
    // One hitbox touches all four enemies in the same step, so the differences in HP come only
    // from grade and status.
    const Entity h = MakeHitbox(Bullet(10.0f));
    Step({{normal, h}, {elite, h}, {boss, h}, {frozen, h}});
    EXPECT_EQ(Enemy(normal).Hp, 990.0f);
    // 10 × 1.5 = 15 for elites and bosses alike, while the normal enemy loses the plain 10.
    EXPECT_EQ(Enemy(elite).Hp, 985.0f);
    EXPECT_EQ(Enemy(boss).Hp, 985.0f);
    // 10 × 1.5 (frozen) × 1.5 (sniper); the hit breaks the freeze.
    EXPECT_EQ(Enemy(frozen).Hp, 977.5f);
    EXPECT_EQ(Enemy(frozen).StatusEffect1, StatusEffectType::None);
    // Ending the freeze must also remove its effect, which is found by the enemy's entity index
    // and the effect's type.
    const auto destroyed = Requests<ReqParticleDestroyBuffer>(MonoRequestType::ParticleDestroy);
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].MngKey, frozen.Index);
    EXPECT_EQ(destroyed[0].ParticleType, ResEntityType::SE_Frozen);
}

TEST_F(CombatWorld, TheDamageNumberAndHitEffectOfAHit) {
    const Entity enemy = MakeEnemy(40.0f, EnemyGrade::Elite, {1.0f, 0.0f, 2.0f});
    Contact(enemy, MakeHitbox(Bullet(10.0f)));
    const auto hits = EnemyDamage();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Damage, 10.0f);
    // The number appears 1.8 above the enemy's position and the hit effect below 1.0 above it.
    EXPECT_EQ(hits[0].PosDamage, engine::float3(1.0f, 1.8f, 2.0f));
    EXPECT_FALSE(hits[0].WithDeath);
    EXPECT_EQ(hits[0].EnemyEntityIdx, enemy.Index);
    EXPECT_EQ(hits[0].Tier, EnemyGrade::Elite);
    // 40 of 40 HP; taken after the hit it would be 0.75.
    EXPECT_EQ(hits[0].HpRatio, 1.0f);  // before the hit
    EXPECT_TRUE(hits[0].IsShowDamage);
    const auto fx = SpawnsOf(ResEntityType::EnemyHit);
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].Pos, engine::float3(1.0f, 1.0f, 2.0f));
    // The hit effect carries -1 as its key, where status effects carry the index of their enemy.
    EXPECT_EQ(fx[0].MngKey, -1);
    EXPECT_TRUE(fx[0].UsePrefabRot);

    // Exactly the 30 HP that are left, so this also fixes the border: a hit that brings HP to 0 is
    // lethal.
    Contact(enemy, MakeHitbox(Bullet(30.0f)));
    EXPECT_TRUE(EnemyDamage().back().WithDeath);
    EXPECT_EQ(Enemy(enemy).Hp, 0.0f);
    EXPECT_TRUE(Em().Exists(enemy));  // its death is the enemy system's
}

TEST_F(CombatWorld, FrozenNormalsShatterOnAnyDamagingHitButNotOnAShardOfNoDamage) {
    const Entity frozen = MakeEnemy(1000.0f);
    ChangeEnemy(frozen, [](EnemyUnitCompData& e) {
        e.StatusEffect1 = StatusEffectType::Frozen;
        e.RemainSeTime1 = 1.0f;
    });
    HitboxCompData shard = Bullet(0.0f);
    // Nine seconds against the one that is left: if the shard were accepted, the remaining time
    // would visibly grow.
    shard.SeConfig = StatusEffectConfig{StatusEffectType::Frozen, 9.0f, 0.0f, 0.0f};
    Contact(frozen, MakeHitbox(shard));
    EXPECT_EQ(Enemy(frozen).Hp, 1000.0f);
    EXPECT_EQ(Enemy(frozen).RemainSeTime1, 1.0f);  // a frozen normal takes no new status
    EXPECT_TRUE(EnemyDamage().empty());

    Contact(frozen, MakeHitbox(Bullet(1.0f)));
    // One point of damage empties 1000 HP, because the shatter kills whatever the size of the hit.
    EXPECT_EQ(Enemy(frozen).Hp, 0.0f);
    ASSERT_EQ(EnemyDamage().size(), 1u);
    EXPECT_TRUE(EnemyDamage()[0].WithDeath);
    EXPECT_EQ(SpawnsOf(ResEntityType::EnemyHit_Frozen).size(), 1u);
    // Covers both contacts: the shatter effect replaces the ordinary one, and the shard of no
    // damage drew neither.
    EXPECT_TRUE(SpawnsOf(ResEntityType::EnemyHit).empty());
}

TEST_F(CombatWorld, LuckyRifleInstantKillRollsOnlyWhenTheHitIsNotLethal) {
    ChangeWeapon([](WeaponCompData& w) { w.WeaponType = WeaponType::LuckyRifle; });
    WeaponSkill_LuckyRifle_2 skill;
    // With a chance of 1 the roll succeeds whenever it is made, so an enemy left at 999 HP was not
    // open to the kill at all.
    skill.InstantKillChance = 1.0f;
    skill.SkillLevel = 4;
    AddSkill(*this, skill);
    const Entity normal = MakeEnemy(1000.0f, EnemyGrade::Normal);
    const Entity elite = MakeEnemy(1000.0f, EnemyGrade::Elite);
    const Entity boss = MakeEnemy(1000.0f, EnemyGrade::Boss);
    const Entity h = MakeHitbox(Bullet(1.0f));
    Step({{normal, h}, {elite, h}, {boss, h}});
    EXPECT_EQ(Enemy(normal).Hp, 0.0f);
    EXPECT_EQ(Enemy(elite).Hp, 999.0f);  // needs the skill at its top level
    EXPECT_EQ(Enemy(boss).Hp, 999.0f);   // bosses never roll

    // Back to full HP, so the second hit on the elite differs from the first only in the skill's
    // level.
    ChangeEnemy(elite, [](EnemyUnitCompData& e) { e.Hp = 1000.0f; });
    const Entity top = Em().Query<WeaponSkill_LuckyRifle_2>().ToEntityArray()[0];
    skill.SkillLevel = GameTuningConstants::MaxSkillLevel;
    // The component is replaced as a whole, and AddSkill activated only its own copy; without this
    // line the skill would be switched off.
    skill.IsActive = true;
    Em().SetComponent(top, skill);
    Contact(elite, MakeHitbox(Bullet(1.0f)));
    EXPECT_EQ(Enemy(elite).Hp, 0.0f);
}

TEST_F(CombatWorld, ALethalHitDrawsOnceAndANonLethalLuckyRifleHitTwice) {
    ChangeWeapon([](WeaponCompData& w) { w.WeaponType = WeaponType::LuckyRifle; });
    WeaponSkill_LuckyRifle_2 skill;
    skill.InstantKillChance = -1.0f;  // the roll never kills, but it is drawn
    AddSkill(*this, skill);
    // A generator state where the second and third draws of the step fall on different sides of
    // the second one, so the critical of the next hit shows which draw it got.
    std::uint32_t seed = 1;
    // Looks for a state whose third draw is larger than its second. The search goes by the
    // generator's own output, so no state has to be written down here.
    for (;; ++seed) {
        damage_->Rand = engine::MathRandom(seed);
        const auto d = NextDraws(3);
        if (d[2] > d[1]) break;
    }
    for (const bool firstLethal : {true, false}) {
        // Both runs start from the same state, so the numbers are equal and only their use
        // differs.
        damage_->Rand = engine::MathRandom(seed);
        const float second = NextDraws(2)[1];
        ClearRequests<ReqOnDamageEnemyBuffer>(MonoRequestType::OnDamageEnemy);
        // With 1 HP the first bullet is lethal and makes no lucky roll; with 1000 HP it makes one.
        const Entity first = MakeEnemy(firstLethal ? 1.0f : 1000.0f);
        const Entity next = MakeEnemy(1000.0f);
        HitboxCompData probe = Bullet(1.0f);
        // The rate equals the second draw. After a lethal first hit the probe draws that same
        // number and is critical; after a non-lethal one the lucky roll has taken it, and the
        // probe gets the larger third draw and is not.
        probe.CriticalRate = second;
        // The contacts are handled in the order given here, which decides who gets which draw.
        Step({{first, MakeHitbox(Bullet(1.0f))}, {next, MakeHitbox(probe)}});
        ASSERT_EQ(EnemyDamage().size(), 2u);
        EXPECT_EQ(EnemyDamage()[1].IsCritical, firstLethal) << firstLethal;
    }
}

TEST_F(CombatWorld, EveryValidHitLightsABombEnemysFuseOnce) {
    const Entity bomb = MakeEnemy(100.0f);
    ChangeEnemy(bomb, [](EnemyUnitCompData& e) {
        e.AttackType = EnemyAttackType::Bomb;
        e.BombCntdown = 1.5f;
        e.BombRange = 2.0f;
    });
    const Entity patternBomb = MakeEnemy(100.0f, EnemyGrade::Boss);
    ChangeEnemy(patternBomb, [](EnemyUnitCompData& e) {
        e.AttackType = EnemyAttackType::Pattern;
        // A patterned enemy counts as a bomb through its current pattern, although its own attack
        // type is another one.
        e.CurrAtkPattern = EnemyAttackType::Bomb;
        e.BombCntdown = 2.5f;
    });
    // The first bullet does no damage on purpose: the fuse depends on a valid hit, not on lost HP.
    Step({{bomb, MakeHitbox(Bullet(0.0f))}, {patternBomb, MakeHitbox(Bullet(10.0f))}});
    EXPECT_EQ(Enemy(bomb).State, EnemyState::BombReady);
    // The timer starts at the enemy's own BombCntdown, here 1.5.
    EXPECT_EQ(Enemy(bomb).StateTimer, 1.5f);
    EXPECT_EQ(Enemy(patternBomb).State, EnemyState::BombReady);
    EXPECT_EQ(Enemy(patternBomb).Hp, 90.0f);
    const auto alerts = SpawnsOf(ResEntityType::EnemyBombAlert);
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].EntOwner, bomb);
    EXPECT_EQ(alerts[0].PosOnOwner, engine::float3(0.0f, 0.2f, 0.0f));
    // Twice the BombRange of 2.0, so the warning is as wide as the blast's diameter.
    EXPECT_EQ(alerts[0].Scale, engine::float3(4.0f));
    EXPECT_EQ(alerts[0].MngKey, bomb.Index);
    EXPECT_EQ(SpawnsOf(ResEntityType::EnemyHit).size(), 2u);  // also for the hit of damage 0

    // A value between 0 and the full 1.5 s, so a fuse lit a second time would show as a jump back
    // to 1.5.
    ChangeEnemy(bomb, [](EnemyUnitCompData& e) { e.StateTimer = 0.4f; });
    Contact(bomb, MakeHitbox(Bullet(5.0f)));
    EXPECT_EQ(Enemy(bomb).StateTimer, 0.4f);  // already lit
    // A running total: still the two alerts from the first step.
    EXPECT_EQ(SpawnsOf(ResEntityType::EnemyBombAlert).size(), 2u);
}

TEST_F(CombatWorld, ABombEnemyIsReportedDeadOnlyWhenTheHitEmptiesItsHp) {
    ChangeWeapon([](WeaponCompData& w) { w.WeaponType = WeaponType::LuckyRifle; });
    WeaponSkill_LuckyRifle_2 skill;
    // The roll would succeed, and a normal enemy without a bomb would die from it, as in the
    // instant kill test above.
    skill.InstantKillChance = 1.0f;
    AddSkill(*this, skill);
    const Entity bomb = MakeEnemy(100.0f);
    ChangeEnemy(bomb, [](EnemyUnitCompData& e) { e.AttackType = EnemyAttackType::Bomb; });
    Contact(bomb, MakeHitbox(Bullet(10.0f)));
    ASSERT_EQ(EnemyDamage().size(), 1u);
    EXPECT_FALSE(EnemyDamage()[0].WithDeath);  // the lucky roll does not empty a bomb's HP
    EXPECT_EQ(Enemy(bomb).Hp, 90.0f);

    Contact(bomb, MakeHitbox(Bullet(200.0f)));
    EXPECT_TRUE(EnemyDamage().back().WithDeath);
    // 200 damage on 90 HP ends at 0 and not at -110.
    EXPECT_EQ(Enemy(bomb).Hp, 0.0f);
}

TEST_F(CombatWorld, AHitWithAnExplosionMakesTheExplosionInsteadOfDamage) {
    const Entity enemy = MakeEnemy(100.0f);
    HitboxCompData rocket = Bullet(30.0f, player_);
    // Raised above the ground on purpose: the explosion's hitbox goes down to y = 0 while its
    // effect stays at 1.5.
    rocket.PosCurr = {2.0f, 1.5f, 3.0f};
    rocket.FireRange = 2.5f;
    rocket.BombParticle = ResEntityType::Explosion_Pistol;
    rocket.BombScale = 1.25f;
    rocket.AtkBonus = 0.2f;
    rocket.CriticalRate = 0.3f;
    rocket.Critical = 0.4f;
    const Entity r = MakeHitbox(rocket);
    Contact(enemy, r);
    // The direct hit costs nothing. The 30 damage and the bonuses move on to the explosion's
    // hitbox, and no damage number is sent for the rocket itself.
    EXPECT_EQ(Enemy(enemy).Hp, 100.0f);
    EXPECT_TRUE(EnemyDamage().empty());
    // Leaves out the rocket, so what remains was created by the hit.
    const auto made = HitboxesExcept({r});
    ASSERT_EQ(made.size(), 1u);
    const HitboxCompData& x = made[0];
    EXPECT_EQ(x.EntOwner, player_);
    EXPECT_EQ(x.HitboxRadius, 2.5f);
    EXPECT_EQ(x.PosCurr, engine::float3(2.0f, 0.0f, 3.0f));
    EXPECT_EQ(x.PosStart, x.PosCurr);
    EXPECT_TRUE(x.IsArrived);
    EXPECT_FLOAT_EQ(x.Time2Destroy, GameTuningConstants::ExplosionHitboxLifetime);
    EXPECT_EQ(x.BaseAtkDam, 30.0f);
    EXPECT_EQ(x.AtkBonus, 0.2f);
    EXPECT_EQ(x.CriticalRate, 0.3f);
    EXPECT_EQ(x.Critical, 0.4f);
    EXPECT_EQ(x.BulletParticle, ResEntityType::None);
    EXPECT_EQ(x.SeConfig.SeType, StatusEffectType::None);
    // The transform's scale is the diameter, 2 × 2.5 = 5.
    EXPECT_EQ(Em().GetComponent<engine::LocalTransform>(x.EntSelf).Scale, 5.0f);
    const auto fx = SpawnsOf(ResEntityType::Explosion_Pistol);
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].Pos, rocket.PosCurr);  // an enemy bomb's would be on the ground
    // BombScale enlarges only the drawn effect; the radius of the hitbox comes from FireRange.
    EXPECT_EQ(fx[0].Scale, engine::float3(1.25f));
}

TEST_F(CombatWorld, RailGunExplosionsSendAnEnergyWaveWhileTheTier3SkillIsHeld) {
    // Differs from the shot's damage of 30, so the test can tell which of the two the wave is
    // based on.
    ChangeWeapon([](WeaponCompData& w) { w.Atk = 40.0f; });
    WeaponSkill_RailGun_3 wave;
    wave.WaveLifeTime = 3.0f;
    wave.WaveRadius = 4.0f;
    wave.WaveDamageRate = 0.25f;
    AddSkill(*this, wave);
    const Entity enemy = MakeEnemy(100.0f);
    HitboxCompData shot = Bullet(30.0f, player_);
    shot.PosCurr = {0.0f, 1.0f, 0.0f};
    shot.FireRange = 2.0f;
    shot.BombParticle = ResEntityType::Explosion_RailGun;
    const Entity s = MakeHitbox(shot);
    Contact(enemy, s);
    const auto waves = Em().Query<EnergyWaveTag>().ToEntityArray();
    ASSERT_EQ(waves.size(), 1u);
    const HitboxCompData w = Hitbox(waves[0]);
    // The shot belongs to the player, but the wave is given no owner.
    EXPECT_TRUE(w.EntOwner.IsNull());
    EXPECT_EQ(w.HitboxRadius, 4.0f);
    // The wave keeps the height of the shot, unlike an explosion's hitbox, which is put on the
    // ground.
    EXPECT_EQ(w.PosCurr, engine::float3(0.0f, 1.0f, 0.0f));
    // The contact itself does no damage; the wave's damage is carried by the tag.
    EXPECT_EQ(w.BaseAtkDam, 0.0f);
    EXPECT_EQ(w.Time2Destroy, 3.0f);
    EXPECT_EQ(w.CollisionMask, CollisionLayerBit(CollisionLayer::Enemy));
    const EnergyWaveTag tag = Em().GetComponent<EnergyWaveTag>(waves[0]);
    EXPECT_FALSE(tag.IsEffectCreated);
    // The weapon's attack times the wave's rate, 40 × 0.25 = 10. The shot's 30 would have given
    // 7.5.
    EXPECT_EQ(tag.DotDamage, 10.0f);
    EXPECT_EQ(tag.Radius, 4.0f);
    EXPECT_EQ(tag.DotInterval, 0.5f);  // the touched enemy's
    EXPECT_EQ(tag.DotTimer, 0.5f);
    EXPECT_EQ(HitboxesExcept({s}).size(), 2u);  // and the explosion itself
}

TEST_F(CombatWorld, AFrozenEnemyHitByTheGatlingShattersIntoIceShards) {
    ChangeWeapon([](WeaponCompData& w) {
        w.WeaponType = WeaponType::Gatling;
        w.AtkDist = 8.0f;
    });
    // The two skills work together: this one gives the shards' speed and radius, the next one
    // their number and freeze time.
    WeaponSkill_Gatling_2 speed;
    speed.IceBulletSpeed = 12.0f;
    speed.IceBulletRadius = 0.3f;
    AddSkill(*this, speed);
    WeaponSkill_Gatling_3 shards;
    shards.ShardCount = 4;
    shards.FreezeTime = 2.0f;
    AddSkill(*this, shards);
    const Entity frozen = MakeEnemy(1000.0f, EnemyGrade::Normal, {5.0f, 0.0f, 0.0f});
    ChangeEnemy(frozen, [](EnemyUnitCompData& e) { e.StatusEffect1 = StatusEffectType::Frozen; });
    HitboxCompData shot = Bullet(10.0f);
    shot.PosCurr = {3.0f, 1.2f, 0.0f};
    const Entity s = MakeHitbox(shot);
    // One number for the damage roll and one for each of the four shards, read before the contact
    // uses them up.
    const auto draws = NextDraws(5);
    Contact(frozen, s);

    const auto sounds = Requests<ReqPlayStopSoundBuffer>(MonoRequestType::PlayStopSound);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].Type, SoundType::WS_Gatling_IceBullet);
    EXPECT_TRUE(sounds[0].PlayOrStop);
    const auto made = HitboxesExcept({s});
    ASSERT_EQ(made.size(), 4u);
    for (size_t i = 0; i < made.size(); ++i) {
        const HitboxCompData& b = made[i];
        EXPECT_EQ(b.BulletParticle, ResEntityType::WS_Gatling_2_IceBullet);
        // The place of the enemy combined with the height of the shot, so the shards leave from x
        // = 5 and y = 1.2.
        EXPECT_EQ(b.PosStart, engine::float3(5.0f, 1.2f, 0.0f));
        EXPECT_EQ(b.InheritedCollEntity, frozen);
        EXPECT_TRUE(b.DestroyOnHit);
        EXPECT_EQ(b.BaseAtkDam, 0.0f);
        EXPECT_FLOAT_EQ(b.HitboxRadius, 0.3f);
        // The drawn size is the diameter, 2 × 0.3.
        EXPECT_FLOAT_EQ(b.BulletScale, 0.6f);
        EXPECT_EQ(b.MoveSpeed, 12.0f);
        EXPECT_EQ(b.AtkDist, 8.0f);
        EXPECT_EQ(b.SeConfig.SeType, StatusEffectType::Frozen);
        EXPECT_EQ(b.SeConfig.SeTime, 2.0f);
        EXPECT_EQ(b.MngKey, -1);
        // Away from the shot (+x), turned by r × 260 − 130 degrees; the first draw was the damage roll.
        const float yaw = draws[i + 1] * 260.0f - 130.0f;
        // A draw of 0.5 gives a yaw of 0 and thus straight on along +x; 0 gives 130 degrees to one
        // side, and draws near 1 almost as much to the other. Adding PI / 2 turns the yaw, counted
        // from +x, into the angle from +z that sin and cos expect here.
        const engine::float3 f = engine::Math::Forward(b.BulletRot);
        EXPECT_NEAR(f.x, std::sin(yaw * engine::Math::Deg2Rad + engine::Math::PI / 2.0f), 1e-4f);
        EXPECT_NEAR(f.z, std::cos(yaw * engine::Math::Deg2Rad + engine::Math::PI / 2.0f), 1e-4f);
    }
}

TEST_F(CombatWorld, DragonGunTier2BulletsBurstIntoPelletsAllRound) {
    ChangeWeapon([](WeaponCompData& w) {
        w.WeaponType = WeaponType::DragonGun;
        w.AtkDist = 6.0f;
        w.AddAtkDist = 1.0f;  // pellets fly the weapon's distance without its rate
    });
    WeaponSkill_DragonGun_2 skill;
    skill.SplitCount = 4;
    skill.SplitBulletRadius = 0.2f;
    skill.SplitBulletSpeed = 9.0f;
    skill.SplitBulletScale = 0.5f;
    AddSkill(*this, skill);
    const Entity enemy = MakeEnemy(1000.0f, EnemyGrade::Normal, {0.0f, 0.0f, 2.0f});
    HitboxCompData shot = Bullet(10.0f);
    // This mark on the bullet, together with the active skill, is what the burst is tested with.
    shot.ReflectType = WeaponSkillTier::DragonGun_Tier_2;
    shot.PosCurr = {0.0f, 1.0f, 0.0f};
    shot.AtkBonus = 0.1f;
    const Entity s = MakeHitbox(shot);
    Contact(enemy, s);
    ASSERT_EQ(SpawnsOf(ResEntityType::WS_DragonGun_2_Bomb).size(), 1u);
    const auto made = HitboxesExcept({s});
    ASSERT_EQ(made.size(), 4u);
    // Four pellets stand 360 / 4 = 90 degrees apart. The first goes along +z, which is here also
    // the way from the shot to the enemy.
    const engine::float3 expected[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    for (size_t i = 0; i < made.size(); ++i) {
        const engine::float3 f = engine::Math::Forward(made[i].BulletRot);
        EXPECT_NEAR(f.x, expected[i].x, 1e-5f);
        EXPECT_NEAR(f.z, expected[i].z, 1e-5f);
        EXPECT_EQ(made[i].BulletParticle, ResEntityType::WS_DragonGun_2_Pelllet);
        EXPECT_EQ(made[i].InheritedCollEntity, enemy);
        EXPECT_EQ(made[i].AtkDist, 6.0f);
        // Each pellet has the bullet's full damage and bonus; they are not divided by the number
        // of pellets.
        EXPECT_EQ(made[i].BaseAtkDam, 10.0f);
        EXPECT_FLOAT_EQ(made[i].AtkBonus, 0.1f);
    }
}

// --- status slots

struct StatusCase {
    // Also becomes part of the test's name, so two rows must still differ once their spaces and
    // signs have turned into underscores.
    const char* Name;
    EnemyGrade Grade;
    // The slots and remaining seconds before the hit; the Expect fields below hold the same values
    // after it.
    StatusEffectType Slot1, Slot2;
    float Time1, Time2;
    StatusEffectConfig Given;
    // Whether the tier 2 rail gun skill is active, which overload depends on.
    bool RailGun2;
    StatusEffectType ExpectSlot1, ExpectSlot2;
    float ExpectTime1, ExpectTime2;
    ResEntityType ExpectSpawned;    // None: no status effect requested
    ResEntityType ExpectDestroyed;  // None: none destroyed
};

// Comparisons with NaN are false, so a rule of "replace when longer" keeps the old time. A stored
// NaN would fail the check too, as it does not even equal itself.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
using S = StatusEffectType;
using R = ResEntityType;

// The same status keeps the longer time: 2 and 3 give 3, 5 and 3 stay 5. Burning and electric can
// stand side by side, while frost and overload take slot 1 and remove what was there. Overload is
// expected to last 2 seconds although 9 are given, so its time does not come from the hit.
const StatusCase StatusCases[] = {
    {"burning on a clean enemy", EnemyGrade::Normal, S::None, S::None, 0, 0, {S::Burning, 3, 0, 0}, false, S::Burning, S::None, 3, 0, R::SE_Burning, R::None},
    {"burning again extends", EnemyGrade::Normal, S::Burning, S::None, 2, 0, {S::Burning, 3, 0, 0}, false, S::Burning, S::None, 3, 0, R::None, R::None},
    {"shorter burning keeps the time", EnemyGrade::Normal, S::Electric, S::Burning, 1, 5, {S::Burning, 3, 0, 0}, false, S::Electric, S::Burning, 1, 5, R::None, R::None},
    {"electric joins in slot 2", EnemyGrade::Normal, S::Burning, S::None, 2, 0, {S::Electric, 4, 0, 0}, false, S::Burning, S::Electric, 2, 4, R::SE_Electric, R::None},
    {"a NaN time never replaces", EnemyGrade::Normal, S::Burning, S::None, 2, 0, {S::Burning, NaN, 0, 0}, false, S::Burning, S::None, 2, 0, R::None, R::None},
    {"frost replaces heat", EnemyGrade::Normal, S::Burning, S::None, 2, 0, {S::Frozen, 1, 0, 0}, false, S::Frozen, S::None, 1, 0, R::SE_Frozen, R::SE_Burning},
    {"a frozen normal takes nothing", EnemyGrade::Normal, S::Frozen, S::None, 1, 0, {S::Burning, 3, 0, 0}, false, S::Frozen, S::None, 1, 0, R::None, R::None},
    {"heat breaks an elite's freeze", EnemyGrade::Elite, S::Frozen, S::None, 1, 0, {S::Burning, 3, 0, 0}, false, S::Burning, S::None, 3, 0, R::SE_Burning, R::SE_Frozen},
    {"frost on a frozen elite extends", EnemyGrade::Elite, S::Frozen, S::None, 1, 0, {S::Frozen, 2, 0, 0}, false, S::Frozen, S::None, 2, 0, R::None, R::None},
    {"overload with the tier-2 rail gun", EnemyGrade::Normal, S::Electric, S::None, 1, 0, {S::Overload, 9, 0, 0}, true, S::Overload, S::None, 2, 0, R::SE_Overload, R::SE_Electric},
    {"no overload without the skill", EnemyGrade::Normal, S::None, S::None, 0, 0, {S::Overload, 9, 0, 0}, false, S::None, S::None, 0, 0, R::None, R::None},
    {"elites never overload", EnemyGrade::Elite, S::None, S::None, 0, 0, {S::Overload, 9, 0, 0}, true, S::None, S::None, 0, 0, R::None, R::None},
};

// Each row runs as a test of its own with a new world, so no status or request is carried from one
// row to the next.
class StatusSlotTest : public CombatWorld, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusSlotTest, StatusEffectsFillTheTwoSlots) {
    const StatusCase& c = GetParam();
    if (c.RailGun2) {
        WeaponSkill_RailGun_2 skill;
        skill.OverloadBlastRadius = 1.5f;
        AddSkill(*this, skill);
    }
    const Entity enemy = MakeEnemy(1000.0f, c.Grade);
    ChangeEnemy(enemy, [&](EnemyUnitCompData& e) {
        e.StatusEffect1 = c.Slot1;
        e.StatusEffect2 = c.Slot2;
        e.RemainSeTime1 = c.Time1;
        e.RemainSeTime2 = c.Time2;
        // Neither 0.5 nor 0, so both a restarted and a stopped timer can be told from one left
        // alone.
        e.DotDamageTimer = 0.1f;
    });
    // No damage, so HP, criticals and the shatter of frozen normals stay out of the way and only
    // the status acts.
    HitboxCompData h = Bullet(0.0f);
    h.SeConfig = c.Given;
    Contact(enemy, MakeHitbox(h));
    const EnemyUnitCompData e = Enemy(enemy);
    EXPECT_EQ(e.StatusEffect1, c.ExpectSlot1);
    EXPECT_EQ(e.StatusEffect2, c.ExpectSlot2);
    EXPECT_EQ(e.RemainSeTime1, c.ExpectTime1);
    EXPECT_EQ(e.RemainSeTime2, c.ExpectTime2);
    // Takes in effects of all types, so the counts below also show that a hit of no damage draws
    // no hit effect on these enemies.
    const auto spawned = Spawns();
    if (c.ExpectSpawned == R::None) {
        EXPECT_TRUE(spawned.empty());
    } else {
        ASSERT_EQ(spawned.size(), 1u);
        EXPECT_EQ(spawned[0].ParticleType, c.ExpectSpawned);
        EXPECT_EQ(spawned[0].EntOwner, enemy);
        EXPECT_EQ(spawned[0].MngKey, enemy.Index);
        // A new heat or shock restarts the damage-over-time timer; frost and overload stop it.
        const bool dot = c.ExpectSpawned == R::SE_Burning || c.ExpectSpawned == R::SE_Electric;
        EXPECT_EQ(e.DotDamageTimer, dot ? 0.5f : 0.0f);
    }
    const auto destroyed = Requests<ReqParticleDestroyBuffer>(MonoRequestType::ParticleDestroy);
    if (c.ExpectDestroyed == R::None) {
        EXPECT_TRUE(destroyed.empty());
    } else {
        // A replaced status must take its effect along, or the old one would go on showing beside
        // the new.
        ASSERT_EQ(destroyed.size(), 1u);
        EXPECT_EQ(destroyed[0].ParticleType, c.ExpectDestroyed);
        EXPECT_EQ(destroyed[0].MngKey, enemy.Index);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusSlotTest, ::testing::ValuesIn(StatusCases), [](const auto& info) {
    std::string name = info.param.Name;
    for (char& ch : name) {
        // The test framework accepts only letters, digits and underscores in these names: "heat
        // breaks an elite's freeze" becomes "heat_breaks_an_elite_s_freeze". The cast is needed
        // because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

TEST_F(CombatWorld, FrostPlacesItsEffectAtChestHeightAndStopsANormalsRush) {
    const Entity rusher = MakeEnemy(1000.0f, EnemyGrade::Normal, {0.0f, 0.5f, 0.0f});
    ChangeEnemy(rusher, [](EnemyUnitCompData& e) {
        e.State = EnemyState::Rush;
        // A timer that is still running, so the reset to 0 below is a real change.
        e.StateTimer = 0.7f;
    });
    const Entity eliteRusher = MakeEnemy(1000.0f, EnemyGrade::Elite);
    // An elite in the middle of a rush is frozen as well, as the two effects below show, but its
    // state is left alone.
    ChangeEnemy(eliteRusher, [](EnemyUnitCompData& e) { e.State = EnemyState::RushDelay; });
    HitboxCompData frost = Bullet(0.0f);
    frost.SeConfig = StatusEffectConfig{StatusEffectType::Frozen, 2.0f, 0.0f, 0.0f};
    const Entity f = MakeHitbox(frost);
    // The rusher comes first, so the first of the frost effects is its own.
    Step({{rusher, f}, {eliteRusher, f}});
    EXPECT_EQ(Enemy(rusher).State, EnemyState::Chase);
    EXPECT_EQ(Enemy(rusher).StateTimer, 0.0f);
    EXPECT_EQ(Enemy(eliteRusher).State, EnemyState::RushDelay);
    const auto fx = SpawnsOf(ResEntityType::SE_Frozen);
    ASSERT_EQ(fx.size(), 2u);
    // The enemy stands at y = 0.5, and both the position on the owner and the one in the world are
    // expected at 1.3.
    EXPECT_EQ(fx[0].PosOnOwner, engine::float3(0.0f, 1.3f, 0.0f));
    EXPECT_EQ(fx[0].Pos, engine::float3(0.0f, 1.3f, 0.0f));
    const auto destroyed = Requests<ReqParticleDestroyBuffer>(MonoRequestType::ParticleDestroy);
    // Only one path marker is taken away, the normal enemy's; the elite goes on with its rush and
    // keeps its own.
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].ParticleType, ResEntityType::RushPath);
}

}  // namespace
}  // namespace combat_test
