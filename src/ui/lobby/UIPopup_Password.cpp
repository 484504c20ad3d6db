/*
 * Shows the user id and keeps the confirm button's dimmer in step with the typed code. Refresh
 * derives the display from the field and the sign-in state, and ClearCode empties the field before
 * calling it. Confirming checks the code again, shows an alert and clears the field once that
 * alert calls back. The migrate button leads on to the lobby's PopupMigrate.
 */
#include "ui/lobby/UIPopup_Password.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_Migrate.h"

namespace {

void Click() { GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f); }

// Explicit ranges keep the test independent of the locale and reject the bytes of multi-byte UTF-8
// characters.
bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::string UserIdText() {
    const GameDataManager* data = GameDataManager::Instance();
    return data != nullptr ? std::to_string(data->Uid) : std::string();
}

}  // namespace

bool UIPopup_Password::IsCodeValid(const std::string& text) {
    // The length is tested before the characters: "abc12" fails with 5, "abc123" passes with 6. An
    // empty text ends here too.
    if (text.size() < 6 || text.size() > 14) return false;
    for (char c : text) {
        if (!IsAsciiLetterOrDigit(c)) return false;
    }
    return true;
}

void UIPopup_Password::Refresh() {
    if (TxtUID != nullptr) TxtUID->SetText(UserIdText());
    // The migrate button is offered only while the player is not signed in to the game services.
    if (GoMigrateBtn != nullptr) GoMigrateBtn->SetActive(!engine::Sdk::GameServices().IsAuthenticated());
    // The dimmer covers the button when there is no input field at all, as well as when the code
    // is invalid.
    if (GoBtnDim != nullptr) GoBtnDim->SetActive(InputCode == nullptr || !IsCodeValid(InputCode->text()));
}

void UIPopup_Password::ClearCode() {
    if (InputCode != nullptr) {
        // Input focus is released before the text is emptied. The text is set without notifying
        // listeners, so the dimmer depends on the Refresh call below.
        InputCode->DeactivateInputField();
        InputCode->SetTextWithoutNotify("");
    }
    Refresh();
}

// Clearing on both enable and disable means that a half-typed code never survives from one opening
// to the next.
void UIPopup_Password::OnEnable() { ClearCode(); }
void UIPopup_Password::OnDisable() { ClearCode(); }

void UIPopup_Password::OnClickConfirm() {
    if (InputCode == nullptr) return;
    // The dimmer is only a display, so the code is validated again here; a rejected code brings
    // the dimmer up to date and opens no alert.
    if (!IsCodeValid(InputCode->text())) {
        Refresh();
        return;
    }
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    const GameDataManager* data = GameDataManager::Instance();
    if (ui == nullptr || data == nullptr) return;
    ui->ShowGlobalAlert(data->GetText(CodeSetTextIndex), OkTextIndex, -1,
                        [this] {
                            ClearCode();
                            Refresh();
                        },
                        nullptr);
}

void UIPopup_Password::OnClickCopyUID() {
    Click();
    engine::Application::SetClipboard(UserIdText());
    if (GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr) {
        const GameDataManager* data = GameDataManager::Instance();
        ui->ShowToast(data != nullptr ? data->GetText(CopiedTextIndex) : std::string(), 3.0f);
    }
}

void UIPopup_Password::OnClickMigrate() {
    Click();
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    if (ui != nullptr && ui->PnLobby != nullptr && ui->PnLobby->PopupMigrate != nullptr) {
        ui->PnLobby->PopupMigrate->gameObject()->SetActive(true);
    }
}

void UIPopup_Password::CloseWithSound() {
    Click();
    gameObject()->SetActive(false);
}

bool UIPopup_Password::IsOpen() const { return gameObject()->activeInHierarchy(); }

bool UIPopup_Password::IsInputActive() const { return InputCode != nullptr && InputCode->isFocused(); }
