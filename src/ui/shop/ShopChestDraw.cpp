/*
 * Rolls the content of a shop chest first and hands it out later. Prepare only reads the player
 * data and returns nothing if any check fails; Apply adds the stored chips or pieces and counts
 * the mission progress. Both branch on the chest's kind, which Prepare copies into BoxKind.
 */
#include "ui/shop/ShopChestDraw.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/EquipmentGradeDraw.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionProgressBook.h"
#include "playerdata/OwnedEquipRecord.h"
#include "tables/TableEnums.h"
#include "tables/TableEquipment.h"
#include "tables/TableItem.h"
#include "tables/TableProduct.h"

std::string ShopChestDraw::GradeErrorLine(const Ostra79::TableProduct& row) {
    return engine::Format::String("Invalid Grade ChanceData!!!, Check TableProduct's Chance Data, TableIndex : {0}", row.ProductIndex);
}

std::optional<ShopChestDraw> ShopChestDraw::Prepare(const Ostra79::TableProduct& row) {
    GameDataManager* data = GameDataManager::Instance();
    ShopChestDraw draw;
    draw.BoxKind = row.ProductType;
    // Chip chests need no equipment slots, so they return before the grades and the room check.
    if (row.ProductType == static_cast<int>(RewardType::WChipBox)) {
        auto items = data->RollRewardItems(row.RewardIndex);
        if (!items || items->empty()) return std::nullopt;
        draw.Items = std::move(*items);
        return draw;
    }
    if (row.ProductType != static_cast<int>(RewardType::EquipBox)) return std::nullopt;
    auto rows = data->RollRewardEquipments(row.RewardIndex);
    if (!rows || rows->empty()) return std::nullopt;
    const std::optional<std::vector<float>> weights = EquipmentGradeDraw::ParseWeights(row.GradeChance);
    if (!weights) {
        engine::Log::Error("Shop", GradeErrorLine(row));
        return std::nullopt;
    }
    // The grades are drawn now, one draw per piece; the pieces are placed only by Apply.
    for (const Ostra79::TableEquipment* piece : *rows) {
        if (piece == nullptr) continue;
        const int grade = EquipmentGradeDraw::Draw(*weights);
        // A piece that draws no grade is dropped and takes no room.
        if (grade > 0) draw.Pieces.emplace_back(piece->EQ_INDEX, grade);
    }
    if (draw.Pieces.empty()) return std::nullopt;
    // Counted after the draw: ten rows of which two got no grade need eight free slots. Apply does
    // not count again, so the slots must not be filled in between.
    if (data->GetFreeEquipSlotCount() < static_cast<int>(draw.Pieces.size())) return std::nullopt;
    return draw;
}

void ShopChestDraw::Apply() {
    GameDataManager* data = GameDataManager::Instance();
    if (BoxKind == static_cast<int>(RewardType::WChipBox)) {
        int chips = 0;
        for (const Ostra79::TableItem* item : Items) {
            // Other goods in the roll are passed over and not added.
            if (item != nullptr && item->ITEM_TYPE == static_cast<int>(GoodsType::Chip)) chips += item->ITEM_COUNT;
        }
        if (chips > 0) data->AddChip(chips);
        ChipsAdded = chips;
        // One step of progress per chest, however many chips it held.
        if (data->MissionBook) data->MissionBook->AddProgress(MissionType::ChipGacha, 1);
        return;
    }
    // Keeps Records in line with Pieces, one entry each. A second Apply would still hand the
    // pieces out again.
    Records.clear();
    for (const auto& [tableId, grade] : Pieces) Records.push_back(data->AddEquipment(tableId, grade));
    if (data->MissionBook) data->MissionBook->AddProgress(MissionType::EquipGacha, 1);
}
