/*
 * Fills the message text each time the popup is enabled, so Show brings up the notice as
 * GameDataManager holds it at that moment. Closing by button adds a click sound to what Hide does.
 */
#include "ui/lobby/UIPopup_Notice.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "playerdata/GameDataManager.h"

namespace {

// An empty text counts as blank too, since all_of holds for an empty range. The cast matters
// because isspace is undefined for negative char values, which UTF-8 bytes can be.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

void UIPopup_Notice::OnEnable() {
    if (TxtMsg == nullptr) return;
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    const std::string notice = data->GetCurrentNoticeText();
    TxtMsg->SetText(IsBlank(notice) ? data->GetText(NoNoticeTextIndex) : notice);
}

bool UIPopup_Notice::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_Notice::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}

void UIPopup_Notice::Show() { gameObject()->SetActive(true); }

void UIPopup_Notice::Hide() { gameObject()->SetActive(false); }
