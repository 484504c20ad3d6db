/*
 * Gives the weapon screens one place to reach the managers, the lobby and the table rows, and to
 * set widgets that may be missing. Lookups answer with null, an empty text or white when their
 * manager is absent, and the setters skip a null target, so callers can chain them without checks
 * of their own.
 */
#include "ui/lobby/WeaponScreenLinks.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Weapon.h"

GameDataManager* WeaponScreenLinks::Data() { return GameDataManager::Instance(); }

UIPanel_Lobby* WeaponScreenLinks::Lobby() {
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    return ui != nullptr ? ui->PnLobby : nullptr;
}

const SpriteResBundle* WeaponScreenLinks::Sprites() {
    const ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
    // Points into the resource manager itself, so the result is valid only as long as that manager
    // lives.
    return resources != nullptr ? &resources->ResSpriteBundle : nullptr;
}

void WeaponScreenLinks::Click() {
    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->PlaySound(SoundType::Click, 0.0f);
}

// Goes through the id the player data gives for this type, so the row follows the player's current
// state and should be fetched again after a change.
const Ostra79::TableWeapon* WeaponScreenLinks::CurrentRow(WeaponType type) {
    const GameDataManager* data = Data();
    return data != nullptr ? data->GetWeaponTableRow(data->GetWeaponIdFor(type)) : nullptr;
}

const Ostra79::TableWeaponSkill* WeaponScreenLinks::TierRow(int weaponType, int tier) {
    const GameDataManager* data = Data();
    // The last part of the index is fixed at 1, so the row depends on weapon type and tier alone.
    return data != nullptr ? data->GetWeaponSkillRow(GameTuningConstants::MakeWeaponSkillIndex(weaponType, tier, 1)) : nullptr;
}

std::string WeaponScreenLinks::Text(int index, std::initializer_list<engine::FormatArg> args) {
    const GameDataManager* data = Data();
    return data != nullptr ? data->GetText(index, args) : std::string();
}

engine::Color WeaponScreenLinks::GradeFontColor(int grade) {
    const GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    // The number is cast to GradeType without a range check, so callers pass a real grade.
    return ui != nullptr ? ui->GetGradeFontColor(static_cast<GradeType>(grade)) : White;
}

void WeaponScreenLinks::RefreshWeaponTab() {
    UIPanel_Lobby* lobby = Lobby();
    // Does nothing while the lobby or its weapon tab does not exist.
    if (lobby != nullptr && lobby->PnWeapon != nullptr) lobby->PnWeapon->Refresh();
}

void WeaponScreenLinks::Show(engine::GameObject* object, bool visible) {
    if (object != nullptr) object->SetActive(visible);
}

void WeaponScreenLinks::SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void WeaponScreenLinks::SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    // The pointer came in by value, so moving it on saves a reference count change and leaves the
    // caller's copy alone.
    if (image != nullptr) image->SetSprite(std::move(sprite));
}

void WeaponScreenLinks::SetColor(engine::Text* text, const engine::Color& colour) {
    if (text != nullptr) text->SetColor(colour);
}

void WeaponScreenLinks::SetColor(engine::Image* image, const engine::Color& colour) {
    if (image != nullptr) image->SetColor(colour);
}
