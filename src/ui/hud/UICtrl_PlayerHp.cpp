/*
 * Sets the fill of the player's health bar, at once or by a short tween, and places the bar over
 * the player in LateUpdate.
 */
#include "ui/hud/UICtrl_PlayerHp.h"

#include "flow/GameStageManager.h"
#include "units/PlayerUnit.h"
#include "ui/hud/HudFillTween.h"
#include "ui/hud/HudScreenAnchor.h"
#include "widgets/graphics/SlicedFilledImage.h"

void UICtrl_PlayerHp::SetHp(float ratio, bool animate) {
    if (ImgHp == nullptr) return;
    HudFillTween::Kill(*ImgHp);
    if (animate) {
        HudFillTween::To(*ImgHp, ratio, FillDuration, engine::Ease::OutQuad);
    } else {
        ImgHp->SetFillAmount(ratio);
    }
}

void UICtrl_PlayerHp::LateUpdate() {
    const GameStageManager* stage = GameStageManager::HasInstance() ? GameStageManager::Instance() : nullptr;
    const PlayerUnit* player = stage != nullptr ? stage->GetCurrPlayer() : nullptr;
    if (player == nullptr) return;
    const engine::float3 p = player->GetPosition();
    // Only x and z come from the player; the height is fixed, so the bar ignores any change in the
    // player's own y.
    HudScreenAnchor::Place(*transform(), {p.x, 5.0f, p.z});
}
