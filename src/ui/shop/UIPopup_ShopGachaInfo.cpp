#include "ui/shop/UIPopup_ShopGachaInfo.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameSoundManager.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableEnums.h"
#include "tables/TableItem.h"
#include "tables/TableProduct.h"
#include "tables/TableReward.h"
#include "ui/shop/UICtrl_GachaInfoSlot.h"

namespace {

std::vector<std::string_view> Cells(std::string_view text) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('/', start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        cells.push_back(text.substr(start, stop - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return cells;
}

std::string_view Trim(std::string_view cell) {
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) cell.remove_prefix(1);
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t' || cell.back() == '\r')) cell.remove_suffix(1);
    return cell;
}

}  // namespace

std::vector<std::pair<int, int>> UIPopup_ShopGachaInfo::PairIdsAndWeights(std::string_view ids, std::string_view weights) {
    const std::vector<std::string_view> idCells = Cells(ids);
    const std::vector<std::string_view> weightCells = Cells(weights);
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < idCells.size() && i < weightCells.size(); ++i) {
        const std::optional<int> id = engine::Format::ParseInt(Trim(idCells[i]));
        const std::optional<int> weight = engine::Format::ParseInt(Trim(weightCells[i]));
        if (!id || !weight || *id <= 0 || *weight <= 0) continue;
        pairs.emplace_back(*id, *weight);
    }
    return pairs;
}

void UIPopup_ShopGachaInfo::Init(const Ostra79::TableProduct* row) {
    if (row == nullptr) return;
    int shown = 0;
    if (row->ProductType == static_cast<int>(RewardType::WChipBox)) {
        shown = FillChipChest(*row);
    } else if (row->ProductType == static_cast<int>(RewardType::EquipBox)) {
        shown = FillEquipChest(*row);
    } else {
        return;
    }
    shown_ = shown;
    if (RTransBg != nullptr) RTransBg->SetSizeWithCurrentAnchors(1, GetBgHeight(shown));
    gameObject()->SetActive(true);
}

// The chip chest's weights are whole percentages; several items of one grade add up under the name of
// the first of them.
int UIPopup_ShopGachaInfo::FillChipChest(const Ostra79::TableProduct& row) {
    const GameDataManager* data = GameDataManager::Instance();
    std::map<int, std::pair<std::string, int>> grades;  // grade -> (title, weight sum)
    if (const Ostra79::TableReward* reward = data->GetRewardRow(row.RewardIndex)) {
        for (const auto& [id, weight] : PairIdsAndWeights(reward->PICK_ITEM_IDX, reward->PICK_ITEM_CHANCE)) {
            const Ostra79::TableItem* item = data->GetItemRow(id);
            if (item == nullptr) continue;
            auto it = grades.find(item->ITEM_GRADE);
            if (it == grades.end()) it = grades.emplace(item->ITEM_GRADE, std::make_pair(data->GetText(item->ITEM_NAME_IDX), 0)).first;
            it->second.second += weight;
        }
    }
    int shown = 0;
    for (std::size_t j = 0; j < SlotList.size(); ++j) {
        UICtrl_GachaInfoSlot* slot = SlotList[j];
        if (slot == nullptr) continue;
        auto it = grades.find(static_cast<int>(j) + 1);
        const bool show = it != grades.end() && it->second.second > 0;
        if (show) {
            slot->Init(false, it->second.first, it->second.second);
            ++shown;
        }
        slot->gameObject()->SetActive(show);
    }
    return shown;
}

// The equipment chest's weights are fractions, shown as whole percentages.
int UIPopup_ShopGachaInfo::FillEquipChest(const Ostra79::TableProduct& row) {
    const GameDataManager* data = GameDataManager::Instance();
    const std::vector<float> weights = CommonExtensionUtil::SplitToFloatList(row.GradeChance, '/');
    int shown = 0;
    for (std::size_t j = 0; j < SlotList.size(); ++j) {
        UICtrl_GachaInfoSlot* slot = SlotList[j];
        if (slot == nullptr) continue;
        const bool show = j < weights.size() && weights[j] > 0.0f;
        if (show) {
            const float percent = weights[j] * 100.0f;  // single precision: 0.025 shows 2, as 2.5 rounds to even
            slot->Init(true, data->GetText(GradeTitleTextIndex + static_cast<int>(j)), engine::Format::RoundToInt(percent));
            ++shown;
        }
        slot->gameObject()->SetActive(show);
    }
    return shown;
}

float UIPopup_ShopGachaInfo::GetBgHeight(int rowCount) const {
    if (GridInfo != nullptr) return BgBaseHeight + static_cast<float>(rowCount) * (GridInfo->cellSize.y + GridInfo->spacing.y);
    if (RTransBg != nullptr) return RTransBg->sizeDelta().y;
    return BgDefaultHeight;
}

void UIPopup_ShopGachaInfo::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    Close();
}

void UIPopup_ShopGachaInfo::Close() { gameObject()->SetActive(false); }

bool UIPopup_ShopGachaInfo::IsOpen() const { return gameObject()->activeInHierarchy(); }
