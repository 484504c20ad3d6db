// Experience drop values come from the stage being played: small and medium drops from its row,
// nothing for other sizes or before a stage.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "flow/GameStageManager.h"
#include "tables/TableEnums.h"
#include "tables/TableStage.h"

namespace {

TEST(DropExpValue, SmallAndMediumComeFromTheStageRowOthersGiveNothing) {
    engine::Engine::Instance().ResetState();
    auto* stage = engine::Scene::CreateGameObject("GameStageManager")->AddComponent<GameStageManager>();
    EXPECT_EQ(stage->GetDropExpValue(DropExpSize::Small), 0.0f);  // no stage yet

    Ostra79::TableStage row;
    row.STAGE_INDEX = 4;
    row.EXP_S = 1.5f;
    row.EXP_M = 6.0f;
    stage->CurrStageData = &row;
    EXPECT_EQ(stage->GetDropExpValue(DropExpSize::Small), 1.5f);
    EXPECT_EQ(stage->GetDropExpValue(DropExpSize::Midium), 6.0f);
    EXPECT_EQ(stage->GetDropExpValue(DropExpSize::Large), 0.0f);
    EXPECT_EQ(stage->GetDropExpValue(DropExpSize::None), 0.0f);
    stage->CurrStageData = nullptr;
    engine::Engine::Instance().ResetState();
}

}  // namespace
