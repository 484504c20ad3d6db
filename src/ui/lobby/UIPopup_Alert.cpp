/*
 * Fills, shows and answers a message box that is used again for each message. Init stores the two
 * callbacks and shows the box; a click on yes or no hides it and runs the matching callback
 * through Run. The background and the back key take the same two paths, and IsNotice decides
 * which.
 */
#include "ui/lobby/UIPopup_Alert.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "playerdata/GameDataManager.h"

namespace {

std::string TextOf(int index) {
    const GameDataManager* data = GameDataManager::Instance();
    return data != nullptr ? data->GetText(index) : std::string();
}

// The callback is taken out and cleared before it runs, and the box is already hidden by then. A
// callback may therefore call Init for a follow-up message without its new callbacks or the shown
// box being undone.
void Run(std::function<void()>& callback) {
    std::function<void()> action = std::move(callback);
    callback = nullptr;
    if (action) action();
}

}  // namespace

void UIPopup_Alert::Init(const std::string& message, int yesTextIndex, int noTextIndex, std::function<void()> onYes,
                         std::function<void()> onNo) {
    if (TxtDesc != nullptr) TxtDesc->SetText(message);
    if (TxtBtnYes != nullptr) TxtBtnYes->SetText(TextOf(yesTextIndex));
    if (TxtBtnNo != nullptr) {
        TxtBtnNo->gameObject()->SetActive(noTextIndex > 0);
        TxtBtnNo->SetText(TextOf(noTextIndex));
    }
    YesTextIndex = yesTextIndex;
    NoTextIndex = noTextIndex;
    OnYes = std::move(onYes);
    OnNo = std::move(onNo);
    if (GoBtnNo != nullptr) GoBtnNo->SetActive(noTextIndex != -1);
    gameObject()->SetActive(true);
}

void UIPopup_Alert::OnClickYes() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
    Run(OnYes);
}

void UIPopup_Alert::OnClickNo() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
    Run(OnNo);
}

// Without a GoBtnNo object the box counts as a confirmation, so the back key answers no.
bool UIPopup_Alert::IsNotice() const { return GoBtnNo != nullptr && !GoBtnNo->activeSelf(); }

void UIPopup_Alert::OnClickProtector() {
    if (IsNotice()) OnClickYes();
}

void UIPopup_Alert::OnClickEscape() {
    if (IsNotice()) {
        OnClickYes();
    } else {
        OnClickNo();
    }
}

void UIPopup_Alert::SetFont(const std::shared_ptr<engine::Font>& font) {
    if (!font) return;
    for (engine::Text* text : {TxtDesc, TxtBtnYes, TxtBtnNo}) {
        if (text != nullptr) text->SetFont(font);
    }
}

bool UIPopup_Alert::IsOpen() const { return gameObject()->activeInHierarchy(); }
