/*
 * Shows one damage number and keeps it pinned to the world point of its hit. Show stores that
 * point, writes the text and starts the tweens; LateUpdate projects the stored point again, and
 * the end of the rise tween switches the object off.
 */
#include "ui/hud/UICtrl_DamageFloating.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CommonExtensionUtil.h"
#include "ui/hud/HudNumberText.h"
#include "ui/hud/HudScreenAnchor.h"
#include "widgets/tween/OstraTweenPosition.h"
#include "widgets/tween/OstraTweenPunchScale.h"

engine::RectTransform* UICtrl_DamageFloating::OwnRect() {
    // Looked up on first use and kept; if the transform is not a RectTransform this stays null and
    // Show skips the reordering.
    if (rect_ == nullptr) rect_ = dynamic_cast<engine::RectTransform*>(transform());
    return rect_;
}

void UICtrl_DamageFloating::Show(float value, const engine::float3& worldPosition, bool isCritical) {
    if (TxtDam == nullptr) {
        Hide();
        return;
    }
    worldAnchor_ = worldPosition;
    // Placed here as well as in LateUpdate, so a reused number does not appear at its previous
    // hit.
    HudScreenAnchor::Place(*transform(), worldAnchor_);
    TxtDam->SetText(std::to_string(HudNumberText::CeilToInt(value)));
    TxtDam->SetColor(CommonExtensionUtil::ColorFrom255(236, isCritical ? 184 : 72, 46, 255));
    TxtDam->SetFontSize(isCritical ? CriticalFontSize : NormalFontSize);
    gameObject()->SetActive(true);
    if (OtwScale != nullptr) OtwScale->Play();
    if (OtwPos != nullptr) OtwPos->Play([this] { gameObject()->SetActive(false); });
    if (engine::RectTransform* rect = OwnRect()) rect->SetAsLastSibling();
}

void UICtrl_DamageFloating::Hide() {
    if (OtwPos != nullptr) OtwPos->Stop();
    gameObject()->SetActive(false);
}

void UICtrl_DamageFloating::LateUpdate() { HudScreenAnchor::Place(*transform(), worldAnchor_); }
