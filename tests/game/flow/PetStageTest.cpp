// A stage with a pet selected, on the game's scene and its real systems: the pet entity and its
// scene object appear at the pet's start point, follow the player, strike enemies that come near
// until they die, and go at the end of the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ecs/LocalTransform.h"
#include "GameFlowFixture.h"
#include "units/PetUnit.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/PetCompData.h"
#include "world/PetLinkTag.h"
#include "world/PlayerCompData.h"
#include "world/ItemExpCompData.h"
#include "world/PetItemCollectorCompData.h"
#include "world/skills/PetAtkCompData.h"
#include "world/skills/PetGaugeCompData.h"
#include "world/skills/PetRevivalCompData.h"
#include "world/skills/PetTimerCompData.h"
#include "tables/TableFile.h"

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

class PetFlowTest : public GameFlowTest {
protected:
    static bool HasPet() { return Em().HasSingleton<PetCompData>(); }
    static PetCompData Pet() { return Em().GetSingleton<PetCompData>(); }
    static PlayerCompData Player() { return Em().GetSingleton<PlayerCompData>(); }
    static engine::float3 PetPos() { return Em().GetComponent<engine::LocalTransform>(Pet().EntPet).Position; }
    static float GroundDist(const engine::float3& a, const engine::float3& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }
};

class PetStageTest : public PetFlowTest {
protected:
    void SetUp() override {
        PetFlowTest::SetUp();
        WriteTables(MakePetTables());
        StartGame();
        Data()->SelectPet = 2;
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

// A pet whose revival would bring the player back with no HP: the lethal hit is a death and the
// stage ends with the result, instead of leaving a dead player on a stage that never ends.
class PetRevivalToNoHpTest : public PetFlowTest {
protected:
    void SetUp() override {
        PetFlowTest::SetUp();
        Ostra79::TableSet set = MakePetTables();
        auto& skills = set.Get<Ostra79::TablePetSkill>();
        std::vector<Ostra79::TablePetSkill> rows = skills.Rows();
        skills.Clear();
        for (Ostra79::TablePetSkill row : rows) {
            if (row.PET_SKILL_INDEX == 104001) row.SKILL_VALUE = "0/3";
            Put(set, row);
        }
        WriteTables(set);
        StartGame();
        Data()->SelectPet = 2;
    }
};

TEST_F(PetRevivalToNoHpTest, TheLethalHitEndsTheStage) {
    Main()->CurrStage = 1;
    Ui()->OnClickGameStart();
    ASSERT_TRUE(RunUntil([] { return Em().HasSingleton<PetRevivalCompData>() && !Em().Query<EnemyUnitCompData>().IsEmpty(); }, 10.0f));
    ASSERT_TRUE(Em().GetSingleton<PetRevivalCompData>().CanRevive());
    // The enemies hit hard enough to kill at once.
    const bool ended = RunUntil(
        [] {
            Em().Query<EnemyUnitCompData>().ForEach([](EnemyUnitCompData& e) { e.Atk = 1.0e9f; });
            return Main()->HasStageEnded();
        },
        20.0f);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(Player().IsDead());
    EXPECT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::Result; }, 5.0f));
}

// The flow's tables with the pets and pet skills of the game's own data, as the build makes them
// from its sheets.
Ostra79::TableSet MakeDataSetPetTables() {
    Ostra79::TableSet set = MakePetTables();
    set.Get<Ostra79::TablePet>().Clear();
    set.Get<Ostra79::TablePetSkill>().Clear();
    const std::filesystem::path file = std::filesystem::path(OSTRA_BINARY_DIR) / "resources" / "tables" / "TableData.json";
    Ostra79::TableSet game;
    std::string error;
    EXPECT_TRUE(Ostra79::TableFile::Load(file.string(), game, error)) << file << ": " << error;
    for (const Ostra79::TablePet& row : game.Get<Ostra79::TablePet>().Rows()) Put(set, row);
    for (const Ostra79::TablePetSkill& row : game.Get<Ostra79::TablePetSkill>().Rows()) Put(set, row);
    return set;
}

// One pet of the game's data and the skills it must fight with.
struct DataSetPet {
    int Index;
    PetElementType Element;
    PetSkillType Attack;
    ResEntityType Bullet;  // None for the Spark, which makes an electric hit instead
    bool MapWideMagnet;
    PetSkillType Ultimate;
};
void PrintTo(const DataSetPet& pet, std::ostream* os) { *os << "pet " << pet.Index; }

class DataSetPetStageTest : public PetFlowTest, public ::testing::WithParamInterface<DataSetPet> {
protected:
    void SetUp() override {
        PetFlowTest::SetUp();
        WriteTables(MakeDataSetPetTables());
        StartGame();
        Data()->SelectPet = GetParam().Index;
    }

    static std::vector<EnemyUnitCompData> Enemies() {
        return Em().Query<EnemyUnitCompData>().ToComponentDataArray<EnemyUnitCompData>();
    }
    static std::vector<engine::Entity> LivingEnemies() {
        std::vector<engine::Entity> out;
        for (const EnemyUnitCompData& e : Enemies()) {
            if (!e.IsDead()) out.push_back(e.EnemyEntity);
        }
        return out;
    }
    static bool SuperMagnetShown() {
        bool shown = false;
        for (const FollowUnitParticle& fx : Dots()->FollowUnitFxList) {
            if (fx.ParticleType == FollowParticleType::SuperMagnetic && fx.Particles != nullptr) {
                shown = shown || fx.Particles->gameObject()->activeSelf();
            }
        }
        return shown;
    }
    // Whether a hit box of the pet's basic attack is out now.
    static bool PetStrikes(const DataSetPet& pet, engine::Entity entPet) {
        for (const HitboxCompData& h : Em().Query<HitboxCompData>().ToComponentDataArray<HitboxCompData>()) {
            if (pet.Bullet == ResEntityType::None) {
                if (h.EntOwner.IsNull() && h.SeConfig.SeType == StatusEffectType::Electric) return true;
            } else if (h.EntOwner == entPet && h.BulletParticle == pet.Bullet) {
                return true;
            }
        }
        return false;
    }
};

TEST_P(DataSetPetStageTest, ThePetFightsWithItsOwnSkills) {
    const DataSetPet& c = GetParam();
    Main()->CurrStage = 1;
    Ui()->OnClickGameStart();
    ASSERT_TRUE(RunUntil([] { return HasPet() && Pet().IsEnabled; }, 5.0f));
    Frames(2);
    PetUnit* unit = Dots()->CurrPetUnit;
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->PetIdx, c.Index);
    EXPECT_TRUE(unit->gameObject()->activeInHierarchy());
    const engine::Entity pet = Pet().EntPet;

    // Its four skills, one per slot.
    EXPECT_EQ(Pet().PetElement, c.Element);
    EXPECT_EQ(Em().GetSingleton<PetAtkCompData>().SkillType, c.Attack);
    EXPECT_EQ(Em().GetSingleton<PetTimerCompData>().IsTimedMagnet(), c.MapWideMagnet);
    EXPECT_EQ(Em().HasSingleton<PetItemCollectorCompData>(), !c.MapWideMagnet);
    EXPECT_EQ(Em().GetSingleton<PetGaugeCompData>().SkillType, c.Ultimate);
    const PetRevivalCompData revival = Em().GetSingleton<PetRevivalCompData>();
    EXPECT_TRUE(revival.CanRevive());
    EXPECT_FLOAT_EQ(revival.ReviveHpRate, 0.5f);
    EXPECT_FLOAT_EQ(revival.InvincibleTime, 3.0f);

    // The basic attack: its own hit boxes, and the kills they bring (the player's weapon reaches
    // nothing).
    bool struck = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            struck = struck || PetStrikes(c, pet);
            return struck && Player().KillCnt > 0;
        },
        30.0f));

    // The magnet: a standing collector that moves with the pet, or the map-wide pull that claims
    // every drop on the map and brings the experience in.
    if (!c.MapWideMagnet) {
        const engine::Entity collector = Em().GetSingleton<PetItemCollectorCompData>().EntSelf;
        EXPECT_EQ(Em().GetComponent<engine::LocalTransform>(collector).Position, PetPos());
    } else {
        ASSERT_TRUE(RunUntil([] { return Pet().State == PetState::SuperMagnet; }, 30.0f));
        const int gems = Em().Query<ItemExpCompData>().CalculateEntityCount();
        EXPECT_GT(gems, 0);
        for (const ItemExpCompData& gem : Em().Query<ItemExpCompData>().ToComponentDataArray<ItemExpCompData>()) {
            EXPECT_TRUE(gem.MagnetSource == MagnetSourceType::PetMagSuper || gem.MagnetSource == MagnetSourceType::Player);
        }
        Frames(2);
        EXPECT_TRUE(SuperMagnetShown());
        const PlayerCompData before = Player();
        EXPECT_TRUE(RunUntil([&] { return Player().Exp > before.Exp || Player().Level > before.Level; }, 5.0f));
        EXPECT_TRUE(RunUntil([] { return Pet().State != PetState::SuperMagnet; }, 5.0f));
        // Its effect goes with it.
        Frames(2);
        EXPECT_FALSE(SuperMagnetShown());
    }

    // The ultimate, with the basic attack held back so that only the ultimate hurts.
    Em().GetSingletonRW<PetAtkCompData>().CoolTimer = 1000.0f;
    if (Pet().State == PetState::Attack) Em().GetSingletonRW<PetAtkCompData>().AtkDurationTimer = -1.0f;
    Frames(2);
    Dots()->UsePetUltimate(static_cast<int>(c.Ultimate));
    if (c.Ultimate == PetSkillType::FireWing) {
        EXPECT_TRUE(RunUntil(
            [&] {
                for (const HitboxCompData& h : Em().Query<HitboxCompData>().ToComponentDataArray<HitboxCompData>()) {
                    if (h.EntOwner == pet && h.BulletParticle == ResEntityType::Pet_Ultimate_FireWing) return true;
                }
                return false;
            },
            0.5f));
        return;
    }
    // The Supernova: after its delay, twice (20 + 0) on every living enemy, wherever it is.
    ASSERT_TRUE(RunUntil([] { return !LivingEnemies().empty(); }, 1.0f));
    const engine::Entity tough = LivingEnemies().front();
    Em().GetComponentRW<EnemyUnitCompData>(tough).MaxHp = 100.0f;
    Em().GetComponentRW<EnemyUnitCompData>(tough).Hp = 100.0f;
    Frames(static_cast<int>(1.9f / Dt));
    EXPECT_EQ(Em().GetComponent<EnemyUnitCompData>(tough).Hp, 100.0f);
    const std::vector<engine::Entity> targets = LivingEnemies();
    ASSERT_TRUE(RunUntil([&] { return Em().GetComponent<EnemyUnitCompData>(tough).Hp < 100.0f; }, 0.5f));
    EXPECT_FLOAT_EQ(Em().GetComponent<EnemyUnitCompData>(tough).Hp, 60.0f);
    for (engine::Entity e : targets) {
        if (e == tough || !Em().Exists(e) || !Em().HasComponent<EnemyUnitCompData>(e)) continue;
        EXPECT_TRUE(Em().GetComponent<EnemyUnitCompData>(e).IsDead());
    }
}

INSTANTIATE_TEST_SUITE_P(
    GamePets, DataSetPetStageTest,
    ::testing::Values(DataSetPet{1, PetElementType::Base, PetSkillType::WindClaw, ResEntityType::Pet_BaseAtk_WindClaw, false,
                                 PetSkillType::FireWing},
                      DataSetPet{2, PetElementType::Elec, PetSkillType::Spark, ResEntityType::None, false,
                                 PetSkillType::FireWing},
                      DataSetPet{3, PetElementType::Fire, PetSkillType::FireBurst, ResEntityType::Pet_BaseAtk_FireBurst, true,
                                 PetSkillType::FireWing},
                      DataSetPet{4, PetElementType::Cosmic, PetSkillType::StarBomb, ResEntityType::Pet_BaseAtk_StarBomb, true,
                                 PetSkillType::Supernova}),
    [](const auto& info) { return "Pet" + std::to_string(info.param.Index); });

}  // namespace
}  // namespace flow_test
