/*
 * Drives the character and pet lists, which share one info area with its price, buttons and stat
 * lines. IsCharTab decides which list is shown and which of the two cursors a press acts on;
 * cursors count slots from 0 while players and pets count from 1. Changing the list, a cursor or
 * the player data ends in a redraw of the open list, which also updates its lobby model. Unlocking
 * asks a question first, and its callback pays, unlocks and selects.
 */
#include "ui/lobby/UISubPanel_Character.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UICtrl_PetSkillSlot.h"
#include "ui/lobby/UIListItem_PetSlot.h"
#include "ui/lobby/UIListItem_PlayerSlot.h"
#include "ui/lobby/UIPanel_Lobby.h"

namespace {

void Show(engine::GameObject* object, bool visible) {
    if (object != nullptr) object->SetActive(visible);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void Click() { GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f); }

GameUIManager* Ui() { return GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr; }

UIPanel_Lobby* Lobby() {
    GameUIManager* ui = Ui();
    return ui != nullptr ? ui->PnLobby : nullptr;
}

// Maps a stat to its column of the player row. A stat without a column gives 0, so its difference
// is 0 too.
float RowStat(const Ostra79::TablePlayer& row, StatType type) {
    switch (type) {
        case StatType::Atk: return row.ATK;
        case StatType::Hp: return row.HP;
        case StatType::MoveSpeed: return row.SPEED;
        case StatType::Critical: return row.CRI;
        case StatType::CriticalRate: return row.CRI_RATE;
        case StatType::Recovery: return row.RECOVERY;
        case StatType::MeleeAtkBonus: return row.MELEE_ATK_BONUS;
        case StatType::RangeAtkBonus: return row.RANGE_ATK_BONUS;
        case StatType::SeEff: return row.STATUS_EFF;
        case StatType::SeResist: return row.RESIST_STATUS_EFF;
        default: return 0.0f;
    }
}

// Measured with the weapon equipped now, so two players are compared with the same weapon.
float CombatPower(const GameDataManager& data, int n) { return data.GetCombatPower(n, data.GetEquippedWeaponId()); }

}  // namespace

// --- stat lines ---

float UISubPanel_Character::GetStatDelta(const Ostra79::TablePlayer* row, StatType type) {
    const GameDataManager* data = GameDataManager::Instance();
    // Player 1 is the yardstick, so its own row, like missing data, gives 0. A player with 120 HP
    // against 100 for player 1 gives 20.
    if (row == nullptr || row->PLAYER_INDEX == 1 || type == StatType::None || data == nullptr) return 0.0f;
    const Ostra79::TablePlayer* first = data->GetPlayerRow(1);
    if (first == nullptr) return 0.0f;
    return RowStat(*row, type) - RowStat(*first, type);
}

void UISubPanel_Character::StatChangeItem::SetValue(float delta) const {
    if (delta != 0.0f && TxtStat != nullptr) {
        // The sign comes from its own text, so the number is formatted from the absolute value and
        // never carries a second one.
        std::string text = delta > 0.0f ? PlusSign : MinusSign;
        const float size = std::fabs(delta);
        switch (Type) {
            case StatType::Hp:
            case StatType::MoveSpeed: text += std::to_string(engine::Format::RoundToInt(size)); break;
            case StatType::Critical:
            case StatType::CriticalRate:
            case StatType::Recovery:
            case StatType::MeleeAtkBonus:
            case StatType::RangeAtkBonus:
                // These stats are stored as fractions: a change of -0.05 becomes the minus sign, 5
                // and the percent text.
                text += std::to_string(engine::Format::RoundToInt(static_cast<double>(size) * 100.0));
                text += PercentText;
                break;
            default: break;
        }
        TxtStat->SetText(text);
        TxtStat->SetColor(delta > 0.0f ? GainColour : LossColour);
    }
    // A line without a change is hidden, and whatever text it last held stays behind it.
    Show(GoItem, delta != 0.0f);
}

// --- opening and lists ---

void UISubPanel_Character::OnEnable() { OpenTab(); }

void UISubPanel_Character::OpenTab() {
    const GameDataManager* data = GameDataManager::Instance();
    // Slots start at 0 and players at 1, so player 3 puts the cursor on slot 2. For pets a stored
    // 0 would give -1 and is raised to the first slot. Both cursors are set before RefreshTab,
    // which reads them.
    CharCursorSlotIdx = data != nullptr ? data->SelectPlayer - 1 : 0;
    PetCursorSlotIdx = data != nullptr ? std::max(data->SelectPet - 1, 0) : 0;
    ResetScroll();
    RefreshTab();
    if (UIPanel_Lobby* lobby = Lobby()) {
        // RefreshTab has already updated the model of the open list, so this adds the other one
        // and both are current when the tab opens.
        if (IsCharTab) {
            lobby->RefreshPetModel(true);
        } else {
            lobby->RefreshCharacterModel(true);
        }
    }
}

void UISubPanel_Character::ResetScroll() {
    ++ScrollResets;
    // 1 is the top of a scroll list.
    if (ScrRectChar != nullptr) ScrRectChar->SetVerticalNormalizedPosition(1.0f);
    if (ScrRectPet != nullptr) ScrRectPet->SetVerticalNormalizedPosition(1.0f);
}

// Looks the slots up once and keeps them; arrays already filled are left alone. Inactive children
// are included, because the list that is not open is hidden. The order found matters: a slot's
// position plus one is the number of its player or pet.
void UISubPanel_Character::FillSlotArrays() {
    if (CharSlotArr.empty()) CharSlotArr = GetComponentsInChildren<UIListItem_PlayerSlot>(true);
    if (PetSlotArr.empty()) PetSlotArr = GetComponentsInChildren<UIListItem_PetSlot>(true);
}

void UISubPanel_Character::RefreshTab() {
    // The open list redraws the shared texts, prices and buttons; the two info objects are then
    // switched to match.
    if (IsCharTab) {
        RefreshCharInfo();
    } else {
        RefreshPetInfo();
    }
    Show(GoPlayerInfo, IsCharTab);
    Show(GoPetInfo, !IsCharTab);
}

// Runs on its own when another slot is picked and through RefreshTab otherwise, so it sets the tab
// marks and scroll lists itself. The slots and the model are refreshed even if no player row is
// found; the info area then keeps its former content.
void UISubPanel_Character::RefreshCharInfo() {
    FillSlotArrays();
    Show(GoSelectCharTab, true);
    Show(GoSelectPetTab, false);
    if (ScrRectChar != nullptr) ScrRectChar->gameObject()->SetActive(true);
    if (ScrRectPet != nullptr) ScrRectPet->gameObject()->SetActive(false);
    for (int i = 0; i < static_cast<int>(CharSlotArr.size()); ++i) {
        UIListItem_PlayerSlot* slot = CharSlotArr[static_cast<std::size_t>(i)];
        if (slot == nullptr) continue;
        // Initialised before the mark is set, for every slot, so the slot that loses the cursor is
        // redrawn as well.
        slot->Init(i);
        slot->SetSelected(i == CharCursorSlotIdx);
    }
    const GameDataManager* data = GameDataManager::Instance();
    const int n = CharCursorSlotIdx + 1;
    const Ostra79::TablePlayer* row = data != nullptr ? data->GetPlayerRow(n) : nullptr;
    if (row != nullptr) {
        SetText(TxtGemPrice, std::to_string(row->PRICE));
        // Characters are priced in gems only, so the cash price a pet may have left showing is
        // switched off.
        Show(GetGemPriceObject(), true);
        Show(GetCashPriceObject(), false);
        const bool unlocked = data->IsPlayerUnlocked(n);
        const bool selected = data->SelectPlayer == n;
        // A locked player shows the unlock button, an unlocked one the select button, and the one
        // in use the selected mark. The dimming depends on the gems alone.
        Show(GoUnlockBtn, !unlocked);
        Show(GoUnlockBtnDim, data->GemCount < row->PRICE);
        Show(GoSelectBtn, unlocked && !selected);
        Show(GoSelected, unlocked && selected);
        SetText(TxtCharName, data->GetText(row->NICKNAME_IDX));
        SetText(TxtCharDesc, data->GetText(row->DESC_IDX));
        Show(GoCharPower, true);
        if (row->PLAYER_INDEX == 0) {
            SetText(TxtCharPower, NoPowerText);
        } else {
            // Subtracted first and rounded once: 1200.4 against 1000.6 gives 199.8 and so 200,
            // where rounding each side first would give 199. Player 1 shows a difference of 0.
            const int diff = engine::Format::RoundToInt(static_cast<double>(CombatPower(*data, n) - CombatPower(*data, 1)));
            SetText(TxtCharPower, engine::Format::String(PowerDiffFormat, CommonExtensionUtil::ToNumberText(diff)));
        }
        // Each line works out its own stat against player 1, so all lines are hidden when player 1
        // is under the cursor.
        for (const StatChangeItem& line : StatArr) line.SetValue(GetStatDelta(row, line.Type));
    }
    if (UIPanel_Lobby* lobby = Lobby()) lobby->RefreshCharacterModel(true);
}

// The pet counterpart of RefreshCharInfo. It writes into the same name, description, price and
// button objects, so each of the two must set or hide what the other leaves there.
void UISubPanel_Character::RefreshPetInfo() {
    FillSlotArrays();
    Show(GoSelectCharTab, false);
    Show(GoSelectPetTab, true);
    if (ScrRectChar != nullptr) ScrRectChar->gameObject()->SetActive(false);
    if (ScrRectPet != nullptr) ScrRectPet->gameObject()->SetActive(true);
    for (int i = 0; i < static_cast<int>(PetSlotArr.size()); ++i) {
        UIListItem_PetSlot* slot = PetSlotArr[static_cast<std::size_t>(i)];
        if (slot == nullptr) continue;
        slot->Init(i);
        slot->SetSelected(i == PetCursorSlotIdx);
    }
    const GameDataManager* data = GameDataManager::Instance();
    const int n = PetCursorSlotIdx + 1;
    const Ostra79::TablePet* pet = data != nullptr ? data->GetPetRow(n) : nullptr;
    if (pet != nullptr) {
        SetText(TxtPetName, data->GetText(pet->NICKNAME_IDX));
        SetText(TxtPetDesc, data->GetText(pet->DESC_IDX));
        // A full refresh, because another pet brings other skills and may lack the one under the
        // skill cursor.
        RefreshPetSkill(true);
        // The price comes from the pet's product. Without a product row the prices, buttons and
        // stat lines stay as they were.
        if (const Ostra79::TableProduct* product = data->GetProductRow(pet->PRODUCT_ID)) {
            const bool cash = product->PriceType == static_cast<int>(PriceType::Cash);
            const bool gem = product->PriceType == static_cast<int>(PriceType::Gem);
            // No store service reports store prices here, so a cash price shows its table price.
            if (cash) {
                SetText(TxtCashPrice, engine::Format::String(FallbackPriceFormat, product->Price));
            } else {
                SetText(TxtGemPrice, std::to_string(product->Price));
            }
            // Both prices are switched each time, so exactly the matching one shows, and a product
            // of another price type shows neither.
            Show(GetGemPriceObject(), gem);
            Show(GetCashPriceObject(), cash);
            const bool unlocked = data->IsPetUnlocked(n);
            const bool selected = data->SelectPet == n;
            Show(GoUnlockBtn, !unlocked);
            // Gems cannot make a cash price affordable or not, so only the other price types are
            // dimmed.
            Show(GoUnlockBtnDim, !cash && data->GemCount < product->Price);
            Show(GoSelectBtn, unlocked && !selected);
            Show(GoSelected, unlocked && selected);
            SetText(TxtCharName, data->GetText(pet->NICKNAME_IDX));
            SetText(TxtCharDesc, data->GetText(pet->DESC_IDX));
            Show(GoCharPower, false);
            // Pets have no stats to compare; a change of 0 hides each line that a character may
            // have left showing.
            for (const StatChangeItem& line : StatArr) line.SetValue(0.0f);
        }
    }
    if (UIPanel_Lobby* lobby = Lobby()) lobby->RefreshPetModel(true);
}

// The price's own text object, or null when no text is set, which Show accepts.
engine::GameObject* UISubPanel_Character::GetGemPriceObject() const { return TxtGemPrice != nullptr ? TxtGemPrice->gameObject() : nullptr; }
engine::GameObject* UISubPanel_Character::GetCashPriceObject() const { return TxtCashPrice != nullptr ? TxtCashPrice->gameObject() : nullptr; }

// --- clicks ---

void UISubPanel_Character::OnClickCharListTab() {
    // Pressing the tab already open does nothing. Otherwise the flag changes before RefreshTab
    // reads it; the cursor of each list is kept, so switching back returns to the same slot.
    if (IsCharTab) return;
    IsCharTab = true;
    Click();
    RefreshTab();
}

void UISubPanel_Character::OnClickPetListTab() {
    if (!IsCharTab) return;
    IsCharTab = false;
    Click();
    RefreshTab();
}

void UISubPanel_Character::SelectCharSlot(int slotIdx) {
    // Picking the slot under the cursor again skips the redraw of the whole list.
    if (CharCursorSlotIdx == slotIdx) return;
    CharCursorSlotIdx = slotIdx;
    RefreshCharInfo();
}

void UISubPanel_Character::SelectPetSlot(int slotIdx) {
    if (PetCursorSlotIdx == slotIdx) return;
    PetCursorSlotIdx = slotIdx;
    RefreshPetInfo();
}

void UISubPanel_Character::OnClickSelectBtn() {
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    // The open list decides which cursor counts, and the slot becomes a number from 1: slot 2
    // selects player or pet 3.
    const int n = (IsCharTab ? CharCursorSlotIdx : PetCursorSlotIdx) + 1;
    // Only something unlocked can be selected; a locked one returns without a click.
    if (!(IsCharTab ? data->IsPlayerUnlocked(n) : data->IsPetUnlocked(n))) return;
    Click();
    if (IsCharTab) {
        data->SetSelectedPlayer(n);
    } else {
        data->SetSelectedPet(n);
    }
    // Redraws the list, so the select button gives way to the selected mark.
    RefreshTab();
}

void UISubPanel_Character::OnClickUnlockBtn() {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    const int n = (IsCharTab ? CharCursorSlotIdx : PetCursorSlotIdx) + 1;
    // The opposite test to selecting: something already unlocked is not offered again. The price
    // is checked in the two methods below, after the click, so a press the gems do not cover still
    // sounds.
    if (IsCharTab ? data->IsPlayerUnlocked(n) : data->IsPetUnlocked(n)) return;
    Click();
    if (IsCharTab) {
        UnlockCharacter(n);
    } else {
        UnlockPet(n);
    }
}

// The gems are checked again on yes, so a balance spent while the question was open buys nothing.
void UISubPanel_Character::UnlockCharacter(int n) {
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TablePlayer* row = data != nullptr ? data->GetPlayerRow(n) : nullptr;
    GameUIManager* ui = Ui();
    // Too few gems, a missing row or a missing UI manager end the press without a question.
    if (row == nullptr || data->GemCount < row->PRICE || ui == nullptr) return;
    const std::string question = data->GetText(UnlockQuestionTextIndex, {data->GetText(row->NICKNAME_IDX), CommonExtensionUtil::ToNumberText(row->PRICE)});
    // Price and index are copied for the callback, which then needs no table row and charges the
    // price the question named. It also holds this panel, which must still exist when the player
    // answers.
    const int price = row->PRICE;
    const int index = row->PLAYER_INDEX;
    ui->ShowAlert(question, YesTextIndex, NoTextIndex,
                  [this, price, index] {
                      GameDataManager* d = GameDataManager::Instance();
                      if (d == nullptr) return;
                      {
                          auto saved = d->GroupSaves();
                          // Payment comes first: if it fails, nothing is unlocked or selected. The
                          // handle above lives until the block ends, so payment, unlock and
                          // selection all fall within it.
                          if (!d->TrySpendGem(price)) return;
                          d->UnlockPlayer(index);
                          d->SetSelectedPlayer(index);
                      }
                      // Runs after the block, once the new selection is stored, so the buttons and
                      // slots show it.
                      RefreshTab();
                  },
                  nullptr);
}

void UISubPanel_Character::UnlockPet(int n) {
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TablePet* pet = data != nullptr ? data->GetPetRow(n) : nullptr;
    // The price stands in the pet's product, so a missing pet row also gives no product and the
    // check below ends the press.
    const Ostra79::TableProduct* product = pet != nullptr ? data->GetProductRow(pet->PRODUCT_ID) : nullptr;
    GameUIManager* ui = Ui();
    if (product == nullptr || ui == nullptr) return;
    // Only gem products are sold through this question; with a cash product the method ends here.
    if (product->PriceType != static_cast<int>(PriceType::Gem) || data->GemCount < product->Price) return;
    const std::string question =
        data->GetText(UnlockQuestionTextIndex, {data->GetText(pet->NICKNAME_IDX), CommonExtensionUtil::ToNumberText(product->Price)});
    const int price = product->Price;
    ui->ShowAlert(question, YesTextIndex, NoTextIndex,
                  [this, price, n] {
                      GameDataManager* d = GameDataManager::Instance();
                      if (d == nullptr) return;
                      {
                          auto saved = d->GroupSaves();
                          // The same order as for characters: pay, then unlock, then select, with
                          // nothing granted when the payment fails.
                          if (!d->TrySpendGem(price)) return;
                          d->UnlockPet(n);
                          d->SetSelectedPet(n);
                      }
                      RefreshTab();
                  },
                  nullptr);
}

// --- pet skills ---

void UISubPanel_Character::SelectPetSkill(PetSkillSlotType type) {
    // The pet stays the same, so the slots keep their content and only the marks and the skill
    // text change.
    PetSkillCursor = type;
    RefreshPetSkill(false);
}

// Redraws the skills of the pet under the cursor. A full refresh also fills the four slots;
// otherwise only their marks and the text below them follow the skill cursor.
void UISubPanel_Character::RefreshPetSkill(bool full) {
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TablePet* pet = data != nullptr ? data->GetPetRow(PetCursorSlotIdx + 1) : nullptr;
    if (pet == nullptr) return;
    // A skill id of 0 or less means the pet lacks that skill, and the cursor falls back to the
    // base attack. With the cursor on the ultimate and a pet whose ULT_SKILL_IDX is 0, the base
    // attack is marked and described. The magnetic skill falls back only on a full refresh.
    if (full && PetSkillCursor == PetSkillSlotType::Magnetic && pet->MAG_SKILL_IDX <= 0) {
        PetSkillCursor = PetSkillSlotType::BaseAtk;
    } else if ((PetSkillCursor == PetSkillSlotType::Ultimate && pet->ULT_SKILL_IDX <= 0) ||
               (PetSkillCursor == PetSkillSlotType::Revival && pet->REVIVE_SKILL_IDX <= 0)) {
        PetSkillCursor = PetSkillSlotType::BaseAtk;
    }
    const struct {
        UICtrl_PetSkillSlot* Slot;
        int SkillId;
        PetSkillSlotType Kind;
    } slots[] = {{PetSkillSlot_BaseAtk, pet->ATK_SKILL_IDX, PetSkillSlotType::BaseAtk},
                 {PetSkillSlot_Magnet, pet->MAG_SKILL_IDX, PetSkillSlotType::Magnetic},
                 {PetSkillSlot_Ultimate, pet->ULT_SKILL_IDX, PetSkillSlotType::Ultimate},
                 {PetSkillSlot_Revival, pet->REVIVE_SKILL_IDX, PetSkillSlotType::Revival}};
    int id = 0;
    for (const auto& s : slots) {
        // Read before the slot check, so the skill is described even if its slot object is
        // missing.
        if (s.Kind == PetSkillCursor) id = s.SkillId;
        if (s.Slot == nullptr) continue;
        // Negative ids reach the slot as 0.
        if (full) s.Slot->Init(std::max(s.SkillId, 0));
        s.Slot->SetSelected(PetSkillCursor == s.Kind);
    }
    const Ostra79::TablePetSkill* skill = data->GetPetSkillRow(id);
    // Without a skill row the former name, description and cooldown stay.
    if (skill == nullptr) return;
    SetText(TxtPetSkillName, data->GetText(skill->SKILL_NAME_IDX));
    SetText(TxtPetSkillDesc, data->GetText(skill->UI_DESC_IDX));
    // A skill without a cooldown hides the object. The text is written either way: 8.0 uses the
    // whole-number format and 7.5 the one with a fraction.
    Show(GoPetSkillCool, skill->COOLTIME > 0.0f);
    const bool whole = std::floor(skill->COOLTIME) == skill->COOLTIME;
    SetText(TxtPetSkillCool, data->GetText(CooldownTextIndex, {engine::Format::Number(skill->COOLTIME, whole ? WholeNumberFormat : FractionFormat)}));
}
