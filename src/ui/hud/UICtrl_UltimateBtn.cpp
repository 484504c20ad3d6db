/*
 * Tells a tap from a long press on the ultimate button and drags the button while it is held.
 * OnPointerDown records the time and the pointer, Update picks the button up once the press is
 * long enough and moves it in each later frame, and OnPointerUp either fires the ultimate or drops
 * the button.
 */
#include "ui/hud/UICtrl_UltimateBtn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "flow/GameUIManager.h"
#include "ui/hud/UIPanel_InGame.h"
#include "widgets/tween/OstraTweenRotation.h"

void UICtrl_UltimateBtn::OnPointerDown(engine::PointerEventData& e) {
    pressTime_ = engine::Time::time();
    pressed_ = true;
    pointerId_ = e.pointerId;
    pointerPosition_ = e.position;
}

void UICtrl_UltimateBtn::Update() {
    if (!pressed_ || RectTransInGameUI == nullptr) return;
    if (engine::Time::time() - pressTime_ <= LongPressTime) return;
    // Played again whenever it has run out, so the rotation lasts as long as the hold.
    if (OtwRotActivate != nullptr && !OtwRotActivate->IsTweening()) OtwRotActivate->Play();
    if (RectButton == nullptr) return;
    // Shrinks only from exactly 1, so it happens once per hold; otherwise 0.8 would become 0.64 in
    // the next frame.
    if (RectButton->localScale() == glm::vec3(1.0f)) RectButton->SetLocalScale(RectButton->localScale() * DragScale);
    // If the pointer is no longer found, the last known position is used and the button stays put.
    if (const engine::Pointer* pointer = engine::Input::FindPointer(pointerId_)) pointerPosition_ = pointer->position;
    DragTo(pointerPosition_);
}

void UICtrl_UltimateBtn::DragTo(glm::vec2 screenPoint) {
    GameUIManager* ui = GameUIManager::Instance();
    glm::vec2 local{0.0f};
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*RectTransInGameUI, screenPoint,
                                                                         ui != nullptr ? ui->UICam : nullptr, local)) {
        return;
    }
    if (RectAnchorMin != nullptr && RectAnchorMax != nullptr) {
        const glm::vec3 lo = RectAnchorMin->localPosition();
        const glm::vec3 hi = RectAnchorMax->localPosition();
        // The anchors may be given in either order: with x at 400 and -400 the range is still -400
        // to 400, and a point at 650 lands on 400. std::clamp needs its low bound not above its
        // high one.
        local.x = std::clamp(local.x, std::min(lo.x, hi.x), std::max(lo.x, hi.x));
        local.y = std::clamp(local.y, std::min(lo.y, hi.y), std::max(lo.y, hi.y));
    }
    RectButton->SetLocalPosition({local.x, local.y, 0.0f});
}

void UICtrl_UltimateBtn::OnPointerUp(engine::PointerEventData&) {
    // OnDisable clears the flag, so a release that arrives after it does nothing.
    if (!pressed_) return;
    pressed_ = false;
    if (engine::Time::time() - pressTime_ < LongPressTime) {
        GameUIManager* ui = GameUIManager::Instance();
        if (ui != nullptr && ui->PnInGame != nullptr) ui->PnInGame->TryUsePetUltimate();
        return;
    }
    if (OtwRotActivate != nullptr) OtwRotActivate->Stop();
    if (RectButton != nullptr) {
        // The stopped tween can leave any angle, so the identity rotation (w first) and full scale
        // are restored. The position is not, which is what drops the button where it was dragged.
        RectButton->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        RectButton->SetLocalScale(glm::vec3(1.0f));
    }
}

void UICtrl_UltimateBtn::OnEnable() {
    if (GoShortcut != nullptr) GoShortcut->SetActive(false);
}

void UICtrl_UltimateBtn::OnDisable() { pressed_ = false; }
