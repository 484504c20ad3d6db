// A stage of a minute with every active skill at its last level and the three weapon-skill tiers of
// a weapon whose tier 3 has a system of its own, run through the game's frame on one and on eight
// workers: the skills' parallel jobs, their draws from the shared generator and their entities leave
// the same world.
#include <gtest/gtest.h>

#include <cstdint>

#include "GameFlowFixture.h"
#include "skills/FireworksRocketBulletTag.h"
#include "skills/IceDroneTag.h"
#include "skills/MagneticShieldTag.h"
#include "world/EnergyWaveTag.h"
#include "world/HitboxCompData.h"
#include "world/PlasmaBallTag.h"
#include "world/RandomGenerator.h"
#include "world/RedDragonTag.h"

namespace flow_test {
namespace {

constexpr float Step = 1.0f / 16.0f;
constexpr int LastLevel = 5;

// The last level of each active skill and the first of each weapon-skill tier, as the game's sheets
// give them.
void PutSkillRows(Ostra79::TableSet& set) {
    struct Active {
        int Kind;
        float CoolTime, Duration;
        const char* Values;
    };
    for (const Active& a : {Active{1, 10.0f, 8.0f, "0.3/1"}, Active{2, 8.0f, 7.0f, "0.6/3.8"},
                            Active{3, 7.0f, 0.0f, "16/3.5/1.7"}, Active{4, 6.0f, 6.0f, "6/1.1/2.2"},
                            Active{5, 7.0f, 7.0f, "5/2/4.5/4"}, Active{6, 8.0f, 0.0f, "5/4"},
                            Active{7, 11.0f, 6.0f, "8/4/4"}, Active{8, 9.0f, 0.0f, "7/2/3"}}) {
        for (int level = 1; level <= LastLevel; ++level) {
            Ostra79::TableActiveSkill row;
            row.ACTIVE_SKILL_INDEX = 100000 + a.Kind * 1000 + level;
            row.CONN_TYPE = level == 1 ? 0 : level == LastLevel ? 2 : 1;
            row.SKILL_LEVEL = level;
            row.COOLTIME = a.CoolTime;
            row.DURATION = a.Duration;
            row.SKILL_VALUE = a.Values;
            Put(set, row);
        }
    }
    struct Tier {
        int Weapon, Tier;
        const char* Values;
    };
    for (const Tier& t : {Tier{5, 1, "0.2/0.6/12/0.5"}, Tier{5, 2, "1/1/30"}, Tier{5, 3, "1.5/1.5/2"},
                          Tier{8, 1, "1.05/0.97"}, Tier{8, 2, "2/0.5"}, Tier{8, 3, "1/3/0.5"},
                          Tier{10, 1, "1/0.97"}, Tier{10, 2, "2/8/0.3/18/0.8"}, Tier{10, 3, "20/5/2/2.5"}}) {
        Ostra79::TableWeaponSkill row;
        row.WEAPON_SKILL_INDEX = 100000 + t.Weapon * 1000 + t.Tier * 100 + 1;
        row.WEAPON_TYPE = t.Weapon;
        row.DISP_GRADE = t.Tier;
        row.SKILL_GRADE = t.Tier;
        row.SKILL_LEVEL = 1;
        row.SKILL_VALUE = t.Values;
        Put(set, row);
    }
    struct Weapon {
        int Type;
        float Atk, Range, Dist, Delay;
        int Capacity;
        float Reload, Speed, Scale, Radius, FireRange;
    };
    // The skills kill the stage's weak enemies before they come within a spear's usual reach of 5, so
    // this spear reaches farther: it must find targets for its balls to fly.
    for (const Weapon& w : {Weapon{5, 28.0f, 9.0f, 9.5f, 0.6f, -1, 0.0f, 18.0f, 1.0f, 0.6f, -1.0f},
                            Weapon{8, 45.0f, 12.0f, 18.0f, 0.9f, 6, 2.0f, 35.0f, 1.2f, 0.35f, 1.8f},
                            Weapon{10, 36.0f, 9.0f, 12.0f, 0.4f, 20, 1.8f, 20.0f, 1.2f, 0.45f, -1.0f}}) {
        Ostra79::TableWeapon row;
        row.WEAPON_INDEX = 100000 + w.Type * 1000 + 1;
        row.WEAPON_TYPE = w.Type;
        row.IS_TARGETING = 1;
        row.LEVEL = 1;
        row.ATK = w.Atk;
        row.ATK_RANGE = w.Range;
        row.ATK_DIST = w.Dist;
        row.ATK_DELAY = w.Delay;
        row.BULLET_CAPACITY = w.Capacity;
        row.RELOAD_TIME = w.Reload;
        row.BULLET_SPEED = w.Speed;
        row.BULLET_SCALE = w.Scale;
        row.HITBOX_RADIUS = w.Radius;
        row.FIRE_RANGE = w.FireRange;
        Put(set, row);
    }
}

struct Outcome {
    std::uint64_t Hash = 0;
    std::uint32_t RandomState = 0;
    // Frames in which each kind of skill entity was out.
    int Rockets = 0, Drones = 0, Shields = 0, Tier3 = 0, Hitboxes = 0;
};

class SkillStageDeterminismTest : public GameFlowTest, public ::testing::WithParamInterface<WeaponType> {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        Ostra79::TableSet set = MakeFlowTables();
        PutSkillRows(set);
        WriteTables(set);
    }

    template <class T>
    static int Count() {
        return Em().Query<T>().CalculateEntityCount();
    }

    Outcome RunStage(int workers) {
        Outcome out;
        StartGame();
        DefaultWorld::Get()->SetWorkerCount(workers);
        Data()->SetWeaponLevel(GetParam(), 1);
        Data()->SetEquippedWeapon(GetParam());
        Main()->CurrStage = 1;  // its first period lasts two minutes
        Ui()->OnClickGameStart();
        EXPECT_TRUE(RunUntil([] { return DotsSystemManager::IsSystemEnabled(Dots()->EnemySpawnSystem); }, 5.0f));
        PlayerDataManageSystemBase* bridge = Dots()->PlayerDataSystem;
        for (int kind = 1; kind <= 8; ++kind) bridge->AcquireActiveSkill(100000 + kind * 1000 + LastLevel);
        for (int tier = 1; tier <= 3; ++tier) bridge->LevelUpWeaponSkill(tier);
        const int frames = static_cast<int>(60.0f / Step);
        for (int i = 0; i < frames; ++i) {
            Frame(Step);
            out.Rockets += Count<FireworksRocketBulletTag>() > 0;
            out.Drones += Count<IceDroneTag>() > 0;
            out.Shields += Count<MagneticShieldTag>() > 0;
            out.Tier3 += Count<RedDragonTag>() + Count<EnergyWaveTag>() + Count<PlasmaBallTag>() > 0;
            out.Hitboxes += Count<HitboxCompData>() > 0;
        }
        EXPECT_FALSE(Main()->HasStageEnded());
        out.Hash = Em().ComputeHash();
        out.RandomState = Em().GetSingleton<RandomGenerator>().Random.state;
        return out;
    }
};

TEST_P(SkillStageDeterminismTest, TheSameWorldOnOneAndOnEightWorkers) {
    const Outcome one = RunStage(1);
    EXPECT_GT(one.Rockets, 0);
    EXPECT_GT(one.Drones, 0);
    EXPECT_GT(one.Shields, 0);
    EXPECT_GT(one.Hitboxes, 0);
    EXPECT_GT(one.Tier3, 0);
    TearDown();
    SetUp();
    const Outcome eight = RunStage(8);
    EXPECT_EQ(eight.Hash, one.Hash);
    EXPECT_EQ(eight.RandomState, one.RandomState);
    EXPECT_EQ(eight.Rockets, one.Rockets);
    EXPECT_EQ(eight.Drones, one.Drones);
    EXPECT_EQ(eight.Shields, one.Shields);
    EXPECT_EQ(eight.Tier3, one.Tier3);
}

INSTANTIATE_TEST_SUITE_P(Tier3Weapons, SkillStageDeterminismTest,
                         ::testing::Values(WeaponType::Spear, WeaponType::RailGun, WeaponType::DragonGun));

}  // namespace
}  // namespace flow_test
