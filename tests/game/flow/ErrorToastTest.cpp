// A failed server request's toast names the command and the result code through text 5000 of the
// player's language; the panel getters answer null while a panel is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "flow/GameUIManager.h"
#include "flow/GlobalPopupsScene.h"
#include "game/common/GameTestSupport.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableEnums.h"
#include "tables/TableFile.h"
#include "tables/TableSet.h"
#include "ui/hud/UIPanel_InGame.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_Pause.h"
#include "widgets/controls/UIToastMessage.h"

namespace {

// Runs the toast and the panel getters on a reset engine, with a tiny table set and a save path in
// a folder made for the test. SetUp works in order: the paths come first, then the tables are
// written, and the data and UI managers are created after them. GlobalPopupsScene::Build then
// supplies the popups, among them the toast whose text and visibility the tests read. TearDown
// resets the engine before it deletes the folder.
class ErrorToastTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Instance().ResetState();
        dir_ = game_test::MakeCaseFolder("ostra79_errortoast_");
        std::filesystem::create_directories(dir_ / "resources" / "tables");
        engine::Application::Reset();
        engine::Application::SetResourcesPath((dir_ / "resources").string());
        engine::Application::SetPersistentDataPath((dir_ / "data").string());
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        // The save path is static and belongs to no scene object, so it is set before the data
        // manager exists and set again in TearDown.
        GameDataManager::SetSaveFilePath((dir_ / "save.db").string());
        WriteTables();
        data_ = engine::Scene::CreateGameObject("GameDataManager")->AddComponent<GameDataManager>();
        ui_ = engine::Scene::CreateGameObject("GameUIManager")->AddComponent<GameUIManager>();
        GlobalPopupsScene::Build(*ui_);
    }
    void TearDown() override {
        engine::Engine::Instance().ResetState();
        GameDataManager::SetSaveFilePath("");
        engine::Application::Reset();
        // With an error code passed in, remove_all reports a folder it cannot delete through ec
        // instead of throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void WriteTables() {
        Ostra79::TableSet set;
        game_test::PutSaveKeyRows(set);
        Ostra79::TableConfig config;
        config.CONFIG_INDEX = 1;
        game_test::Put(set, config);
        Ostra79::TableTxt_EN en;
        en.TXT_INDEX = GameUIManager::ErrorToastTextIndex;
        en.TXT_STR = "An error occurred. ({0}-{1})";
        game_test::Put(set, en);
        Ostra79::TableTxt_KR kr;
        kr.TXT_INDEX = GameUIManager::ErrorToastTextIndex;
        // The Korean row has its placeholders in the opposite order to the English one, so filling
        // them by position instead of by number would fail the test.
        kr.TXT_STR = "[{1}] {0}";
        game_test::Put(set, kr);
        std::string error;
        ASSERT_TRUE(Ostra79::TableFile::Save(Ostra79::TableFile::DefaultPath(), set, error)) << error;
    }

    std::string ToastText() const { return ui_->ToastMsg->TxtMsg->text(); }
    bool ToastShown() const { return ui_->ToastMsg->gameObject()->activeSelf(); }

    std::filesystem::path dir_;
    GameDataManager* data_ = nullptr;
    GameUIManager* ui_ = nullptr;
};

TEST_F(ErrorToastTest, CommandAndResultCodeFillTheTextOfThePlayersLanguage) {
    // The command 12 goes into {0} and the result -3 into {1}; the text's own dash followed by the
    // minus sign gives "12--3".
    ui_->ShowErrorToast(12, -3, 2.0f);
    EXPECT_TRUE(ToastShown());
    EXPECT_EQ(ToastText(), "An error occurred. (12--3)");
    // Only the language field changes here; the next toast has to pick the Korean row by itself,
    // with 404 in front and 7 behind.
    data_->Language = static_cast<int>(LanguageType::KR);
    ui_->ShowErrorToast(7, 404, 2.0f);
    EXPECT_EQ(ToastText(), "[404] 7");
}

TEST_F(ErrorToastTest, PanelGettersGiveTheObjectOrNull) {
    EXPECT_EQ(ui_->GetTitlePanelObject(), nullptr);
    EXPECT_EQ(ui_->GetLobbyPanelObject(), nullptr);
    EXPECT_EQ(ui_->GetInGamePanelObject(), nullptr);
    EXPECT_EQ(ui_->GetResultPanelObject(), nullptr);
    ASSERT_EQ(ui_->PopupPause, nullptr);
    // A panel counts as present once its component is assigned to the manager's field; the getter
    // then gives the object that carries the component.
    engine::GameObject* lobby = engine::Scene::CreateGameObject("Lobby", ui_->transform());
    ui_->PnLobby = lobby->AddComponent<UIPanel_Lobby>();
    engine::GameObject* inGame = engine::Scene::CreateGameObject("InGame", ui_->transform());
    ui_->PnInGame = inGame->AddComponent<UIPanel_InGame>();
    EXPECT_EQ(ui_->GetLobbyPanelObject(), lobby);
    EXPECT_EQ(ui_->GetInGamePanelObject(), inGame);
    EXPECT_EQ(ui_->GetPausePopupObject(), nullptr);  // the global popups hold no pause popup
    engine::GameObject* pause = engine::Scene::CreateGameObject("Pause", ui_->transform());
    ui_->PopupPause = pause->AddComponent<UIPopup_Pause>();
    EXPECT_EQ(ui_->GetPausePopupObject(), pause);
}

}  // namespace
