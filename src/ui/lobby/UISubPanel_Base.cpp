/*
 * Switches a tab and its optional button highlight together.
 */
#include "ui/lobby/UISubPanel_Base.h"

#include "engine/core/GameObject.h"

void UISubPanel_Base::SetTabActive(bool active) {
    if (GoCursor != nullptr) GoCursor->SetActive(active);
    gameObject()->SetActive(active);
}
