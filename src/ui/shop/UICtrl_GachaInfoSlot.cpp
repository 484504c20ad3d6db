/*
 * Shows one of two pictures, equipment or chip, and writes the title and the chance as a whole
 * percent, so 5 reads 5%.
 */
#include "ui/shop/UICtrl_GachaInfoSlot.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void UICtrl_GachaInfoSlot::Init(bool equipment, const std::string& title, int chance) {
    if (GoEquipSlot != nullptr) GoEquipSlot->SetActive(equipment);
    if (GoChipSlot != nullptr) GoChipSlot->SetActive(!equipment);
    if (TxtTitle != nullptr) TxtTitle->SetText(title);
    if (TxtChance != nullptr) TxtChance->SetText(engine::Format::String("{0}%", chance));
}
