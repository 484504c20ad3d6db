#include "ui/lobby/UIPanel_Lobby.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "ui/lobby/UISubPanel_Character.h"
#include "ui/lobby/UISubPanel_Equipment.h"
#include "ui/lobby/UISubPanel_Weapon.h"
#include "ui/shop/UISubPanel_Shop.h"

namespace {

engine::GameObject* ObjectOf(const engine::Component* tab) { return tab != nullptr ? tab->gameObject() : nullptr; }

}  // namespace

void UIPanel_Lobby::Show(Counter& counter, int value, bool animated) {
    counter.Value = value;
    counter.Animated = animated;
    ++counter.Updates;
}

void UIPanel_Lobby::SetGold(int value, bool animated) { Show(gold_, value, animated); }
void UIPanel_Lobby::SetGem(int value, bool animated) { Show(gem_, value, animated); }
void UIPanel_Lobby::SetChip(int value, bool animated) { Show(chip_, value, animated); }

engine::GameObject* UIPanel_Lobby::GetShopTabObject() const { return ObjectOf(PnShop); }
engine::GameObject* UIPanel_Lobby::GetWeaponTabObject() const { return ObjectOf(PnWeapon); }
engine::GameObject* UIPanel_Lobby::GetBattleTabObject() const { return ObjectOf(PnBattle); }
engine::GameObject* UIPanel_Lobby::GetCharacterTabObject() const { return ObjectOf(PnCharacter); }
engine::GameObject* UIPanel_Lobby::GetEquipmentTabObject() const { return ObjectOf(PnEquipment); }

void UIPanel_Lobby::ChangeLobbyState(LobbyStateType state) {
    LobbyState = state;
    const struct {
        engine::GameObject* Tab;
        LobbyStateType State;
    } tabs[] = {{GetShopTabObject(), LobbyStateType::Shop},
                {GetWeaponTabObject(), LobbyStateType::Weapon},
                {GetBattleTabObject(), LobbyStateType::Battle},
                {GetCharacterTabObject(), LobbyStateType::Character},
                {GetEquipmentTabObject(), LobbyStateType::Equipment}};
    for (const auto& t : tabs) {
        if (t.Tab != nullptr) t.Tab->SetActive(t.State == state);
    }
}

void UIPanel_Lobby::OnClickLobbyMode(engine::GameObject* tab) {
    if (tab == nullptr) return;
    const struct {
        engine::GameObject* Tab;
        LobbyStateType State;
    } tabs[] = {{GetShopTabObject(), LobbyStateType::Shop},
                {GetWeaponTabObject(), LobbyStateType::Weapon},
                {GetBattleTabObject(), LobbyStateType::Battle},
                {GetCharacterTabObject(), LobbyStateType::Character},
                {GetEquipmentTabObject(), LobbyStateType::Equipment}};
    for (const auto& t : tabs) {
        if (t.Tab != tab) continue;
        ChangeLobbyState(t.State);
        GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
        return;
    }
}
