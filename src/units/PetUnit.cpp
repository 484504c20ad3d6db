#include "units/PetUnit.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

void PetUnit::PlayElecLine(engine::Entity target) {
    elecLineTargets_.push_back(target);
    GameSoundManager::Instance()->PlaySound(SoundType::Pet_Spark);
}

void PetUnit::SetActiveFx(bool shown) {
    if (GoAttackFx != nullptr) GoAttackFx->SetActive(shown);
}
