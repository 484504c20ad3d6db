/*
 * Hands out the birth-date popup's object, null while none is set.
 */
#include "ui/lobby/UIPanel_Title.h"

#include "ui/lobby/UIPopup_BirthCheck.h"

engine::GameObject* UIPanel_Title::GetBirthCheckPopupObject() const {
    return PopupBirthCheck != nullptr ? PopupBirthCheck->gameObject() : nullptr;
}
