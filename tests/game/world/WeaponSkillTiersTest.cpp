// Every weapon-skill tier is built from its row with the entries it reads and their defaults; the
// rifle's first tier shortens the attack delay only while it is held.
#include <gtest/gtest.h>

#include <string>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityManager.h"
#include "tables/TableWeaponSkill.h"
#include "world/skills/WeaponSkillInit.h"
#include "world/skills/WeaponSkillModifiers.h"
#include "world/skills/WeaponSkill_Gatling.h"
#include "world/skills/WeaponSkill_Katana.h"
#include "world/skills/WeaponSkill_LaserBow.h"
#include "world/skills/WeaponSkill_LuckyRifle.h"
#include "world/skills/WeaponSkill_Rifle.h"

namespace {

// Builds weapon-skill tiers from slash-separated row values and checks which field each entry
// lands in, what an empty row yields, and when a tier affects the attack modifiers. Each test
// records tiers through Apply, calls Play to bring them into the manager, and only then reads
// components or computes modifiers. Every Apply makes a new entity, so building the same tier
// twice leaves two components side by side.
class WeaponSkillTiersTest : public ::testing::Test {
protected:
    // The level goes both into the row and to WeaponSkillInit as the held level, where 0 means
    // built but not active. The null last argument stands for no player data.
    void Apply(WeaponType type, int tier, int level, const std::string& value) {
        Ostra79::TableWeaponSkill row;
        row.WEAPON_SKILL_INDEX = 100000 + static_cast<int>(type) * 1000 + tier * 100 + 1;
        row.WEAPON_TYPE = static_cast<int>(type);
        row.SKILL_GRADE = tier;
        row.SKILL_LEVEL = level;
        row.DISP_GRADE = 2;
        row.SKILL_VALUE = value;
        WeaponSkillInit::Apply(ecb_, type, tier, level, row, ecb_.CreateEntity(), true, nullptr);
    }
    // Hands back a copy. If the component is missing the test fails but goes on with a
    // value-initialised C, so look at the first failure before the ones after it.
    template <class C>
    C Single() {
        C c{};
        EXPECT_TRUE(manager_.TryGetSingleton<C>(c));
        return c;
    }
    void Play() { ecb_.Playback(manager_); }

    engine::EntityManager manager_;
    engine::EntityCommandBuffer ecb_;
};

TEST_F(WeaponSkillTiersTest, RowEntriesFillEachTier) {
    Apply(WeaponType::Rifle, 1, 1, "2/0.8");
    Apply(WeaponType::Rifle, 2, 1, "3/0.4");
    Apply(WeaponType::Rifle, 3, 1, "0.5/0.3");
    Apply(WeaponType::Katana, 3, 1, "2/0.6");
    Apply(WeaponType::LaserBow, 1, 1, "3/0.1/5");
    Apply(WeaponType::LaserBow, 3, 1, "1.5/4/2");
    Apply(WeaponType::LuckyRifle, 3, 1, "0.2/3.5");
    Apply(WeaponType::Gatling, 1, 1, "5/6/0.3/0.05");
    // The first two entries become ShardCount and FreezeTime; the third, 9, has no check in this
    // test.
    Apply(WeaponType::Gatling, 3, 1, "4/1.5/9");
    Play();

    const auto r1 = Single<WeaponSkill_Rifle_1>();
    EXPECT_EQ(r1.SideShotCount, 2);
    EXPECT_FLOAT_EQ(r1.AtkDelayRate, 0.8f);
    EXPECT_TRUE(r1.IsActive);
    EXPECT_EQ(r1.Tier, 1);
    // DISP_GRADE is carried over by its number, so the check casts the 2 that Apply wrote into the
    // row.
    EXPECT_EQ(r1.DispGrade, static_cast<GradeType>(2));
    const auto r2 = Single<WeaponSkill_Rifle_2>();
    EXPECT_EQ(r2.MaxReflectCount, 3);
    EXPECT_FLOAT_EQ(r2.ReflectValue, 0.4f);
    const auto r3 = Single<WeaponSkill_Rifle_3>();
    EXPECT_FLOAT_EQ(r3.ExplosionInterval, 0.5f);
    // The explosion timer starts with a full interval to wait, not at zero.
    EXPECT_FLOAT_EQ(r3.ExplosionTimer, 0.5f);
    EXPECT_FLOAT_EQ(r3.DamageRate, 0.3f);
    const auto k3 = Single<WeaponSkill_Katana_3>();
    EXPECT_EQ(k3.MaxReflectCount, 2);
    EXPECT_FLOAT_EQ(k3.ReflectValue, 0.6f);
    const auto l1 = Single<WeaponSkill_LaserBow_1>();
    EXPECT_EQ(l1.ArrowCount, 3);
    EXPECT_FLOAT_EQ(l1.ArrowSpacing, 0.1f);
    EXPECT_FLOAT_EQ(l1.ArrowAngle, 5.0f);
    const auto l3 = Single<WeaponSkill_LaserBow_3>();
    EXPECT_FLOAT_EQ(l3.ElectricRadius, 1.5f);
    EXPECT_EQ(l3.ElectricTargetCount, 4);
    EXPECT_FLOAT_EQ(l3.ElectricTime, 2.0f);
    const auto lr3 = Single<WeaponSkill_LuckyRifle_3>();
    EXPECT_FLOAT_EQ(lr3.DamageRate, 0.2f);
    EXPECT_FLOAT_EQ(lr3.ExplosionRadius, 3.5f);
    const auto g1 = Single<WeaponSkill_Gatling_1>();
    EXPECT_EQ(g1.BurstCount, 5);
    // A burst starts full, with ShotsLeft equal to BurstCount.
    EXPECT_EQ(g1.ShotsLeft, 5);
    EXPECT_FLOAT_EQ(g1.SpreadAngle, 6.0f);
    EXPECT_FLOAT_EQ(g1.SpawnOffset, 0.3f);
    EXPECT_FLOAT_EQ(g1.ShotInterval, 0.05f);
    // Unlike the rifle's explosion timer, this one starts at 0 and not at its interval of 0.05.
    EXPECT_EQ(g1.ShotTimer, 0.0f);
    const auto g3 = Single<WeaponSkill_Gatling_3>();
    EXPECT_EQ(g3.ShardCount, 4);
    EXPECT_FLOAT_EQ(g3.FreezeTime, 1.5f);
}

TEST_F(WeaponSkillTiersTest, EmptyRowsTakeEveryDefault) {
    Apply(WeaponType::Rifle, 1, 0, "");
    Apply(WeaponType::Rifle, 2, 0, "");
    Apply(WeaponType::Rifle, 3, 0, "");
    Apply(WeaponType::Katana, 3, 0, "");
    Apply(WeaponType::LaserBow, 1, 0, "");
    Apply(WeaponType::LaserBow, 3, 0, "");
    Apply(WeaponType::LuckyRifle, 3, 0, "");
    Apply(WeaponType::Gatling, 1, 0, "");
    Apply(WeaponType::Gatling, 3, 0, "");
    Play();

    EXPECT_FALSE(Single<WeaponSkill_Rifle_1>().IsActive);  // level 0: built, not held
    EXPECT_EQ(Single<WeaponSkill_Rifle_1>().SideShotCount, 0);
    // A delay rate of 1 is neutral: modifiers are offsets from 1, so this default would change
    // nothing even if the tier were held.
    EXPECT_FLOAT_EQ(Single<WeaponSkill_Rifle_1>().AtkDelayRate, 1.0f);
    EXPECT_FLOAT_EQ(Single<WeaponSkill_Rifle_2>().ReflectValue, 0.0f);
    EXPECT_FLOAT_EQ(Single<WeaponSkill_Rifle_3>().ExplosionInterval, 0.1f);
    // The timer follows the interval after its default is applied, so an empty row gives 0.1 here
    // and not 0.
    EXPECT_FLOAT_EQ(Single<WeaponSkill_Rifle_3>().ExplosionTimer, 0.1f);
    // Defaults belong to the tier and not to the field name: ReflectValue is 1 for the katana but
    // 0 for the rifle above.
    EXPECT_FLOAT_EQ(Single<WeaponSkill_Katana_3>().ReflectValue, 1.0f);
    EXPECT_EQ(Single<WeaponSkill_LaserBow_1>().ArrowCount, 1);
    EXPECT_FLOAT_EQ(Single<WeaponSkill_LaserBow_1>().ArrowSpacing, 0.05f);
    EXPECT_FLOAT_EQ(Single<WeaponSkill_LaserBow_1>().ArrowAngle, 2.5f);
    EXPECT_FLOAT_EQ(Single<WeaponSkill_LaserBow_3>().ElectricRadius, 0.1f);
    EXPECT_EQ(Single<WeaponSkill_LaserBow_3>().ElectricTargetCount, 0);
    EXPECT_FLOAT_EQ(Single<WeaponSkill_LuckyRifle_3>().DamageRate, 0.1f);
    EXPECT_FLOAT_EQ(Single<WeaponSkill_LuckyRifle_3>().ExplosionRadius, 0.0f);
    EXPECT_FLOAT_EQ(Single<WeaponSkill_Gatling_1>().SpreadAngle, 4.0f);
    EXPECT_FLOAT_EQ(Single<WeaponSkill_Gatling_1>().ShotInterval, 0.02f);
    EXPECT_FLOAT_EQ(Single<WeaponSkill_Gatling_3>().FreezeTime, 0.1f);
}

TEST_F(WeaponSkillTiersTest, RifleFirstTierShortensTheDelayOnlyWhileHeld) {
    // The rate of 0.75 is stored, but at level 0 it must not reach the modifiers.
    Apply(WeaponType::Rifle, 1, 0, "1/0.75");
    Play();
    EXPECT_EQ(WeaponSkillModifiers::Compute(manager_, WeaponType::Rifle).AddAtkDelay, 0.0f);
    Apply(WeaponType::Rifle, 1, 2, "1/0.75");
    // Only the newly recorded tier may be played now; replaying the first one as well would make
    // the entity count 3.
    Play();
    ASSERT_EQ(manager_.EntityCount(), 2);  // a second entity: the first keeps its unheld tier
    const WeaponSkillModifiers m = WeaponSkillModifiers::Compute(manager_, WeaponType::Rifle);
    // The held tier gives 0.75 - 1 = -0.25. The unheld copy beside it must neither add a second
    // -0.25 nor hide the active one.
    EXPECT_NEAR(m.AddAtkDelay, -0.25f, 1e-6f);
    // The tier's other entry, one side shot, has no part in these modifiers, so the remaining
    // fields stay exactly zero.
    EXPECT_EQ(m.AddAtk, 0.0f);
    EXPECT_EQ(m.AddAtkDist, 0.0f);
    EXPECT_EQ(m.AddAtkRange, 0.0f);
    EXPECT_EQ(m.AddFireRange, 0.0f);
}

}  // namespace
