/*
 * Feeds a loop scroll list from a stack of reusable cells: the list asks GetObject for a cell and
 * gives it back through ReturnObject.
 */
#include "ui/lobby/LoopScrollEquipSlot.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/GameTuningConstants.h"

void LoopScrollEquipSlot::Start() {
    LoopScrRect = GetComponent<engine::LoopScrollRect>();
    if (LoopScrRect == nullptr) return;
    // Both sources are set before the refill, which draws its cells from them.
    LoopScrRect->prefabSource = this;
    LoopScrRect->dataSource = this;
    LoopScrRect->RefillCells(0);
    LoopScrRect->ScrollToCellWithinTime(0, std::max(GameTuningConstants::EquipListScrollTime, 0.0f));
}

engine::GameObject* LoopScrollEquipSlot::GetObject(int /*index*/) {
    if (!Pool.empty()) {
        engine::GameObject* pooled = Pool.top();
        Pool.pop();
        pooled->SetActive(true);
        return pooled;
    }
    return item != nullptr ? engine::Scene::Instantiate(item) : nullptr;
}

void LoopScrollEquipSlot::ReturnObject(engine::Transform* cell) {
    if (cell == nullptr) return;
    cell->gameObject()->SetActive(false);
    // Moves the hidden cell out of the scroll content, so the content holds only cells in use.
    cell->SetParent(transform(), false);
    Pool.push(cell->gameObject());
}

void LoopScrollEquipSlot::ProvideData(engine::Transform* /*cell*/, int index) {
    engine::Log::Info("LoopScrollEquipSlot", std::to_string(index));
}
