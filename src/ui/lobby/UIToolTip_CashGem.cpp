/*
 * Clears the tooltip's text on showing and hides it at the next press; ContainsScreenPoint tests a
 * point against the rectangle that Awake has looked up.
 */
#include "ui/lobby/UIToolTip_CashGem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UIToolTip_CashGem::Awake() { rect_ = dynamic_cast<engine::RectTransform*>(transform()); }

void UIToolTip_CashGem::OnEnable() {
    if (TxtDesc != nullptr) TxtDesc->SetText("");
}

void UIToolTip_CashGem::Update() {
    if (engine::Input::anyKeyDown()) Hide();
}

void UIToolTip_CashGem::Hide() { gameObject()->SetActive(false); }

bool UIToolTip_CashGem::ContainsScreenPoint(float x, float y) const {
    if (rect_ == nullptr) return false;
    glm::vec3 corners[4];
    rect_->GetWorldCorners(corners);
    // Corner 0 serves as lower left and corner 2 as upper right; points on the edge count as
    // inside.
    return x >= corners[0].x && x <= corners[2].x && y >= corners[0].y && y <= corners[2].y;
}
