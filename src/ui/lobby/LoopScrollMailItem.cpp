/*
 * Supplies pooled mail cells to a loop scroll list and keeps their remaining time up to date. The
 * scroll list pulls cells through GetObject, fills them through ProvideData and gives them back
 * through ReturnObject; CollectCells then records the cells under the content in MailItems, which
 * the refresh routine walks while the component is enabled.
 */
#include "ui/lobby/LoopScrollMailItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ui/lobby/UIListItem_Mail.h"

void LoopScrollMailItem::Awake() {
    if (LoopScrRect == nullptr) LoopScrRect = GetComponent<engine::LoopScrollRect>();
    if (LoopScrRect == nullptr) return;
    // The sources must be in place before RefillCells, which asks them for cells.
    LoopScrRect->prefabSource = this;
    LoopScrRect->dataSource = this;
    LoopScrRect->totalCount = 0;
    LoopScrRect->RefillCells();
    CollectCells();
}

void LoopScrollMailItem::OnEnable() {
    // Stopping a routine that is still held keeps it to one at a time, so cells are not refreshed
    // twice per tick.
    if (RefreshRoutine.valid()) StopRoutine(RefreshRoutine);
    RefreshRoutine = StartRoutine(MailListRefreshRoutine(this));
}

void LoopScrollMailItem::OnDisable() {
    if (RefreshRoutine.valid()) StopRoutine(RefreshRoutine);
    RefreshRoutine = {};
}

void LoopScrollMailItem::CollectCells() {
    MailItems.clear();
    if (LoopScrRect == nullptr || LoopScrRect->content() == nullptr) return;
    // Hidden cells are included, so the routine checks visibility itself. Pooled cells hang under
    // the list, not the content, and are left out.
    for (UIListItem_Mail* cell : LoopScrRect->content()->GetComponentsInChildren<UIListItem_Mail>(true)) MailItems.push_back(cell);
}

void LoopScrollMailItem::RefreshList() {
    if (GoEmpty != nullptr) GoEmpty->SetActive(true);
    if (LoopScrRect == nullptr) return;
    LoopScrRect->totalCount = 0;
    LoopScrRect->RefreshCells();
    CollectCells();
    if (LoopScrRect->prefabSource != nullptr && static_cast<int>(MailItems.size()) < LoopScrRect->totalCount) LoopScrRect->RefillCells();
}

engine::GameObject* LoopScrollMailItem::GetObject(int /*index*/) {
    if (!CellPool.empty()) {
        engine::GameObject* cell = CellPool.top();
        CellPool.pop();
        cell->SetActive(true);
        return cell;
    }
    if (item == nullptr) return nullptr;
    engine::GameObject* cell = engine::Scene::Instantiate(item, nullptr);
    if (cell != nullptr) {
        // The template is kept hidden and its copy starts hidden too, so it has to be switched on.
        cell->SetActive(true);
        ++CellsMade;
    }
    return cell;
}

// Nothing in a cell listens for its return; it is hidden and kept under the list for reuse.
void LoopScrollMailItem::ReturnObject(engine::Transform* cell) {
    if (cell == nullptr) return;
    cell->gameObject()->SetActive(false);
    cell->SetParent(transform(), false);
    CellPool.push(cell->gameObject());
}

void LoopScrollMailItem::ProvideData(engine::Transform* cell, int index) {
    if (cell == nullptr) return;
    if (UIListItem_Mail* mail = cell->GetComponent<UIListItem_Mail>()) mail->ScrollCellIndex(index);
}

engine::Routine LoopScrollMailItem::MailListRefreshRoutine(LoopScrollMailItem* list) {
    while (true) {
        // Waits in real time, so the times keep running when game time is paused.
        co_await list->RefreshWait;
        for (UIListItem_Mail* cell : list->MailItems) {
            if (cell != nullptr && cell->gameObject()->activeInHierarchy()) cell->RefreshTime();
        }
    }
}
