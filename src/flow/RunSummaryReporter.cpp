/*
 * Turns the state of the managers, the player entity and the lobby into named fields of the run
 * summary, once per frame in LateUpdate. Each value is compared with the one last written, so a
 * field is set again only after a change. A source that is absent in a frame is skipped, and its
 * fields keep their last written values.
 */
#include "flow/RunSummaryReporter.h"

#include "engine/core/RunSummary.h"

#include "engine/ecs/World.h"
#include "engine/ui/Text.h"
#include "flow/GameMainManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/LobbyCollectionSummary.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "ui/shop/UIPopup_ShopGachaRes.h"
#include "world/DefaultWorld.h"
#include "world/PlayerCompData.h"

namespace {

// An empty `last` equals no value, so the first call writes even a 0. With kills at 0, 0, 3 over
// three frames, Set runs on the first and the third.
template <class T>
void Publish(const char* field, std::optional<T>& last, const T& value) {
    if (last == value) return;
    last = value;
    engine::RunSummary::Set(field, value);
}

}  // namespace

// Takes the plain number the reporter remembers; a state without a case here reads "None".
const char* RunSummaryReporter::LobbyTabName(int state) {
    switch (static_cast<LobbyStateType>(state)) {
        case LobbyStateType::Battle: return "Battle";
        case LobbyStateType::Shop: return "Shop";
        case LobbyStateType::Weapon: return "Weapon";
        case LobbyStateType::Character: return "Character";
        case LobbyStateType::Equipment: return "Equipment";
        default: return "None";
    }
}

const char* RunSummaryReporter::UIStateName(int state) {
    switch (static_cast<UIStateType>(state)) {
        case UIStateType::Title: return "Title";
        case UIStateType::Lobby: return "Lobby";
        case UIStateType::InGame: return "InGame";
        case UIStateType::Result: return "Result";
        default: return "None";
    }
}

void RunSummaryReporter::LateUpdate() {
    if (const GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr) {
        const int state = static_cast<int>(ui->UIState);
        // Compared by number but written by name, which is why this does not go through Publish.
        if (ui_ != state) {
            ui_ = state;
            engine::RunSummary::Set("ui", UIStateName(state));
        }
        // Without a lobby panel the tab counts as 0, so a tab reported earlier does not linger.
        const int tab = ui->PnLobby != nullptr ? static_cast<int>(ui->PnLobby->LobbyState) : 0;
        if (lobby_ != tab) {
            lobby_ = tab;
            engine::RunSummary::Set("lobby", LobbyTabName(tab));
        }
    }
    if (const GameMainManager* main = GameMainManager::HasInstance() ? GameMainManager::Instance() : nullptr) {
        Publish("stage", stage_, static_cast<int>(main->CurrStage));
    }
    if (const GameStageManager* stage = GameStageManager::HasInstance() ? GameStageManager::Instance() : nullptr) {
        // A negative time is not written; the last time stays in the summary.
        if (stage->ElapsedPlayTime >= 0.0f) Publish("stageTime", stageTime_, stage->ElapsedPlayTime);
    }
    if (engine::World* world = DefaultWorld::Get()) {
        PlayerCompData player;
        // Kills and level stay as last written while the world has no such singleton.
        if (world->GetEntityManager().TryGetSingleton(player)) {
            Publish("kills", kills_, static_cast<int>(player.KillCnt));
            Publish("level", level_, static_cast<int>(player.Level));
        }
    }
    if (const GameDataManager* data = GameDataManager::HasInstance() ? GameDataManager::Instance() : nullptr) {
        Publish("gold", gold_, static_cast<int>(data->GoldCount));
        Publish("gems", gems_, static_cast<int>(data->GemCount));
        Publish("chip", chip_, static_cast<int>(data->ChipCount));
        Publish("weapon", weapon_, static_cast<int>(data->EquippedWeapon));
        // Read into lists that keep their memory, so a frame without a change allocates nothing.
        levelsNow_.clear();
        // Both lists are filled in one pass, so the same index means the same weapon in each.
        gradesNow_.clear();
        for (WeaponType type : PlayerDataEnums::AllWeaponTypes()) {
            levelsNow_.push_back(data->GetWeaponLevel(type));
            gradesNow_.push_back(data->GetWeaponGrade(type));
        }
        Publish("weaponLevels", weaponLevels_, levelsNow_);
        Publish("weaponGrades", weaponGrades_, gradesNow_);
        Publish("equipment", equipment_, static_cast<int>(data->OwnedEquipList.size()));
    }
    if (const GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr) {
        const UIPopup_ShopGachaRes* result = ui->PopupGachaResult;
        // The popup is asked for its count only while open; a missing or closed one gives 0, which
        // clears the former result.
        Publish("chestResult", chestResult_, result != nullptr && result->IsOpen() ? result->ShownSlotCount() : 0);
        const UISubPanel_Battle* battle = ui->PnLobby != nullptr ? ui->PnLobby->PnBattle : nullptr;
        // While the tab is inactive its title is not read, so the last one shown remains.
        if (battle != nullptr && battle->TxtSelectStage != nullptr && battle->isActiveAndEnabled()) {
            Publish("stageTitle", stageTitle_, battle->TxtSelectStage->text());
        }
    }
    LobbyCollectionSummary::Publish();
}
