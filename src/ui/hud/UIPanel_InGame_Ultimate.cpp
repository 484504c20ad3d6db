// The pet ultimate on the in-game panel: the button's icon and cool-down, and the flow from a tap
// through the pet's wing animation to the ultimate itself.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/ResourceManager.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/HudNumberText.h"
#include "ui/hud/UIPanel_InGame.h"
#include "widgets/tween/OstraTweenColor.h"
#include "widgets/tween/OstraTweenPosition.h"
#include "flow/DotsSystemManager.h"

namespace {

// The ultimate of the selected pet, 0 for none (or a row without one).
int SelectedUltimate() {
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TablePet* row = data != nullptr ? data->GetSelectedPetRow() : nullptr;
    return row != nullptr && row->ULT_SKILL_IDX > 0 ? row->ULT_SKILL_IDX : 0;
}

void Play(SoundType sound) { GameSoundManager::Instance()->PlaySound(sound); }

// Without a DotsSystemManager the request is dropped.
void UseUltimate(int skillId) {
    if (DotsSystemManager* dots = DotsSystemManager::Instance()) dots->UsePetUltimate(skillId);
}

void ActivateFireWing() { UseUltimate(UIPanel_InGame::FireWingSkillId); }

// The Supernova sound belongs to the activation and so plays here, after the start sounds of the
// tap. The fire wing has both its sounds at the tap and needs none here.
void ActivateSupernova() {
    Play(SoundType::Pet_Supernova);
    UseUltimate(UIPanel_InGame::SupernovaSkillId);
}

}  // namespace

void UIPanel_InGame::InitUltimateButton() {
    // A value left from an earlier run would look to RefreshUltimateCooldown like a cool-down that
    // has just ended, and it would play the ready sound.
    lastUltimateSeconds_ = 0;
    SetUltimateVisible(SelectedUltimate() > 0);
}

void UIPanel_InGame::SetUltimateVisible(bool show) {
    if (ImgUltIcon == nullptr) return;
    ImgUltIcon->gameObject()->SetActive(show);
    if (!show) return;
    const auto ult = static_cast<PetSkillType>(SelectedUltimate());
    const ResourceManager* resources = ResourceManager::Instance();
    if (resources == nullptr) return;
    ImgUltIcon->SetSprite(resources->ResSpriteBundle.GetPetSkillIcon(ult));
    if (ImgPetAlert != nullptr) ImgPetAlert->SetSprite(resources->ResSpriteBundle.GetPetAlertIcon(ult));
}

engine::GameObject* UIPanel_InGame::GetUltimateIconObject() const {
    return ImgUltIcon != nullptr ? ImgUltIcon->gameObject() : nullptr;
}

void UIPanel_InGame::TryUsePetUltimate() {
    const GameDataManager* data = GameDataManager::Instance();
    const DotsSystemManager* dots = DotsSystemManager::Instance();
    // The gauge ratio is above 0 during the cool-down, so a tap passes only once it has reached 0.
    if (data == nullptr || data->SelectPet <= 0 || dots == nullptr || dots->GetPetGaugeRatio() > 0.0f) return;
    const int ult = SelectedUltimate();
    if (ult <= 0) return;
    if (GameMainManager* main = GameMainManager::Instance()) main->Vibrate();
    Play(SoundType::Click);

    SoundType startSounds[2];
    // The two sounds are set only in the branches that also set the activation; any other id
    // returns before they are read.
    void (*activation)() = nullptr;
    if (ult == FireWingSkillId) {
        startSounds[0] = SoundType::Pet_FireWing;
        startSounds[1] = SoundType::Pet_FireWing_Start;
        activation = ActivateFireWing;
    } else if (ult == SupernovaSkillId) {
        startSounds[0] = SoundType::Pet_Supernova_Start;
        startSounds[1] = SoundType::Pet_Supernova_Start_Voice;
        activation = ActivateSupernova;
    } else {
        return;
    }
    if (OtwTweenPetWing != nullptr) OtwTweenPetWing->Play();
    if (OtwFadePetWing == nullptr) return;
    Play(startSounds[0]);
    Play(startSounds[1]);
    // The ultimate is not used at the tap but handed to the fade as its callback. The callback is
    // a plain function that holds no panel, so it does not depend on the panel's lifetime.
    OtwFadePetWing->Play(activation);
}

void UIPanel_InGame::RefreshUltimateCooldown() {
    const engine::GameObject* icon = GetUltimateIconObject();
    const DotsSystemManager* dots = DotsSystemManager::Instance();
    if (icon == nullptr || !icon->activeInHierarchy() || dots == nullptr) return;
    // Rounded up, so a remaining 0.2 still counts as 1 and the button is ready only when nothing
    // is left.
    const int secs = HudNumberText::CeilToInt(dots->GetPetGaugeValue());
    // Sounds only on the step from above 0 to 0: the values 2, 1, 0, 0 play it once, at the first
    // 0. The field must therefore be updated after this test, as it still holds the value of the
    // previous refresh here.
    if (secs <= 0 && lastUltimateSeconds_ > 0) Play(SoundType::Pet_UsableUltimate);
    lastUltimateSeconds_ = secs;
    if (TxtUltCool != nullptr) TxtUltCool->SetText(secs <= 0 ? std::string() : std::to_string(secs));
    if (ImgUltCool != nullptr) ImgUltCool->SetFillAmount(dots->GetPetGaugeRatio());
    // The comparison limits SetActive to the refreshes in which the state changes, although this
    // method runs in every Update.
    if (GoUltActivate != nullptr && GoUltActivate->activeSelf() != (secs <= 0)) GoUltActivate->SetActive(secs <= 0);
}
