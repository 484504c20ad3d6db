// The lobby entry that ends each account check, and the way back to the account check.
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/text/Color.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/UIStateType.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MigrationManager.h"
#include "playerdata/MissionProgressBook.h"
#include "playerdata/PlayerSaveStore.h"
#include "tables/TableEnums.h"
#include "tables/TableWeapon.h"
#include "ui/hud/UIPanel_InGame.h"
#include "ui/lobby/UIPanel_Lobby.h"

namespace {

constexpr int kTxtContinueBattle = 1012;
constexpr int kTxtYes = 1008;
constexpr int kTxtNo = 1009;
constexpr int kFirstWeapon = static_cast<int>(WeaponType::Pistol);
constexpr int kLastWeapon = static_cast<int>(WeaponType::DragonGun);

}  // namespace

engine::Routine GameMainManager::LobbyEntryRoutine() {
    GameDataManager* data = GameDataManager::Instance();
    EnterLobbyData(data);

    GameUIManager* ui = GameUIManager::Instance();
    if (ui != nullptr) {
        ui->ChangeUIState(UIStateType::Lobby, false, nullptr);
        ui->Fade(false, engine::Colors::Black, GameTuningConstants::FadeDuration, nullptr);
    }
    if (ui != nullptr && data != nullptr && data->BattleRecord && data->BattleRecord->IsValid()) {
        ui->ShowAlert(
            data->GetText(kTxtContinueBattle), kTxtYes, kTxtNo,
            [] {
                if (GameUIManager* manager = GameUIManager::Instance()) manager->OnClickGameStart();
            },
            [] {
                if (GameDataManager* manager = GameDataManager::Instance()) manager->ClearBattleState();
            });
    }
    co_await engine::NextFrame{};
}

// The catch-up unlocks, the missions of a new day or week and the login are one save.
void GameMainManager::EnterLobbyData(GameDataManager* data) {
    std::optional<PlayerSaveStore::Group> saved;
    if (data != nullptr) saved.emplace(data->Save());
    UnlockFreeWeapons();
    RefreshPeriodMissions();
    if (data != nullptr && data->MissionBook) data->MissionBook->AddProgress(MissionType::Login, 1);
    const int today = GameTuningConstants::GetNow().DayOfYear();
    if (data != nullptr && data->LastLogin != today) data->SetLastLogin(today);
}

// Catches up weapons whose unlock stage was cleared in Normal before they could be unlocked.
void GameMainManager::UnlockFreeWeapons() {
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    for (int w = kFirstWeapon; w <= kLastWeapon; ++w) {
        const auto type = static_cast<WeaponType>(w);
        if (data->IsWeaponOwned(type)) continue;
        const Ostra79::TableWeapon* row = data->GetWeaponTableRow(data->GetWeaponIdFor(type));
        if (row == nullptr || row->UNLOCK_TYPE != 1) continue;
        if (!data->IsStageCleared(row->UNLOCK_PRICE, static_cast<int>(DifficultyType::Normal))) continue;
        data->SetWeaponLevel(type, 1);
        data->AddWeaponNewlyUnlocked(type);
    }
}

void GameMainManager::RefreshPeriodMissions() {
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr || !data->MissionBook) return;
    for (MissionPeriodType period : {MissionPeriodType::Daily, MissionPeriodType::Weekly}) {
        if (data->MissionBook->IsResetDue(period)) data->MissionBook->GetMissions(period, true);
    }
}

void GameMainManager::ReloadWithFade() {
    GameUIManager* ui = GameUIManager::Instance();
    if (ui == nullptr || ui->IsFadedOut()) {
        ReturnToAccountCheck();
        return;
    }
    ui->FadeBlack(true, GameTuningConstants::FadeDuration, [] {
        if (GameMainManager* main = GameMainManager::Instance()) main->ReturnToAccountCheck();
    });
}

// The stage's routines stop first, so no result or reward of the left stage arrives during the check.
// Only the stage's own: the attendance receipt and the ad watch run on this manager as well, and
// stop by themselves once their grants are made.
void GameMainManager::ReturnToAccountCheck() {
    if (GameStageManager* stage = GameStageManager::Instance()) stage->StopStageRoutines();
    StopRoutine(endOfStageRoutine_);
    endOfStageRoutine_ = {};
    stageEnded_ = true;
    if (GameSoundManager* sound = GameSoundManager::Instance()) {
        sound->StopMusic();
        sound->StopAllEffects();
    }
    CleanUpStage();
    GameUIManager* ui = GameUIManager::Instance();
    if (ui != nullptr) {
        if (ui->PnInGame != nullptr) ui->PnInGame->HideAllDamageFloating();
        ui->UIState = UIStateType::None;
        if (engine::GameObject* title = ui->GetTitlePanelObject()) title->SetActive(false);
        // From None the lobby's entry redraws the battle tab, so the account found shows its own
        // character and pet.
        if (ui->PnLobby != nullptr) ui->PnLobby->LobbyState = LobbyStateType::None;
    }
    if (MigrationManager* migration = MigrationManager::Instance()) migration->CheckAccountState();
}
