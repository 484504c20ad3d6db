// A stage with a pet selected, on the game's scene and its real systems: the pet entity and its
// scene object appear at the pet's start point, follow the player, strike enemies that come near
// until they die, and go at the end of the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ecs/LocalTransform.h"
#include "GameFlowFixture.h"
#include "units/PetUnit.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/PetCompData.h"
#include "world/PetLinkTag.h"
#include "world/PlayerCompData.h"

namespace flow_test {
namespace {

// The flow's tables with the electric pet (Spark, Magnetic, FireWing, Revival), an Electric status
// whose damage over time kills an enemy at its first tick, and a player whose own weapon, aiming
// only within 0.1 and firing once in 1000 s, leaves the killing to the pet.
Ostra79::TableSet MakePetTables() {
    Ostra79::TableSet set = MakeFlowTables();
    auto& players = set.Get<Ostra79::TablePlayer>();
    std::vector<Ostra79::TablePlayer> playerRows = players.Rows();
    players.Clear();
    for (Ostra79::TablePlayer row : playerRows) {
        row.ATK = 20.0f;
        Put(set, row);
    }
    auto& weapons = set.Get<Ostra79::TableWeapon>();
    std::vector<Ostra79::TableWeapon> weaponRows = weapons.Rows();
    weapons.Clear();
    for (Ostra79::TableWeapon row : weaponRows) {
        row.IS_TARGETING = 1;
        row.ATK_RANGE = 0.01f;
        row.ATK_DELAY = 1000.0f;
        Put(set, row);
    }
    auto& configs = set.Get<Ostra79::TableConfig>();
    Ostra79::TableConfig config = *configs.Find(1);
    configs.Clear();
    config.ELEC_DOT_DAMAGE_RATE = 1.0f;
    Put(set, config);
    Ostra79::TablePet pet;
    pet.PET_INDEX = 2;
    pet.NEAR_DIST = 2.5f;
    pet.ATK_SKILL_IDX = 101002;
    pet.MAG_SKILL_IDX = 102001;
    pet.ULT_SKILL_IDX = 103001;
    pet.REVIVE_SKILL_IDX = 104001;
    Put(set, pet);
    auto skill = [&](int index, float cool, float duration, float range, float dist, float delay, float speed,
                     float radius, const char* values) {
        Ostra79::TablePetSkill row;
        row.PET_SKILL_INDEX = index;
        row.COOLTIME = cool;
        row.ATK_DURATION = duration;
        row.ATK_RANGE = range;
        row.ATK_DIST = dist;
        row.ATK_DELAY = delay;
        row.BULLET_SPEED = speed;
        row.BULLET_SCALE = 1.0f;
        row.HITBOX_RADIUS = radius;
        row.SKILL_VALUE = values;
        Put(set, row);
    };
    skill(101002, 2.5f, 3.0f, 9.0f, 0.0f, 0.8f, 0.0f, 0.5f, "2");
    skill(102001, 0.0f, 0.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, "");
    skill(103001, 60.0f, 0.0f, 6.0f, 16.0f, 0.0f, 12.0f, 1.6f, "3");
    skill(104001, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, "0.5/3");
    return set;
}

class PetStageTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        WriteTables(MakePetTables());
        StartGame();
        Data()->SelectPet = 2;
    }

    static bool HasPet() { return Em().HasSingleton<PetCompData>(); }
    static PetCompData Pet() { return Em().GetSingleton<PetCompData>(); }
    static PlayerCompData Player() { return Em().GetSingleton<PlayerCompData>(); }
    static engine::float3 PetPos() { return Em().GetComponent<engine::LocalTransform>(Pet().EntPet).Position; }
    static float GroundDist(const engine::float3& a, const engine::float3& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }
};

TEST_F(PetStageTest, PetAppearsFollowsThePlayerKillsAndGoesAtTheEnd) {
    Main()->CurrStage = 1;
    Ui()->OnClickGameStart();
    ASSERT_TRUE(RunUntil([] { return HasPet() && Pet().IsEnabled; }, 5.0f));
    // The first frame of the pet: at its start point beside the player's, shown.
    EXPECT_NEAR(GroundDist(Player().Position, engine::float3(0.0f)), 0.0f, 1e-4f);
    const engine::float3 start = PetPos();
    EXPECT_NEAR(start.x, -0.27f, 1e-5f);
    EXPECT_NEAR(start.y, 2.6f, 1e-5f);
    EXPECT_NEAR(start.z, 1.83f, 1e-5f);
    Frames(2);
    PetUnit* unit = Dots()->CurrPetUnit;
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->PetIdx, 2);
    EXPECT_TRUE(unit->gameObject()->activeInHierarchy());

    const engine::Entity pet = Pet().EntPet;
    // Enemies come; the pet's sparks give them the Electric status, whose damage over time kills
    // them (the player's own weapon cannot).
    bool sparked = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const EnemyUnitCompData& e : Em().Query<EnemyUnitCompData>().ToComponentDataArray<EnemyUnitCompData>()) {
                if (e.HasStatusEffect(StatusEffectType::Electric)) sparked = true;
            }
            return Player().KillCnt > 0;
        },
        30.0f));
    EXPECT_TRUE(sparked);
    bool lineDrawn = false;
    for (const PetUnit::PetElecLine& line : unit->ElecLineList) lineDrawn = lineDrawn || !line.EntTarget.IsNull();
    EXPECT_TRUE(lineDrawn);

    // The player walks away; the pet comes after it, and its scene object with it.
    PlayerUnit* player = Main()->CurrPlayer;
    ASSERT_NE(player, nullptr);
    const engine::float3 away = player->transform()->position() + engine::float3(30.0f, 0.0f, 0.0f);
    player->transform()->SetPosition(away);
    Frames(2);
    EXPECT_GT(GroundDist(PetPos(), away), 20.0f);
    EXPECT_TRUE(RunUntil([&] { return GroundDist(PetPos(), away) < 12.0f; }, 15.0f));
    Frames(2);
    EXPECT_LT(GroundDist(unit->transform()->position(), PetPos()), 1.0f);

    // The end of the stage: the scene pet is hidden and the pet entity goes.
    Main()->CleanUpStage();
    EXPECT_TRUE(RunUntil([&] { return !Em().Exists(pet); }, 1.0f));
    Frames(2);
    EXPECT_FALSE(Em().HasSingleton<PetLinkTag>());
    EXPECT_FALSE(unit->gameObject()->activeSelf());
}

}  // namespace
}  // namespace flow_test
