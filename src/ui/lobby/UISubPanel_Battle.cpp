/*
 * Runs the battle tab around one cursor stage and the difficulty kept by the main manager. Stage
 * and difficulty presses write the new choice first and then call SetTabActive(true), which
 * redraws the title, buttons, red dots and reward slots from it. Claiming rewards starts a routine
 * on the UI manager that works through the slots one by one. The remaining buttons open popups
 * owned by the lobby panel, and disabling the tab closes those still open.
 */
#include "ui/lobby/UISubPanel_Battle.h"

#include "ui/hud/HudLook.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionBookLink.h"
#include "ui/lobby/UICtrl_LobbyRewardSlot.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_Migrate.h"
#include "ui/lobby/UIPopup_Notice.h"
#include "ui/lobby/UIPopup_Password.h"
#include "ui/lobby/UIPopup_SkillBook.h"
#include "ui/shop/UIPopup_AdFreeProduct.h"
#include "ui/shop/UIPopup_Attendance.h"
#include "ui/shop/UIPopup_Mail.h"
#include "ui/shop/UIPopup_Mission.h"
#include "ui/shop/UICtrl_PackageBtn.h"
#include "ui/shop/UIPopup_PackageProduct.h"

namespace {

void Show(engine::GameObject* object, bool visible) {
    if (object != nullptr) object->SetActive(visible);
}

void Click() { GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f); }

// Null when there is no UI manager or it has no lobby panel; the callers test for it.
UIPanel_Lobby* Lobby() {
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    return ui != nullptr ? ui->PnLobby : nullptr;
}

template <class Popup>
void ShowPopup(Popup* popup) {
    if (popup != nullptr) popup->gameObject()->SetActive(true);
}

// Open, also while the lobby around it is being hidden.
template <class Popup>
bool IsVisible(const Popup* popup) {
    return popup != nullptr && popup->gameObject()->activeSelf();
}

// Without a main manager the tab behaves as on normal difficulty, here and in CurrentDifficulty
// alike.
bool IsHard() {
    const GameMainManager* main = GameMainManager::Instance();
    return main != nullptr && main->CurrDifficulty == static_cast<int>(DifficultyType::Hard);
}

int CurrentDifficulty() {
    const GameMainManager* main = GameMainManager::Instance();
    return main != nullptr ? main->CurrDifficulty : static_cast<int>(DifficultyType::Normal);
}

int UnlockedStage() {
    const GameDataManager* data = GameDataManager::Instance();
    return data != nullptr ? data->UnlockedStage : 1;
}

// The previous stage still holds a reward: cleared, with a flag not yet set.
bool PrevStageHasReward(int stage, int difficulty) {
    // A cleared stage is taken to have earned all three rewards, so the best time is not looked
    // at: one unset flag is enough.
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr || !data->IsStageCleared(stage, difficulty)) return false;
    return !data->GetStageRecordFlag1(stage, difficulty) || !data->GetStageRecordFlag2(stage, difficulty) ||
           !data->GetStageRecordFlag3(stage, difficulty);
}

// The next stage's thresholds are those of every stage but the first: stage 1 is never a next stage.
bool NextStageHasReward(int stage, int difficulty) {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return false;
    // The next stage may be played but not cleared, so its time rewards are judged by the best
    // value: 240 and 420 are four and seven minutes in seconds. A best of 300 with the first flag
    // unset gives true; with that flag set and the stage not cleared, false. The third reward
    // needs the clear itself.
    const float best = data->GetStageBestValue(stage, difficulty);
    if (best >= 240.0f && !data->GetStageRecordFlag1(stage, difficulty)) return true;
    if (best >= 420.0f && !data->GetStageRecordFlag2(stage, difficulty)) return true;
    return data->IsStageCleared(stage, difficulty) && !data->GetStageRecordFlag3(stage, difficulty);
}

}  // namespace

// The mail button starts hidden, and RefreshRedDots keeps its dot hidden too.
void UISubPanel_Battle::Awake() { Show(GoMailBtn, false); }

// Lets the red dots and the stage buttons work before the first SetTabActive has fixed the cursor.
// It only reads the main manager's stage, with 1 as the last resort, and does not store it.
int UISubPanel_Battle::EffectiveCursor() const {
    if (CursorStage != -1) return CursorStage;
    const GameMainManager* main = GameMainManager::Instance();
    return main != nullptr ? main->CurrStage : 1;
}

void UISubPanel_Battle::SetTabActive(bool active) {
    // Fixed first, because the title and the reward slots below read CursorStage directly.
    if (CursorStage == -1) CursorStage = EffectiveCursor();
    const bool hard = IsHard();
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TableStage* row = data != nullptr ? data->GetStageRow(CursorStage) : nullptr;
    RefreshStageTitle(row);
    const int unlocked = UnlockedStage();
    const int stageCount = data != nullptr ? data->GetStageCount() : 0;
    // With 5 of 10 stages unlocked, stage 3 shows the next button and stage 5 its disabled form.
    // On the last stage neither is shown, as nothing follows it, and stage 1 has no previous
    // button.
    Show(GoPrevStageBtn, CursorStage != 1);
    Show(GoNextStageBtn, CursorStage < unlocked);
    Show(GoNextStageBtn_Disable, CursorStage == unlocked && CursorStage != stageCount);
    Show(GoDifficultyCursorNormal, !hard);
    Show(GoDifficultyCursorHard, hard);
    RefreshRedDots();
    RefreshRewardSlots(row, hard);
    // The switch comes last, so the tab appears with its content already filled. The refresh above
    // also runs when the tab is being hidden.
    UISubPanel_Base::SetTabActive(active);
}

void UISubPanel_Battle::RefreshStageTitle(const Ostra79::TableStage* row) {
    if (TxtSelectStage == nullptr) return;
    const GameDataManager* data = GameDataManager::Instance();
    // Without data or a row the old title stays, and only its colour follows the difficulty.
    if (data != nullptr && row != nullptr) {
        TxtSelectStage->SetText(data->GetText(StageTitleTextIndex, {CursorStage, data->GetText(row->STAGE_NAME_IDX)}));
        // Fitted after the text is set, since the size depends on the length of the new title.
        HudLook::FitOnOneLine(TxtSelectStage, StageTitleFontSize, StageTitleMinFontSize);
    }
    TxtSelectStage->SetColor(IsHard() ? GameTuningConstants::HardStageTextColor : engine::Colors::White);
}

void UISubPanel_Battle::RefreshRewardSlots(const Ostra79::TableStage* row, bool hard) {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr || row == nullptr) return;
    const int difficulty = static_cast<int>(hard ? DifficultyType::Hard : DifficultyType::Normal);
    // Pairs each slot with the reward column of the chosen difficulty and the kind of reward it
    // stands for.
    const struct {
        UICtrl_LobbyRewardSlot* Slot;
        int RewardId;
        StageRewardType Kind;
    } slots[] = {
        {RewardSlot_4m, hard ? row->HARD_TIME_CLEAR_4M : row->TIME_CLEAR_4M, StageRewardType::ClearTime4m},
        {RewardSlot_7m, hard ? row->HARD_TIME_CLEAR_7M : row->TIME_CLEAR_7M, StageRewardType::ClearTime7m},
        {RewardSlot_Clear, hard ? row->HARD_TIME_CLEAR_LAST : row->TIME_CLEAR_LAST, StageRewardType::FirstClear},
    };
    for (const auto& s : slots) {
        if (s.Slot == nullptr) continue;
        const std::vector<StageRewardEntry> rewards = data->RollGoodsRewards(s.RewardId, s.Kind, row->GOLD_VAR);
        // A slot shows the first reward of its list; an empty list leaves the slot as it was.
        if (!rewards.empty()) s.Slot->Init(CursorStage, rewards.front(), difficulty);
    }
}

void UISubPanel_Battle::RefreshRedDots() {
    // Counted before the data check, so a refresh without player data counts as well.
    ++RefreshCount;
    Show(GoMailRedDot, false);
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    Show(GoAttendanceRedDot, !data->IsAttendanceReceivedOn(engine::Clock::LocalNow()));
    Show(GoMissionRedDot, MissionBookLink::HasAnyClaimable(data->MissionBook.get()));
    const int cursor = EffectiveCursor();
    const int difficulty = CurrentDifficulty();
    // Only the two neighbours of the cursor are looked at: cursor 3 with 5 stages unlocked checks
    // stages 2 and 4. The limits keep the lookups from asking for stage 0 or for a locked stage.
    Show(GoPrevStageRedDot, cursor >= 2 && PrevStageHasReward(cursor - 1, difficulty));
    Show(GoNextStageRedDot, cursor < data->UnlockedStage && NextStageHasReward(cursor + 1, difficulty));
}

// After a language change: the title and the reward slots' minute labels in the new language.
void UISubPanel_Battle::RefreshStageInfo() {
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TableStage* row = data != nullptr ? data->GetStageRow(EffectiveCursor()) : nullptr;
    RefreshStageTitle(row);
    // The slots are initialised with CursorStage, so they wait until it holds a real stage.
    if (CursorStage != -1) RefreshRewardSlots(row, IsHard());
}

// The package buttons come with the package screens; until then the list stays empty.
void UISubPanel_Battle::RefreshPackageButtons() {
    if (PackageBtnList.empty() || !GameDataManager::HasInstance()) return;
    // Fetched once, so all buttons work from the same offers.
    const auto offers = GameDataManager::Instance()->GetRecommendPackageList(true, false);
    for (UICtrl_PackageBtn* button : PackageBtnList) {
        if (button != nullptr) button->Init(offers);
    }
}

// Moves the tab's cursor and the main manager's stage together, so that both name the same stage.
// The range is not checked here: the two callers keep the cursor between 1 and the unlocked stage.
void UISubPanel_Battle::MoveCursor(int stage) {
    Click();
    CursorStage = stage;
    if (GameMainManager* main = GameMainManager::Instance()) main->CurrStage = CursorStage;
    SetTabActive(true);
}

void UISubPanel_Battle::OnClickPrevStage() {
    // At the first stage the press does nothing and makes no sound; the next button does the same
    // at the last unlocked stage.
    if (EffectiveCursor() > 1) MoveCursor(EffectiveCursor() - 1);
}

void UISubPanel_Battle::OnClickNextStage() {
    if (EffectiveCursor() < UnlockedStage()) MoveCursor(EffectiveCursor() + 1);
}

void UISubPanel_Battle::ChangeDifficulty(int difficulty) {
    GameMainManager* main = GameMainManager::Instance();
    // Pressing the difficulty already chosen is ignored, without a click or a redraw.
    if (main == nullptr || main->CurrDifficulty == difficulty) return;
    Click();
    // Written before the refresh, which reads the difficulty back from the main manager.
    main->CurrDifficulty = difficulty;
    SetTabActive(true);
}

void UISubPanel_Battle::OnClickNormalDifficulty() { ChangeDifficulty(static_cast<int>(DifficultyType::Normal)); }
void UISubPanel_Battle::OnClickHardDifficulty() { ChangeDifficulty(static_cast<int>(DifficultyType::Hard)); }

// Collects the slots that can be claimed and have not been, in the order 4m, 7m, clear. With none
// there is no click and no toast.
void UISubPanel_Battle::OnClickReceiveClearReward() {
    std::vector<UICtrl_LobbyRewardSlot*> slots;
    for (UICtrl_LobbyRewardSlot* slot : {RewardSlot_4m, RewardSlot_7m, RewardSlot_Clear}) {
        if (slot != nullptr && slot->IsReceivable() && !slot->IsReceived()) slots.push_back(slot);
    }
    if (slots.empty()) return;
    Click();
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    // Started on the UI manager and not on this tab, and the routine is static, so it uses no
    // member of the tab.
    if (ui != nullptr) ui->StartRoutine(ClearRewardReceiveRoutine(std::move(slots)));
}

// The list is taken by value, so the coroutine keeps its own copy after the press handler has
// returned. The slots themselves are plain pointers and must outlive the routine.
engine::Routine UISubPanel_Battle::ClearRewardReceiveRoutine(std::vector<UICtrl_LobbyRewardSlot*> slots) {
    for (UICtrl_LobbyRewardSlot* slot : slots) {
        // Each slot's routine ends before the next one starts, with a frame between them. The
        // toast follows once, after the last slot.
        co_await slot->CreateReceiveRoutine();
        co_await engine::NextFrame{};
    }
    if (GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr) {
        ui->ShowToastById(ClearRewardToastTextIndex, 3.0f);
    }
}

void UISubPanel_Battle::OnClickAttendance() {
    // Like the mission, notice and skill book buttons, this clicks even when there is no lobby or
    // popup to open.
    Click();
    if (UIPanel_Lobby* lobby = Lobby()) ShowPopup(lobby->PopupAttendance);
}

void UISubPanel_Battle::OnClickMission() {
    Click();
    if (UIPanel_Lobby* lobby = Lobby()) ShowPopup(lobby->PopupMission);
}

void UISubPanel_Battle::OnClickNotice() {
    Click();
    if (UIPanel_Lobby* lobby = Lobby()) ShowPopup(lobby->PopupNotice);
}

void UISubPanel_Battle::OnClickSkillBook() {
    Click();
    if (UIPanel_Lobby* lobby = Lobby()) ShowPopup(lobby->PopupSkillBook);
}

void UISubPanel_Battle::OnClickAdFree() {
    Click();
    // This popup is opened through its own Init and not merely activated.
    if (UIPanel_Lobby* lobby = Lobby(); lobby != nullptr && lobby->PopupAdFreeProduct != nullptr) lobby->PopupAdFreeProduct->Init();
}

// Leaving the tab (another tab, or the lobby left) closes the lobby popups opened from here, without
// their click: the player pressed nothing of theirs.
void UISubPanel_Battle::OnDisable() {
    UIPanel_Lobby* lobby = Lobby();
    if (lobby == nullptr) return;
    // Each popup is tested first, so missing or closed ones are not touched. The test looks at the
    // popup's own active flag, because the parents may already be inactive when this runs.
    if (IsVisible(lobby->PopupNotice)) lobby->PopupNotice->Hide();
    if (IsVisible(lobby->PopupAttendance)) lobby->PopupAttendance->Close();
    if (IsVisible(lobby->PopupMission)) lobby->PopupMission->Close();
    if (IsVisible(lobby->PopupSkillBook)) lobby->PopupSkillBook->Close();
    if (IsVisible(lobby->PopupMail)) lobby->PopupMail->Close();
    if (IsVisible(lobby->PopupPackageProduct)) lobby->PopupPackageProduct->Close();
    if (IsVisible(lobby->PopupAdFreeProduct)) lobby->PopupAdFreeProduct->Close();
    if (IsVisible(lobby->PopupMigrate)) lobby->PopupMigrate->gameObject()->SetActive(false);
    if (IsVisible(lobby->PopupPassword)) lobby->PopupPassword->gameObject()->SetActive(false);
}
