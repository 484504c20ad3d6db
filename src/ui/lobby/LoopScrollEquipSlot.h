#pragma once
// A template and data source for a looped multi-column scroll list of equipment squares: cells are
// copies of one template object, pooled when they scroll out. It fills no cell data (it logs the
// index); the equipment grid itself does not use it.
#include <stack>

#include "engine/core/Component.h"
#include "engine/ui/LoopScrollRect.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LoopScrollEquipSlot : public engine::Component, public engine::LoopScrollPrefabSource, public engine::LoopScrollDataSource {
public:
    engine::GameObject* item = nullptr;
    int totalCount = -1;
    engine::LoopScrollRect* LoopScrRect = nullptr;
    std::stack<engine::GameObject*> Pool;

    void Start() override;
    void OnEnable() override {}
    engine::GameObject* GetObject(int index) override;
    void ReturnObject(engine::Transform* cell) override;
    void ProvideData(engine::Transform* cell, int index) override;
};
