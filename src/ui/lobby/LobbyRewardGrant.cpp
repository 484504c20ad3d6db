/*
 * Turns reward types and reward ids into changes of the player data, and plays the box opening
 * separately. The grant methods roll through GameDataManager, add what was rolled and return only
 * what a popup has to show; without a data manager they grant nothing. ShowBoxOpening never
 * touches the player data, so a caller grants first and shows afterwards.
 */
#include "ui/lobby/LobbyRewardGrant.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "framework/CommonExtensionUtil.h"
#include "framework/EquipmentGradeDraw.h"
#include "playerdata/GameDataManager.h"

namespace {

constexpr const char* kTag = "LobbyRewardGrant";
constexpr float kFadeOutSeconds = 0.8f;
constexpr float kFadeInSeconds = 0.5f;

}  // namespace

// Box types and numbers outside the enum all end in None, so a caller has to tell boxes apart with
// IsBox.
GoodsType LobbyRewardGrant::GoodsOf(int rewardType) {
    switch (static_cast<RewardType>(rewardType)) {
        case RewardType::Gem: return GoodsType::Gem;
        case RewardType::Gold: return GoodsType::Gold;
        case RewardType::WChip: return GoodsType::Chip;
        default: return GoodsType::None;
    }
}

bool LobbyRewardGrant::IsBox(int rewardType) {
    return rewardType == static_cast<int>(RewardType::WChipBox) || rewardType == static_cast<int>(RewardType::EquipBox);
}

// The result says whether the kind of goods is one handled here; the count is passed on unchecked.
bool LobbyRewardGrant::GrantGoods(GoodsType goods, int count) {
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return false;
    switch (goods) {
        case GoodsType::Gold: data->AddGold(count); return true;
        case GoodsType::Gem: data->AddGem(count); return true;
        case GoodsType::Chip: data->AddChip(count); return true;
        default: return false;
    }
}

LobbyRewardGrant::BoxContents LobbyRewardGrant::GrantChipBox(int rewardId) {
    BoxContents contents;
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return contents;
    const auto items = data->RollRewardItems(rewardId);
    if (!items) return contents;
    // Summed in 64 bits so that large item counts cannot overflow before the clamp below.
    long long chips = 0;
    for (const Ostra79::TableItem* item : *items) {
        if (item == nullptr) continue;
        // The id is recorded for each rolled item, chip or not, while only chip items raise the
        // total.
        contents.ItemIds.push_back(item->ITEM_INDEX);
        if (item->ITEM_TYPE == static_cast<int>(GoodsType::Chip)) chips += item->ITEM_COUNT;
    }
    // Brings the total into the int range: 30 and 50 chips give 80, a negative total gives 0 and
    // adds nothing.
    contents.ChipCount = static_cast<int>(std::clamp<long long>(chips, 0, 0x7fffffff));
    if (contents.ChipCount > 0) data->AddChip(contents.ChipCount);
    return contents;
}

bool LobbyRewardGrant::HasValidGradeWeights(std::string_view gradeWeights) {
    return EquipmentGradeDraw::ParseWeights(gradeWeights).has_value();
}

LobbyRewardGrant::BoxContents LobbyRewardGrant::GrantEquipBox(int rewardId, std::string_view gradeWeights,
                                                                const std::string& invalidGradeLine) {
    BoxContents contents;
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return contents;
    // Read before the roll, so a bad weight list ends the grant with no equipment rolled or added.
    const auto weights = EquipmentGradeDraw::ParseWeights(gradeWeights);
    if (!weights) {
        engine::Log::Error(kTag, invalidGradeLine);
        return contents;
    }
    const auto pieces = data->RollRewardEquipments(rewardId);
    if (!pieces) return contents;
    for (const Ostra79::TableEquipment* piece : *pieces) {
        if (piece == nullptr) continue;
        const int grade = EquipmentGradeDraw::Draw(*weights);
        if (grade <= 0) continue;
        // Both lists are filled only after the piece was really added, so they keep equal length
        // and entry i of one belongs to entry i of the other. A skipped piece leaves no gap.
        if (data->AddEquipment(piece->EQ_INDEX, grade) == nullptr) continue;
        contents.EquipmentIds.push_back(piece->EQ_INDEX);
        contents.EquipmentGrades.push_back(grade);
    }
    return contents;
}

int LobbyRewardGrant::EquipRoomNeeded(int rewardType, int rewardId) {
    if (rewardType != static_cast<int>(RewardType::EquipBox)) return 0;
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TableReward* reward = data != nullptr ? data->GetRewardRow(rewardId) : nullptr;
    if (reward == nullptr || reward->REWARD_CATEGORY != static_cast<int>(RewardCategory::Equipment)) return 0;
    // Fixed pieces plus the most that can be picked: a fixed list of "101/102/103" with a pick
    // count of 2 needs room for 5. A negative pick count adds nothing.
    return static_cast<int>(CommonExtensionUtil::SplitToIntList(reward->FIXED_ITEM_IDX, '/', true).size()) +
           std::max(0, reward->MAX_PICK_CNT);
}

void LobbyRewardGrant::ShowBoxOpening(int rewardType, bool premium, std::function<void()> onOpened) {
    GameSoundManager::Instance()->PlaySound(SoundType::GachaStart, 0.0f);
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    // With no UI manager there is nothing to animate, so the callback runs at once and the
    // caller's next step still happens.
    if (ui == nullptr) {
        if (onOpened) onOpened();
        return;
    }
    // The inner block runs once the screen is white, so the chest animation starts behind the
    // white and is uncovered by the fade back in.
    ui->Fade(true, engine::Colors::White, kFadeOutSeconds, [ui, rewardType, premium, onOpened = std::move(onOpened)] {
        ui->Fade(false, engine::Colors::White, kFadeInSeconds, nullptr);
        ui->PlayGachaBoxOpenAnim(static_cast<RewardType>(rewardType), premium, onOpened);
    });
}
