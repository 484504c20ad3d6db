// The player unit of a stage: made from the selected character's template, kept between stages and
// made again only when the character changes.
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "flow/GameMainManager.h"
#include "playerdata/GameDataManager.h"
#include "units/PlayerUnit.h"

namespace {

constexpr const char* kTag = "GameMainManager";
constexpr float kUnitYaw = -45.0f;
constexpr float kUnitScale = 1.5f;

}  // namespace

void GameMainManager::SpawnPlayer(const engine::float3& position) {
    // Opens the new stage for OnStageEnd, which ignores calls while this flag is set. It is
    // cleared even if no unit can be made below.
    stageEnded_ = false;
    const GameDataManager* data = GameDataManager::Instance();
    const int selected = data != nullptr ? data->SelectPlayer : 0;
    // The same character keeps its unit from the last stage; only a changed selection goes through
    // the destroy and load steps.
    if (SpawnedPlayerUnit == nullptr || SpawnedPlayerUnit->PlayerIdx != selected) {
        if (SpawnedPlayerUnit != nullptr) {
            // CurrPlayer may point to the same unit, so it is cleared before the object is
            // destroyed and cannot be left dangling.
            if (CurrPlayer == SpawnedPlayerUnit) CurrPlayer = nullptr;
            engine::Scene::Destroy(SpawnedPlayerUnit->gameObject());
            SpawnedPlayerUnit = nullptr;
        }
        for (int k = 0; k < PlayerUnitSlotCount; ++k) {
            const engine::PrefabAsset*& slot = PlayerUnitResArray[static_cast<size_t>(k)];
            // Characters count from 1 and slots from 0: character 3 uses slot 2. A selection
            // outside 1 to 12, such as the 0 used without player data, matches no slot, so all are
            // emptied and the error below is logged.
            if (k != selected - 1) {
                // Only the selected character's template stays loaded.
                slot = nullptr;
                continue;
            }
            if (slot == nullptr) slot = engine::Resources::Load(engine::Format::String(PlayerUnitPathFormat, selected));
            if (slot == nullptr || SpawnedPlayerUnit != nullptr) continue;
            engine::GameObject* object = engine::Scene::Instantiate(slot, transform());
            PlayerUnit* unit = object != nullptr ? object->GetComponent<PlayerUnit>() : nullptr;
            if (unit == nullptr) {
                // A template without a PlayerUnit component is of no use here, so its fresh
                // instance is removed instead of staying under this manager.
                if (object != nullptr) engine::Scene::Destroy(object);
                continue;
            }
            unit->PlayerIdx = selected;
            engine::Transform* t = object->transform();
            t->SetLocalPosition(engine::float3(0.0f));
            t->SetLocalEulerAngles(engine::float3(0.0f, kUnitYaw, 0.0f));
            t->SetLocalScale(engine::float3(kUnitScale));
            SpawnedPlayerUnit = unit;
        }
        if (SpawnedPlayerUnit == nullptr) {
            engine::Log::Error(kTag, engine::Format::String("no player unit for character {0} (template \"{1}\")",
                                                            selected, engine::Format::String(PlayerUnitPathFormat, selected)));
            return;
        }
    }
    // CleanUpStage switched a reused unit off, so it is made active again before it is reset and
    // placed.
    SpawnedPlayerUnit->gameObject()->SetActive(true);
    CurrPlayer = SpawnedPlayerUnit;
    SpawnedPlayerUnit->ResetUnit(position);
    AttachAudioListener(SpawnedPlayerUnit->transform());
}
