/*
 * Shows a message by writing both texts and playing two fades of equal length, then hides itself
 * from the background fade's completion callback.
 */
#include "widgets/controls/UIToastMessage.h"

#include "engine/ui/Text.h"
#include "widgets/tween/OstraTweenColor.h"

void UIToastMessage::Show(const std::string& message, float duration) {
    // Switched off first, so that a toast still showing is enabled afresh with the new text.
    gameObject()->SetActive(false);
    if (TxtMsg) TxtMsg->SetText(message);
    if (TxtMsgHide) TxtMsgHide->SetText(message);
    gameObject()->SetActive(true);
    if (OtwFadeBg) {
        OtwFadeBg->Duration = duration;
        OtwFadeBg->Play([this] { Hide(); });
    }
    if (OtwFadeTxt) {
        OtwFadeTxt->Duration = duration;
        OtwFadeTxt->Play();
    }
}

void UIToastMessage::Hide() {
    if (OtwFadeBg) OtwFadeBg->Stop();
    if (OtwFadeTxt) OtwFadeTxt->Stop();
    gameObject()->SetActive(false);
}

void UIToastMessage::OnCloned(const engine::CloneMap& map) {
    TxtMsg = map.Map(TxtMsg);
    TxtMsgHide = map.Map(TxtMsgHide);
    OtwFadeBg = map.Map(OtwFadeBg);
    OtwFadeTxt = map.Map(OtwFadeTxt);
}
