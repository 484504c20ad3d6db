// An account moved to the device in the game's own scene: the return to the account check finds a
// user id that has not moved yet, the notice's button starts the move behind the black curtain, and
// the migration panel shows its progress over the curtain until the lobby is entered anew.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "HeadlessGameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameMainManager.h"
#include "game/common/FakeMigrationServer.h"
#include "playerdata/MigrationManager.h"
#include "tables/TableMigration.h"
#include "ui/lobby/UIPopup_Alert.h"

namespace {

class MigrationSceneTest : public HeadlessGameScene {
protected:
    MigrationSceneTest() : HeadlessGameScene("ostra79_migration_scene_") {}

    void SetUp() override {
        HeadlessGameScene::SetUp();
        if (HasFatalFailure()) return;
        for (const auto& [section, body] : game_test::MigrationAccount()) server_.SetBody(section, body);
        // The game's table points at the service's own address; here it is the local one.
        GameDataManager* data = GameDataManager::Instance();
        for (int k = 1; k <= 11; ++k) {
            auto* row = const_cast<Ostra79::TableMigration*>(data->GetMigrationRow(k));
            ASSERT_NE(row, nullptr);
            row->MGR_URL = "http://127.0.0.1:" + std::to_string(server_.port()) + "/migration/" + std::to_string(k);
        }
    }

    // Frames with wall time for the service's thread to answer.
    static bool RunUntilAnswered(const std::function<bool()>& done, double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::Engine::Instance().Tick(Dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    game_test::FakeMigrationServer server_;
};

TEST_F(MigrationSceneTest, TheProgressPanelShowsOverTheCurtainWhileTheAccountMoves) {
    MigrationManager* migration = MigrationManager::Instance();
    ASSERT_NE(migration, nullptr);
    ASSERT_NE(migration->GoMigration, nullptr);
    ASSERT_NE(migration->TxtProgress, nullptr);
    EXPECT_FALSE(migration->GoMigration->activeInHierarchy());

    GameDataManager* data = GameDataManager::Instance();
    data->SetUid(12345);
    data->SetHasMigrationOnRemoveServer(false);
    GameMainManager::Instance()->ReturnToAccountCheck();
    GameUIManager* ui = GameUIManager::Instance();
    ASSERT_TRUE(ui->GlobalAlert->IsOpen());
    EXPECT_EQ(ui->GlobalAlert->TxtDesc->text(), data->GetText(5067));

    engine::Input::Queue({engine::InputEventType::Press, 0, {}, engine::Key::Other, "UIPopup_Alert.OnClickYes"});
    ASSERT_TRUE(RunUntil([&] { return migration->GoMigration->activeInHierarchy(); }, 2.0f));
    EXPECT_EQ(migration->TxtProgress->text(), data->GetText(5066, {0, 11}));
    EXPECT_TRUE(ui->IsFadedBlack());
    // Drawn after the curtain's canvas, so over it.
    const engine::Canvas* panelCanvas = migration->GoMigration->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(panelCanvas, nullptr);
    EXPECT_GT(panelCanvas->rootCanvas()->sortingOrder(), ui->ImgFade->GetComponentInParent<engine::Canvas>()->rootCanvas()->sortingOrder());

    Shoot("migration_progress.png");

    std::string lastLine;
    ASSERT_TRUE(RunUntilAnswered(
        [&] {
            lastLine = migration->TxtProgress->text();
            return ui->UIState == UIStateType::Lobby;
        },
        15.0));
    EXPECT_EQ(lastLine, data->GetText(5066, {11, 11}));
    EXPECT_FALSE(migration->GoMigration->activeInHierarchy());
    EXPECT_EQ(server_.posts().size(), 11u);
    EXPECT_TRUE(data->HasMigrationOnRemoveServer);
    EXPECT_EQ(data->GoldCount, 1000);
    EXPECT_FALSE(ui->GlobalAlert->IsOpen());
}

}  // namespace
