/*
 * Fills one equipment square from a shared record and handles its click. Init stores the record
 * and the callback as a pair, so the click handler has to test the callback alone.
 */
#include "ui/lobby/UIListItem_EquipSlot.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/ResourceManager.h"
#include "playerdata/OwnedEquipRecord.h"

namespace {

void Show(engine::GameObject* object, bool visible) {
    if (object != nullptr) object->SetActive(visible);
}

const SpriteResBundle* Sprites() {
    return ResourceManager::HasInstance() ? &ResourceManager::Instance()->ResSpriteBundle : nullptr;
}

}  // namespace

void UIListItem_EquipSlot::Init(std::shared_ptr<OwnedEquipRecord> item, std::function<void()> onClick, bool redDot, bool greenDot) {
    CurrData = std::move(item);
    OnClick = CurrData != nullptr ? std::move(onClick) : nullptr;
    // Without a record the pictures and texts keep their former values, which nobody sees because
    // the last step hides the whole square.
    if (CurrData != nullptr) {
        const SpriteResBundle* sprites = Sprites();
        if (ImgBg != nullptr && sprites != nullptr) ImgBg->SetSprite(sprites->GetEquipSlotBg(CurrData->Grade));
        if (ImgIcon != nullptr) {
            auto icon = sprites != nullptr ? sprites->GetEquipIcon(static_cast<EquipPartType>(CurrData->Part),
                                                                   static_cast<EquipSetType>(CurrData->SetClass))
                                           : nullptr;
            ImgIcon->SetSprite(icon);
            // With no sprite bundle or no matching icon the image object is hidden, not left
            // showing an empty picture.
            ImgIcon->gameObject()->SetActive(icon != nullptr);
        }
        if (TxtLevel != nullptr) TxtLevel->SetText(engine::Format::String(LevelFormat, CurrData->Level));
        Show(GoEquipped, CurrData->Equipped);
    }
    Show(GoRedDot, redDot);
    Show(GoGreenDot, greenDot);
    gameObject()->SetActive(CurrData != nullptr);
}

void UIListItem_EquipSlot::OnClickSlot() {
    if (!OnClick) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    // Runs a copy, because the action may call Init on this same square and replace OnClick while
    // it is executing.
    std::function<void()> action = OnClick;
    action();
}
