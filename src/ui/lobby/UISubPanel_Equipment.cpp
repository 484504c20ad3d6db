#include "ui/lobby/UISubPanel_Equipment.h"

#include "flow/GameSoundManager.h"

void UISubPanel_Equipment::OnClickEquipMode() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    CurrMode = CurrMode == EquipMode::Craft ? EquipMode::Equip : EquipMode::Craft;
}
