/*
 * Sizes the ammunition counter from the equipped weapon's row, runs the reload gauge as a fill
 * tween on one image and moves the control beside the player in LateUpdate. Starting and stopping
 * a reload act on the same image, so both kill a tween that is still running on it.
 */
#include "ui/hud/UICtrl_Ammo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameStageManager.h"
#include "units/PlayerUnit.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/HudFillTween.h"
#include "ui/hud/HudScreenAnchor.h"

void UICtrl_Ammo::Init() {
    if (ImgReloading != nullptr) ImgReloading->SetFillAmount(0.0f);
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TableWeapon* row = data != nullptr ? data->GetEquippedWeaponRow() : nullptr;
    // A capacity of 0 hides the control just as a missing row does.
    const bool shown = row != nullptr && row->BULLET_CAPACITY > 0;
    gameObject()->SetActive(shown);
    if (shown) SetAmmoCount(row->BULLET_CAPACITY);
}

void UICtrl_Ammo::SetAmmoCount(int count) {
    if (TxtAmmoCnt != nullptr) TxtAmmoCnt->SetText(std::to_string(count));
}

void UICtrl_Ammo::StartReloadGauge(float seconds) {
    if (ImgReloading == nullptr) return;
    // Only a fresh reload is set to full. One restarted at fill 0.4 goes on from 0.4 and takes the
    // whole `seconds` to empty.
    if (HudFillTween::IsRunning(*ImgReloading)) {
        HudFillTween::Kill(*ImgReloading);
    } else {
        ImgReloading->SetFillAmount(1.0f);
    }
    HudFillTween::To(*ImgReloading, 0.0f, seconds, engine::Ease::Linear);
}

void UICtrl_Ammo::StopReloadGauge() {
    if (ImgReloading == nullptr) return;
    ImgReloading->SetFillAmount(0.0f);
    HudFillTween::Kill(*ImgReloading);
}

void UICtrl_Ammo::LateUpdate() {
    const GameStageManager* stage = GameStageManager::HasInstance() ? GameStageManager::Instance() : nullptr;
    const PlayerUnit* player = stage != nullptr ? stage->GetCurrPlayer() : nullptr;
    if (player == nullptr) return;
    const engine::float3 p = player->GetPosition();
    HudScreenAnchor::Place(*transform(), {p.x + 1.0f, 0.0f, p.z + 0.4f});
}
