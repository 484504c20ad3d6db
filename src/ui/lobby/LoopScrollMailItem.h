#pragma once
// The mail list's cell source and data source: cells are pooled and reused before new ones are made,
// and a routine refreshes the remaining time of the visible cells every second.
#include <stack>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/LoopScrollRect.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class UIListItem_Mail;

class LoopScrollMailItem : public engine::Component, public engine::LoopScrollPrefabSource, public engine::LoopScrollDataSource {
public:
    engine::WaitForSecondsRealtime RefreshWait{1.0f};
    engine::GameObject* GoEmpty = nullptr;
    // The template of a cell (kept hidden).
    engine::GameObject* item = nullptr;
    engine::LoopScrollRect* LoopScrRect = nullptr;
    std::vector<UIListItem_Mail*> MailItems;
    engine::RoutineHandle RefreshRoutine;
    std::stack<engine::GameObject*> CellPool;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshList();
    engine::GameObject* GetObject(int index) override;
    void ReturnObject(engine::Transform* cell) override;
    void ProvideData(engine::Transform* cell, int index) override;

    // Cells made from the template so far.
    int CellsMade = 0;

private:
    void CollectCells();
    static engine::Routine MailListRefreshRoutine(LoopScrollMailItem* list);
};
