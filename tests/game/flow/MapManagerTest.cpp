// The endless map: the templates by slot and turn, the windows moving with the player through their
// side triggers, the pools, the walkable area and a layout restored from the battle-resume record.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <glm/geometric.hpp>

#include "engine/core/NavMesh.h"
#include "engine/core/Transform.h"
#include "flow/MapNavSurface.h"
#include "flow/MapSideType.h"
#include "GameFlowFixture.h"

namespace flow_test {
namespace {

class MapManagerTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        StartGame();
    }

    // Builds the stage's map and waits for it; the obstacles come a frame after the blocks.
    void Build(int stage, bool saved) {
        bool done = false;
        Map()->BuildStageMap(stage, saved, [&done] { done = true; });
        ASSERT_TRUE(RunUntil([&done] { return done; }, 3.0f));
        Frames(3);
    }

    // A player body at the position, tagged as the triggers want it.
    engine::GameObject* Walker(const engine::float3& at) {
        engine::GameObject* body = BuildTestPlayerUnit(1);
        body->transform()->SetPosition(at);
        Frames(2);
        return body;
    }
    // Walks in half-unit steps, a frame each, so every trigger on the way is entered.
    void WalkTo(engine::GameObject* body, const engine::float3& to) {
        engine::float3 at = body->transform()->position();
        while (glm::length(to - at) > 0.5f) {
            at += glm::normalize(to - at) * 0.5f;
            body->transform()->SetPosition(at);
            Frame();
        }
        body->transform()->SetPosition(to);
        Frames(3);
    }
    static float Yaw(const engine::GameObject* object) {
        return std::fmod(object->transform()->eulerAngles().y + 720.0f, 360.0f);
    }

    static std::set<engine::GameObject*> AllBlocks() {
        std::set<engine::GameObject*> blocks;
        for (const auto& [cell, block] : Map()->ActiveMapBlockDict) blocks.insert(block);
        for (const auto& [name, pool] : Map()->PooledMapBlockDict) blocks.insert(pool.begin(), pool.end());
        return blocks;
    }
    static const MapBlockEntry& Layout(int x, int z) { return Map()->SavedMapBlockDataDict->at({x, z}); }
};

TEST_F(MapManagerTest, SlotAndColumnPickTemplateAndTurnByCell) {
    struct Case {
        int x, z, slot, column;
    };
    for (const Case c : {Case{0, 0, 3, 0}, Case{1, 0, 2, 0}, Case{0, 1, 1, 0}, Case{1, 1, 0, 0}, Case{-1, -1, 0, 2},
                         Case{2, 0, 3, 1}, Case{-2, 0, 3, 3}, Case{3, 5, 0, 3}, Case{-3, 2, 2, 3}}) {
        int slot = -1;
        int column = -1;
        GameMapManager::GetSlotAndColumn(c.x, c.z, slot, column);
        EXPECT_EQ(slot, c.slot) << c.x << "," << c.z;
        EXPECT_EQ(column, c.column) << c.x << "," << c.z;
    }
    Build(1, false);
    EXPECT_EQ(Map()->MapBlockNameList,
              (std::vector<std::string>{"MAP_T1_1_Fake", "MAP_T1_2_Fake", "MAP_T1_3_Fake", "MAP_T1_4_Fake"}));
    EXPECT_EQ(Layout(0, 0), (MapBlockEntry{"MAP_T1_4_Fake", 0.0f}));
    EXPECT_EQ(Layout(1, 0).Name, "MAP_T1_3_Fake");
    EXPECT_EQ(Layout(0, 1).Name, "MAP_T1_2_Fake");
    EXPECT_EQ(Layout(1, 1).Name, "MAP_T1_1_Fake");
    EXPECT_EQ(Layout(-1, -1), (MapBlockEntry{"MAP_T1_1_Fake", 90.0f}));
    ASSERT_EQ(Map()->ActiveMapBlockDict.size(), 9u);
    engine::GameObject* centre = Map()->ActiveMapBlockDict.at({0, 0});
    EXPECT_EQ(centre->name(), "MAP_T1_4_Fake");
    EXPECT_TRUE(centre->activeSelf());
    engine::GameObject* corner = Map()->ActiveMapBlockDict.at({-1, -1});
    EXPECT_EQ(corner->transform()->position(), engine::float3(-60.0f, 0.0f, -60.0f));
    EXPECT_NEAR(Yaw(corner), 90.0f, 1e-3f);
    // The obstacles of the stage in their 2 x 2 window, each cell of another slot.
    for (engine::GameObject* obstacle : Map()->ActiveObstacles) {
        ASSERT_NE(obstacle, nullptr);
        EXPECT_TRUE(obstacle->activeSelf());
    }
    EXPECT_EQ(Map()->ActiveObstacles[3]->name(), "MAP_T1_4_Render");
    EXPECT_EQ(Map()->ActiveObstacles[3]->transform()->position(), engine::float3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(Map()->ActiveObstacles[0]->transform()->position(), engine::float3(-60.0f, 0.0f, 60.0f));
}

TEST_F(MapManagerTest, CrossingASideTriggerMovesTheWindowAndReturningReusesThePools) {
    Build(1, false);
    const std::set<engine::GameObject*> before = AllBlocks();
    engine::GameObject* body = Walker({60.0f, 0.0f, 0.0f});
    EXPECT_EQ(Map()->CurrHorizontalBlock, 0);
    WalkTo(body, {67.0f, 0.0f, 0.0f});
    EXPECT_EQ(Map()->CurrHorizontalBlock, 1);
    EXPECT_EQ(Map()->CurrVerticalBlock, 0);
    for (int z = -1; z <= 1; ++z) {
        EXPECT_FALSE(Map()->ActiveMapBlockDict.contains({-1, z}));
        ASSERT_TRUE(Map()->ActiveMapBlockDict.contains({2, z}));
        EXPECT_EQ(Map()->ActiveMapBlockDict.at({2, z})->transform()->position(), engine::float3(120.0f, 0.0f, 60.0f * z));
    }
    // The surface under the player moved along: the walkable square is now around block 1.
    engine::float3 nearest{0.0f};
    ASSERT_TRUE(engine::NavMesh::SamplePosition({200.0f, 0.0f, 0.0f}, nearest));
    EXPECT_EQ(nearest, engine::float3(150.0f, 0.0f, 0.0f));
    ASSERT_TRUE(engine::NavMesh::SamplePosition({-40.0f, 0.0f, 95.0f}, nearest));
    EXPECT_EQ(nearest, engine::float3(-30.0f, 0.0f, 90.0f));

    // Walking back nothing moves until block 1's Left trigger at x = -7 makes block 0 current.
    WalkTo(body, {-4.0f, 0.0f, 0.0f});
    EXPECT_EQ(Map()->CurrHorizontalBlock, 1);
    WalkTo(body, {-8.0f, 0.0f, 0.0f});
    EXPECT_EQ(Map()->CurrHorizontalBlock, 0);
    EXPECT_EQ(Map()->ActiveMapBlockDict.size(), 9u);
    // The column x = -1 came back from the pools: every block object of the first window was
    // reused, none destroyed, and the same cells show the same templates and turns.
    const std::set<engine::GameObject*> after = AllBlocks();
    for (engine::GameObject* block : before) EXPECT_TRUE(after.contains(block));
    for (int z = -1; z <= 1; ++z) {
        engine::GameObject* block = Map()->ActiveMapBlockDict.at({-1, z});
        EXPECT_TRUE(before.contains(block));
        EXPECT_EQ(block->name(), Layout(-1, z).Name);
        EXPECT_NEAR(Yaw(block), Layout(-1, z).Angle, 1e-3f);
    }
}

TEST_F(MapManagerTest, ObstacleWindowFollowsItsOwnTriggers) {
    Build(1, false);
    engine::GameObject* body = Walker({0.0f, 0.0f, 20.0f});
    WalkTo(body, {0.0f, 0.0f, 72.0f});  // past the block window's Up trigger (67) and the obstacles' (68)
    EXPECT_EQ(Map()->CurrVerticalObstacle, 1);
    EXPECT_EQ(Map()->CurrVerticalBlock, 1);
    EXPECT_EQ(Map()->CurrHorizontalObstacle, 0);
    int slot = 0;
    int column = 0;
    GameMapManager::GetSlotAndColumn(0, 2, slot, column);
    EXPECT_EQ(Map()->ActiveObstacles[static_cast<size_t>(slot)]->transform()->position(),
              engine::float3(0.0f, 0.0f, 120.0f));
}

TEST_F(MapManagerTest, ResumedBattleRestoresTheSavedLayoutAndCells) {
    auto record = std::make_shared<StageRunRecord>();
    record->StageIndex = 1;
    record->SpawnPeriodIndex = 101;
    record->HorizontalBlock = 2;
    record->VerticalBlock = 1;
    record->HorizontalObstacle = 2;
    record->VerticalObstacle = 0;
    (*record->MapBlockDataDict)[{2, 1}] = MapBlockEntry{"MAP_T1_1_Fake", 270.0f};
    (*record->MapBlockDataDict)[{5, 5}] = MapBlockEntry{"MAP_T1_2_Fake", 180.0f};
    Data()->BattleRecord = record;
    Build(1, true);
    EXPECT_EQ(Map()->CurrHorizontalBlock, 2);
    EXPECT_EQ(Map()->CurrVerticalBlock, 1);
    EXPECT_EQ(Map()->CurrHorizontalObstacle, 2);
    EXPECT_EQ(Map()->SavedMapBlockDataDict, record->MapBlockDataDict);  // one dictionary, shared
    engine::GameObject* saved = Map()->ActiveMapBlockDict.at({2, 1});
    EXPECT_EQ(saved->name(), "MAP_T1_1_Fake");
    EXPECT_NEAR(Yaw(saved), 270.0f, 1e-3f);
    EXPECT_TRUE(Layout(5, 5) == (MapBlockEntry{"MAP_T1_2_Fake", 180.0f}));  // kept for later
    EXPECT_EQ(Map()->ActiveMapBlockDict.size(), 9u);
    EXPECT_EQ(Layout(3, 2).Name, "MAP_T1_3_Fake");  // the rest filled by the rules

    // A new stage builds afresh without touching the record's layout.
    Build(2, false);
    EXPECT_NE(Map()->SavedMapBlockDataDict, record->MapBlockDataDict);
    EXPECT_TRUE(record->MapBlockDataDict->contains({5, 5}));
    EXPECT_EQ(Map()->CurrHorizontalBlock, 0);
}

// A record written before the map was part of it: no layout and no cells. The map is laid out
// afresh around the saved position instead of failing or leaving the player off the ground.
TEST_F(MapManagerTest, ResumedRecordWithoutMapStateStartsAFreshLayoutAroundThePlayer) {
    auto record = std::make_shared<StageRunRecord>();
    record->StageIndex = 1;
    record->SpawnPeriodIndex = 102;
    record->PlayerPosition = {130.0f, 0.0f, 70.0f};
    const StageRunRecord old = StageRunRecord::Parse(StageRunRecord::ToText(*record));
    ASSERT_TRUE(old.MapBlockDataDict->empty());
    Data()->BattleRecord = std::make_shared<StageRunRecord>(old);
    Build(1, true);
    EXPECT_EQ(Map()->CurrHorizontalBlock, 2);
    EXPECT_EQ(Map()->CurrVerticalBlock, 1);
    EXPECT_EQ(Map()->ActiveMapBlockDict.size(), 9u);
    EXPECT_EQ(Layout(2, 1).Name, "MAP_T1_2_Fake");
    engine::float3 nearest{0.0f};
    ASSERT_TRUE(engine::NavMesh::SamplePosition({130.0f, 0.0f, 70.0f}, nearest));
    EXPECT_EQ(nearest, engine::float3(130.0f, 0.0f, 70.0f));
}

TEST_F(MapManagerTest, SlotsWithoutANameOrTemplateStayEmpty) {
    Ostra79::TableSet set = MakeFlowTables();
    Ostra79::TableStage partial = *set.Get<Ostra79::TableStage>().Find(2);
    partial.STAGE_INDEX = 5;
    partial.INITIAL_MAP_BLOCK = "1/9";  // two names, the second without a template
    Put(set, partial);
    WriteTables(set);
    Data()->LoadAllTableData();
    Build(5, false);
    ASSERT_EQ(Map()->MapBlockNameList.size(), 2u);
    // Only slot 0 (odd x and z) has a template: four of the nine cells.
    EXPECT_EQ(Map()->ActiveMapBlockDict.size(), 4u);
    EXPECT_TRUE(Map()->ActiveMapBlockDict.contains({1, 1}));
    EXPECT_FALSE(Map()->ActiveMapBlockDict.contains({0, 0}));
    EXPECT_EQ(Map()->ActiveObstacles[0]->name(), "MAP_T1_1_Render");
    EXPECT_EQ(Map()->ActiveObstacles[1], nullptr);
    EXPECT_EQ(Map()->ActiveObstacles[2], nullptr);
}

}  // namespace
}  // namespace flow_test
