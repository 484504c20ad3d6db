// A stage of the game's own scene on the game's tables, played as a player would start it: from the
// lobby's start, with the player left standing. It is fought: the player's shots kill enemies,
// gems drop and are gathered, and the player lasts well beyond the first waves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/RunSummary.h"
#include "engine/ecs/World.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Window.h"
#include "engine/tween/TweenManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/ScenePorts.h"
#include "HeadlessGameScene.h"
#include "game/common/GameTestSupport.h"
#include "playerdata/GameDataManager.h"
#include "scene/GameScene.h"
#include "world/DefaultWorld.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/ItemExpCompData.h"
#include "world/PetCompData.h"
#include "world/PlayerCompData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "ui/hud/UICtrl_SkillSlot.h"
#include "ui/hud/UIPanel_InGame.h"
#include "ui/hud/UIPanel_Result.h"
#include "ui/hud/UIPopup_SkillSelect.h"

namespace {

class RoadStageTest : public HeadlessGameScene {
protected:
    RoadStageTest() : HeadlessGameScene("ostra79_road_") {}

    static engine::EntityManager& Em() { return DefaultWorld::Get()->GetEntityManager(); }
    static PlayerCompData Player() { return Em().GetSingleton<PlayerCompData>(); }
    template <class T>
    static int Count() {
        return Em().CreateEntityQuery(engine::QueryDesc().With<T>()).CalculateEntityCount();
    }
    // The pet follows the player with no enemy over it, so the picture shows it.
    static bool PetStandsClear() {
        if (!Em().HasSingleton<PetCompData>()) return false;
        const PetCompData pet = Em().GetSingleton<PetCompData>();
        if (pet.State != PetState::Follow) return false;
        bool clear = true;
        Em().CreateEntityQuery(engine::QueryDesc().With<EnemyUnitCompData>()).ForEach([&](const EnemyUnitCompData& e) {
            const float dx = e.Position.x - pet.Position.x;
            const float dz = e.Position.z - pet.Position.z;
            if (dx * dx + dz * dz < 9.0f) clear = false;
        });
        return clear;
    }
    static UIPopup_SkillSelect* LevelUp() { return GameUIManager::Instance()->PnInGame->PopupLevelUp; }
    static bool LevelUpShown() { return LevelUp() != nullptr && LevelUp()->gameObject()->activeInHierarchy(); }
};

TEST_F(RoadStageTest, APlayerLeftStandingFightsTheFirstWaves) {
    GameUIManager::Instance()->OnClickGameStart();
    ASSERT_TRUE(RunUntil([] { return GameStageManager::Instance()->ElapsedPlayTime > 0.1f; }, 10.0f));
    // Thirty seconds of the first wave with nobody at the joystick.
    int firstKillAt = -1;
    for (int second = 1; second <= 30; ++second) {
        Seconds(1.0f);
        if (firstKillAt < 0 && Player().KillCnt > 0) firstKillAt = second;
    }
    const PlayerCompData p = Player();
    EXPECT_GE(firstKillAt, 1);
    EXPECT_LE(firstKillAt, 5) << "the player's shots reach the first enemies";
    EXPECT_GT(p.KillCnt, 20);
    EXPECT_GT(p.Hp, 0.25f * p.MaxHp) << "the first wave does not overrun a player who stands";
    EXPECT_GE(Count<ItemExpCompData>(), 1) << "the fallen leave gems";
    EXPECT_EQ(GameUIManager::Instance()->UIState, UIStateType::InGame);
}

// Screenshots of a stage with its pet: the fight (enemies, shots, gems, the pet), the level-up choice
// the gathered gems bring, and the result when the player falls. The joystick is held and swept round
// so the player walks over the gems.
TEST_F(RoadStageTest, ScreenshotsOfTheFightTheLevelUpChoiceAndTheResult) {
    Shoot("road_lobby.png");
    GameDataManager::Instance()->UnlockPet(1);
    GameDataManager::Instance()->SetSelectedPet(1);
    GameUIManager::Instance()->OnClickGameStart();
    ASSERT_TRUE(RunUntil([] { return GameStageManager::Instance()->ElapsedPlayTime > 0.1f; }, 10.0f));
    engine::Input::QueuePointerDown(0, {540.0f, 700.0f});
    bool fightShot = false;
    bool levelUpShot = false;
    float angle = 0.0f;
    for (int frame = 0; frame < 30 * 240 && !GameUIManager::Instance()->PnResult->gameObject()->activeInHierarchy(); ++frame) {
        if (LevelUpShown()) {
            if (!levelUpShot) {
                Seconds(0.5f);  // the popup's opening
                Shoot("road_level_up.png");
                levelUpShot = true;
            }
            engine::Input::QueuePointerUp(0, {540.0f, 700.0f});
            LevelUp()->SuggestSlotArr.front()->OnClickSelectSkillSlot();
            Seconds(0.3f);
            engine::Input::QueuePointerDown(0, {540.0f, 700.0f});
            continue;
        }
        if (frame % 15 == 0 && frame < 30 * 60) {
            angle += 0.35f;
            engine::Input::QueuePointerMove(0, {540.0f + 150.0f * std::cos(angle), 700.0f + 150.0f * std::sin(angle)});
        }
        if (frame == 30 * 60) engine::Input::QueuePointerUp(0, {540.0f, 700.0f});  // then it stands until it falls
        engine::Engine::Instance().Tick(Dt);
        if (!fightShot && frame > 30 * 75 && Count<EnemyUnitCompData>() >= 5 && Count<HitboxCompData>() >= 2 &&
            Count<ItemExpCompData>() >= 1 && PetStandsClear()) {
            Shoot("road_fight.png");
            fightShot = true;
        }
    }
    EXPECT_TRUE(fightShot);
    EXPECT_TRUE(levelUpShot);
    EXPECT_TRUE(Em().HasSingleton<PetCompData>());
    ASSERT_TRUE(GameUIManager::Instance()->PnResult->gameObject()->activeInHierarchy());
    UIPanel_Result* result = GameUIManager::Instance()->PnResult;
    ASSERT_TRUE(RunUntil([&] { return result->GoLobbyBtn != nullptr && result->GoLobbyBtn->activeInHierarchy(); }, 20.0f));
    Shoot("road_result.png");
    EXPECT_GT(GameDataManager::Instance()->GetStageBestValue(1, static_cast<int>(DifficultyType::Normal)), 60.0f);
    result->OnClickLobby();
    EXPECT_TRUE(RunUntil([] { return GameUIManager::Instance()->UIState == UIStateType::Lobby; }, 10.0f));
    Seconds(2.0f);
    Shoot("road_lobby_after.png");
}

}  // namespace
