/*
 * Shows one stage reward and pays it out. Init copies the stage, difficulty and reward entry, then
 * draws the slot from two questions: IsReceivable looks at the stage's clear and best value,
 * IsReceived at its record flags. CreateReceiveRoutine asks both again before it grants anything
 * and sets the flag afterwards, so a later run stops at the first check.
 */
#include "ui/lobby/UICtrl_LobbyRewardSlot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/ResourceManager.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/GameDataManager.h"

namespace {

constexpr engine::Color kReceivableDot{88.0f / 255.0f, 157.0f / 255.0f, 1.0f, 1.0f};

// Best play time, in seconds, that opens the 4- and 7-minute rewards.
float OpeningSeconds(StageRewardType kind, int stage) {
    // A kind other than ClearTime4m falls through to the second line, so callers check the kind
    // before they ask.
    if (kind == StageRewardType::ClearTime4m) return stage == 1 ? 60.0f : 240.0f;
    return stage == 1 ? 180.0f : 420.0f;
}

// Taken from the same threshold as the check, so label and rule stay in step: 420 seconds gives 7,
// and 180 on stage 1 gives 3. The cast drops any part of a minute.
int MinutesOf(StageRewardType kind, int stage) { return static_cast<int>(OpeningSeconds(kind, stage) / 60.0f); }

}  // namespace

void UICtrl_LobbyRewardSlot::Init(int stage, const StageRewardEntry& reward, int difficulty) {
    Stage = stage;
    Difficulty = difficulty;
    Reward = reward;
    const ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
    for (engine::Image* icon : ImgIcon) {
        if (icon != nullptr && resources != nullptr) icon->SetSprite(resources->ResSpriteBundle.GetItemIcon(static_cast<GoodsType>(reward.Goods)));
    }
    for (engine::Text* count : TxtCnt) {
        if (count != nullptr) count->SetText(CommonExtensionUtil::ToNumberText(reward.Count));
    }
    if (TxtMinute != nullptr) {
        const auto kind = static_cast<StageRewardType>(reward.Source);
        const GameDataManager* data = GameDataManager::Instance();
        std::string label;
        if (data != nullptr && (kind == StageRewardType::ClearTime4m || kind == StageRewardType::ClearTime7m)) {
            // The number goes into the inner text first, and that result into the outer label. For
            // a first-clear reward the label stays empty, which wipes text from an earlier Init.
            label = data->GetText(MinuteLabelTextIndex, {data->GetText(MinuteTextIndex, {MinutesOf(kind, stage)})});
        }
        TxtMinute->SetText(label);
    }
    const bool receivable = IsReceivable();
    const bool received = IsReceived();
    if (ImgRecvCheck != nullptr) ImgRecvCheck->SetFillAmount(received ? 1.0f : 0.0f);
    ShowReceivable(receivable);
    ShowButtons(receivable, received);
}

bool UICtrl_LobbyRewardSlot::IsReceivable() const {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return false;
    const auto kind = static_cast<StageRewardType>(Reward.Source);
    const bool cleared = data->IsStageCleared(Stage, Difficulty);
    switch (kind) {
        case StageRewardType::ClearTime4m:
        // A clear opens both timed rewards whatever the best value is. Without one the limit is
        // inclusive: on stage 2 a best of 240 opens the 4-minute reward and leaves the 7-minute
        // one closed.
        case StageRewardType::ClearTime7m: return cleared || data->GetStageBestValue(Stage, Difficulty) >= OpeningSeconds(kind, Stage);
        case StageRewardType::FirstClear: return cleared;
        default: return false;
    }
}

bool UICtrl_LobbyRewardSlot::IsReceived() const {
    const GameDataManager* data = GameDataManager::Instance();
    // Missing data counts as received here and as not receivable above, so either answer alone is
    // enough to stop a grant.
    if (data == nullptr) return true;
    switch (static_cast<StageRewardType>(Reward.Source)) {
        case StageRewardType::ClearTime4m: return data->GetStageRecordFlag1(Stage, Difficulty);
        case StageRewardType::ClearTime7m: return data->GetStageRecordFlag2(Stage, Difficulty);
        case StageRewardType::FirstClear: return data->GetStageRecordFlag3(Stage, Difficulty);
        default: return true;
    }
}

void UICtrl_LobbyRewardSlot::ShowReceivable(bool receivable) {
    for (engine::Image* dot : ImgDots) {
        if (dot != nullptr) dot->SetColor(receivable ? kReceivableDot : engine::Colors::White);
    }
}

void UICtrl_LobbyRewardSlot::ShowButtons(bool receivable, bool received) {
    // Both objects need receivable, so a closed reward shows neither the button nor the mark.
    if (GoReceiveBtn != nullptr) GoReceiveBtn->SetActive(receivable && !received);
    if (GoComplete != nullptr) GoComplete->SetActive(receivable && received);
}

// There is no co_await in the body, so once it is resumed it runs to the end; the grant does not
// wait for the half-second check animation.
engine::Routine UICtrl_LobbyRewardSlot::CreateReceiveRoutine() {
    if (!IsReceivable() || IsReceived()) co_return;
    ShowReceivable(true);
    ShowButtons(true, true);
    if (ImgRecvCheck != nullptr) {
        // The instance id doubles as the tween id, so an earlier fill on this slot is killed
        // before the new one starts from 0 and the two do not write to the same image.
        const std::string id = std::to_string(gameObject()->instanceId());
        engine::TweenManager::Main().Kill(id);
        ImgRecvCheck->SetFillAmount(0.0f);
        engine::TweenShortcuts::FillAmount(*ImgRecvCheck, 1.0f, CheckFillSeconds).SetEase(engine::Ease::Linear).SetId(id);
    }
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) co_return;
    switch (static_cast<GoodsType>(Reward.Goods)) {
        case GoodsType::Chip: data->AddChip(Reward.Count); break;
        case GoodsType::Gem: data->AddGem(Reward.Count); break;
        case GoodsType::Gold: data->AddGold(Reward.Count); break;
        default: break;
    }
    // Must mirror IsReceived: 4 minutes is flag 1, 7 minutes flag 2, first clear flag 3. With a
    // mismatch the slot would still read as not taken after a grant and could be claimed again.
    switch (static_cast<StageRewardType>(Reward.Source)) {
        case StageRewardType::FirstClear: data->SetStageRecordFlag3(Stage, Difficulty); break;
        case StageRewardType::ClearTime7m: data->SetStageRecordFlag2(Stage, Difficulty); break;
        case StageRewardType::ClearTime4m: data->SetStageRecordFlag1(Stage, Difficulty); break;
        default: break;
    }
}
