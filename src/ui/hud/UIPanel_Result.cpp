/*
 * Fills the result screen and then reveals it step by step in a routine. Init writes the texts and
 * slots and hides the parts before it starts the routine, whose handle is dropped once the lobby
 * button is shown or the sequence is stopped. A weapon unlock leaves the routine early and goes on
 * through callbacks of the UI manager, which drop the handle at their end. The way back to the
 * lobby uses the outcome and stage stored by Init to choose a package offer and to ask for a
 * review.
 */
#include "ui/hud/UIPanel_Result.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "flow/OstraRequestReviewController.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/HudNumberText.h"
#include "ui/hud/UICtrl_RewardSlot.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/shop/UIPopup_PackageProduct.h"
#include "ui/shop/UIPopup_ShopGachaRes.h"
#include "widgets/tween/OstraTweenNumberText.h"
#include "widgets/tween/OstraTweenScale.h"

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// The weapon the progress expects by the highest unlocked stage, None below stage 3.
WeaponType ProgressWeapon(int highestStage) {
    if (highestStage >= 3 && highestStage <= 7) return WeaponType::Shotgun;
    if (highestStage >= 8 && highestStage <= 14) return WeaponType::LaserBow;
    if (highestStage >= 15) return WeaponType::Gatling;
    return WeaponType::None;
}

}  // namespace

void UIPanel_Result::Init(bool cleared, bool hard, int stageIndex, float playTime, int killCount,
                          const std::vector<StageRewardEntry>& rewards, const Ostra79::TableWeapon* unlockedWeapon) {
    // A reveal still running from an earlier Init would go on switching parts on over the new
    // result.
    StopSequence();
    stageIndex_ = stageIndex;
    cleared_ = cleared;
    // Reads cleared_ and stageIndex_, so both must be stored first.
    UpdateConsecutiveFailCount();

    const GameDataManager* data = GameDataManager::Instance();
    if (TxtStageName != nullptr) {
        const Ostra79::TableStage* row = data != nullptr ? data->GetStageRow(stageIndex) : nullptr;
        TxtStageName->SetText(row != nullptr ? data->GetText(row->STAGE_NAME_IDX) : std::string());
        TxtStageName->SetColor(hard ? GameTuningConstants::HardStageTextColor : engine::Colors::White);
    }
    if (TxtPlayTime != nullptr) TxtPlayTime->SetText(FormatPlayTime(playTime));
    if (TxtBestRecord != nullptr && data != nullptr) {
        // The time of this run takes part in the maximum, so the line is right whether or not the
        // stored best already includes it: a stored 300 and a run of 320 show 320. A longer time
        // is the better one, and hard and normal stages have separate records.
        const float best = std::max(data->GetStageBestValue(stageIndex, hard ? 2 : 1), playTime);
        TxtBestRecord->SetText(engine::Format::String(BestRecordFormat, data->GetText(kTxtBestRecord), FormatPlayTime(best)));
    }
    if (OtwKillCnt != nullptr) OtwKillCnt->SetValue(0);
    SetActive(GoStageNameBg, cleared);
    RefreshRewardSlots(rewards);
    // The parts are switched off before the panel is switched on; otherwise those left on by the
    // previous result would show ahead of their step.
    for (engine::GameObject* part : {GoVictory, GoDefeat, GoStageName, GoRecord, GoRewardSlots, GoLobbyBtn, GoFadeProtector}) {
        SetActive(part, false);
    }
    gameObject()->SetActive(true);
    sequenceRoutine_ = StartRoutine(ResultSequenceRoutine(this, cleared, killCount, unlockedWeapon));
}

// Tracks losses on the highest unlocked stage while the weapon expected there is missing. Such a
// loss raises the count, while a clear, a loss on another stage or owning the weapon sets a
// running count back to 0. The data is written only when the value changes.
void UIPanel_Result::UpdateConsecutiveFailCount() {
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    const int count = data->ConsecutiveFailCnt;
    int next = count;
    if (IsMissingProgressWeapon()) {
        if (!cleared_ && stageIndex_ == data->UnlockedStage) {
            // A count above 0 is left alone, so a first loss turns 0 into 1 and a second one keeps
            // 1. That is enough for OfferRecommendPackage, which asks only for at least 1.
            if (count <= 0) next = count + 1;
        } else if (count > 0) {
            next = 0;
        }
    } else {
        next = 0;
    }
    if (next != count) data->SetConsecutiveFailCount(next);
}

bool UIPanel_Result::IsMissingProgressWeapon() {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return false;
    const WeaponType weapon = ProgressWeapon(data->UnlockedStage);
    // Below stage 3 no weapon is expected, so nothing can be missing there and the answer is
    // false.
    return weapon != WeaponType::None && !data->IsWeaponOwned(weapon);
}

std::string UIPanel_Result::FormatPlayTime(float seconds) {
    return HudNumberText::Duration(seconds, PlayTimeFormat, PlayTimeHourFormat, PlayTimeNumberFormat);
}

void UIPanel_Result::RefreshRewardSlots(const std::vector<StageRewardEntry>& rewards) {
    if (SlotList.empty()) return;
    // Slots and rewards are paired by position. With five slots and three rewards the last two
    // slots are cleared; rewards beyond the last slot are not shown.
    for (std::size_t i = 0; i < SlotList.size(); ++i) {
        UICtrl_RewardSlot* slot = SlotList[i];
        if (slot == nullptr) continue;
        if (i < rewards.size()) {
            slot->Set(rewards[i].Source, rewards[i].Goods, rewards[i].Count);
        } else {
            slot->Clear();
        }
        if (slot->OtwScale != nullptr) slot->OtwScale->Init(true);
    }
}

// The waits add up from the start: banner at 3.0 s, stage name at 3.5, record at 4.0, rewards and
// kill count at 4.5, and the first reward slot at 6.5 when a kill counter is set. The routine
// keeps a raw panel pointer across these waits, so it has to be stopped when the panel is
// disabled, which OnDisable does.
engine::Routine UIPanel_Result::ResultSequenceRoutine(UIPanel_Result* panel, bool victory, int killCount,
                                                      const Ostra79::TableWeapon* unlockedWeapon) {
    co_await engine::WaitForSeconds(FirstWait);
    SetActive(panel->GoFadeProtector, true);
    co_await panel->stepWait_;
    SetActive(victory ? panel->GoVictory : panel->GoDefeat, true);
    GameSoundManager::Instance()->PlaySound(victory ? SoundType::ResultVictory : SoundType::ResultDefeat);
    if (GameMainManager* main = GameMainManager::Instance()) main->Vibrate();
    co_await panel->stepWait_;
    SetActive(panel->GoStageName, true);
    co_await panel->stepWait_;
    SetActive(panel->GoRecord, true);
    co_await panel->stepWait_;
    if (panel->GoRewardSlots != nullptr) {
        panel->GoRewardSlots->SetActive(true);
        if (panel->OtwKillCnt != nullptr) panel->OtwKillCnt->CountTo(0, killCount, KillCountDuration, 0.0f, nullptr, nullptr);
    }
    // Lasts as long as the count-up, so the first reward appears only after the number has come to
    // rest.
    if (panel->OtwKillCnt != nullptr) co_await engine::WaitForSeconds(KillCountDuration);
    co_await panel->stepWait_;

    for (UICtrl_RewardSlot* slot : panel->SlotList) {
        // Skipped slots cost no time; each filled one holds the sequence for the length of its own
        // scale tween.
        if (slot == nullptr || slot->OtwScale == nullptr || slot->IsEmpty()) continue;
        slot->OtwScale->Play();
        co_await engine::WaitForSeconds(slot->OtwScale->Duration);
    }

    GameUIManager* ui = GameUIManager::Instance();
    // This ending returns without dropping the handle, so CanGoLobby stays false until
    // UnlockWeaponSteps is through. Without a UI manager or lobby panel the plain ending below
    // runs instead, and the lobby button still appears.
    if (unlockedWeapon != nullptr && ui != nullptr && ui->PnLobby != nullptr) {
        GameSoundManager::Instance()->PlaySound(SoundType::GachaStart);
        const ResultUnlockWeaponArgs args{unlockedWeapon, panel};
        // The arguments are captured by value because the routine's locals are gone by the time
        // the fade ends.
        ui->Fade(true, engine::Colors::White, WhiteFadeOut, [args] { UnlockWeaponSteps(args); });
        co_return;
    }
    co_await engine::WaitForSeconds(LobbyButtonWait);
    SetActive(panel->GoLobbyBtn, true);
    panel->ForgetSequence();
}

// The chest stays up behind the weapon's result card; the card's close hides it and uncovers the
// lobby button shown here.
void UIPanel_Result::UnlockWeaponSteps(ResultUnlockWeaponArgs args) {
    GameUIManager* ui = GameUIManager::Instance();
    if (ui == nullptr) return;
    const int panelId = args.Panel != nullptr ? args.Panel->instanceId() : 0;
    ui->Fade(false, engine::Colors::White, WhiteFadeIn, nullptr);
    ui->PlayGachaOpenAnim(true, [args, panelId] {
        GameUIManager* manager = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
        if (manager != nullptr && manager->PopupGachaResult != nullptr) manager->PopupGachaResult->Init(args.UnlockedWeapon);
        // The panel may have been destroyed during the animation, so its id is checked before the
        // pointer is used. The result card is opened ahead of this check and does not depend on
        // the panel.
        if (!engine::Scene::IsAlive(panelId)) return;
        SetActive(args.Panel->GoLobbyBtn, true);
        args.Panel->ForgetSequence();
    });
}

void UIPanel_Result::StopSequence() {
    if (sequenceRoutine_) StopRoutine(sequenceRoutine_);
    // The empty handle is what IsSequenceRunning and CanGoLobby read as no reveal in progress.
    sequenceRoutine_ = {};
}

bool UIPanel_Result::CanGoLobby() const {
    return GoLobbyBtn != nullptr && GoLobbyBtn->activeInHierarchy() && !sequenceRoutine_;
}

void UIPanel_Result::OnClickLobby() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click);
    GameUIManager* ui = GameUIManager::Instance();
    if (ui != nullptr) ui->ChangeUIState(UIStateType::Lobby, true, [this] { OfferRecommendPackage(); });
}

// Offers at most one package. The first pack has priority; a weapon pack is considered only when
// the first pack is not due.
void UIPanel_Result::OfferRecommendPackage() {
    GameDataManager* data = GameDataManager::Instance();
    GameUIManager* ui = GameUIManager::Instance();
    PackageType package = PackageType::None;
    if (data != nullptr) {
        const int h = data->UnlockedStage;
        if (h >= 2 && data->IsRecommendPackageEligible(PackageType::FirstPack)) {
            package = PackageType::FirstPack;
        } else if (!cleared_ && stageIndex_ == h) {
            PackageType candidate = PackageType::None;
            WeaponType weapon = WeaponType::None;
            if (h >= 3 && h <= 7) {
                candidate = PackageType::WPack_ShotGun;
                weapon = WeaponType::Shotgun;
            } else if (h >= 8 && h <= 14) {
                candidate = PackageType::WPack_Bow;
                weapon = WeaponType::LaserBow;
            } else if (h >= 15 && h <= 20) {
                candidate = PackageType::WPack_Gatling_1;
                weapon = WeaponType::Gatling;
            } else if (h >= 22) {
                candidate = PackageType::WPack_Gatling_2;
                weapon = WeaponType::Gatling;
            }
            // Init has already counted the current loss, so one loss is enough. For example,
            // losing stage 9 as the highest unlocked stage without owning the LaserBow gives a
            // count of 1 and offers WPack_Bow, if that package is still eligible.
            if (candidate != PackageType::None && !data->IsWeaponOwned(weapon) && data->ConsecutiveFailCnt >= 1 &&
                data->IsRecommendPackageEligible(candidate)) {
                package = candidate;
            }
        }
        if (package != PackageType::None) {
            // Recorded before the popup is looked up, so the record does not depend on the lobby
            // panel being there.
            data->AddRecommendPackage(package);
            if (ui != nullptr && ui->PnLobby != nullptr && ui->PnLobby->PopupPackageProduct != nullptr) {
                ui->PnLobby->PopupPackageProduct->Init(package);
                ui->RefreshBattlePackageButtons();
            }
        }
    }
    if (ui == nullptr) return;
    const int self = instanceId();
    // Runs with or without an offer. The review waits for the end of the fade, by which time the
    // panel may be gone, hence the check by id.
    ui->FadeBlack(false, GameTuningConstants::FadeDuration, [this, self] {
        if (engine::Scene::IsAlive(self)) RequestReview();
    });
}

void UIPanel_Result::RequestReview() {
    if (!cleared_) return;
    if (OstraRequestReviewController* review = OstraRequestReviewController::Instance()) {
        review->TryRequestReviewOnStage(stageIndex_, nullptr);
    }
}

void UIPanel_Result::OnDisable() { StopSequence(); }
