/*
 * Carries one confirmed grade-up through its white fade: OnConfirm starts the fade, its end calls
 * CompleteGradeUp, and that pays, refreshes the screens and fades back in.
 */
#include "ui/lobby/WeaponGradeUpArgs.h"

#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_WGradeUp.h"
#include "ui/lobby/UIPopup_WGradeUpSucc.h"
#include "ui/lobby/WeaponScreenLinks.h"

using L = WeaponScreenLinks;

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

GameUIManager* Ui() { return GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr; }

}  // namespace

std::shared_ptr<WeaponGradeUpArgs> WeaponGradeUpArgs::Create(UIPopup_WGradeUp* popup, int price, const Ostra79::TableWeaponSkill* wsData) {
    auto args = std::make_shared<WeaponGradeUpArgs>();
    args->Popup = popup;
    args->price = price;
    args->wsData = wsData;
    // The record owns both actions, so a strong pointer inside them would form a cycle and the
    // record would never be freed.
    std::weak_ptr<WeaponGradeUpArgs> weak = args;
    // The fade start keeps the record alive through the fade; the completion is called from it.
    args->FadeStartAction = [weak] {
        if (auto self = weak.lock()) self->StartGradeUpFade();
    };
    args->CompleteAction = [weak] {
        if (auto self = weak.lock()) self->CompleteGradeUp();
    };
    return args;
}

void WeaponGradeUpArgs::OnConfirm() { StartGradeUpFade(); }

void WeaponGradeUpArgs::StartGradeUpFade() {
    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->PlaySound(SoundType::GachaStart, 0.0f);
    // Needs a record that a shared_ptr already owns, as one from Create is.
    std::shared_ptr<WeaponGradeUpArgs> self = shared_from_this();
    GameUIManager* ui = Ui();
    if (ui == nullptr) {
        // Without the UI manager there is no fade whose end could finish the job, so it finishes
        // at once.
        CompleteGradeUp();
        return;
    }
    ui->Fade(true, kWhite, FadeOutSeconds, [self] { self->CompleteGradeUp(); });
}

void WeaponGradeUpArgs::CompleteGradeUp() {
    GameDataManager* data = L::Data();
    if (data != nullptr && Popup != nullptr && Popup->CanGradeUpFor(price)) {
        {
            // The inner scope ends the save group before the screens are refreshed.
            auto saved = data->GroupSaves();
            data->AddChip(-static_cast<std::int64_t>(price));
            data->WeaponGradeUp(Popup->CurrType);
        }
        L::RefreshWeaponTab();
        UIPanel_Lobby* lobby = L::Lobby();
        if (lobby != nullptr && lobby->PopupWGradeUpSucc != nullptr) lobby->PopupWGradeUpSucc->Init(wsData);
        Popup->Close();
    }
    // Also reached when the grade-up was refused: the screen is white by now and has to fade back
    // in either way.
    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->PlaySound(SoundType::GradeUp, GradeUpSoundDelay);
    if (GameUIManager* ui = Ui()) ui->Fade(false, kWhite, FadeInSeconds, nullptr);
}
