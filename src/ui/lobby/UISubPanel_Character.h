#pragma once
// The character and pet tab: two lists switched by two tab buttons, the details of the entry under
// each list's cursor (a character's name, description, combat-power and stat differences to the first
// character; a pet's name, description and four skills) and the one button that fits the entry:
// unlock with gems, select, or the selected mark. Characters and pets are numbered from 1, list
// position i showing number i + 1.
#include <vector>

#include "engine/text/Color.h"
#include "tables/TableEnums.h"
#include "ui/lobby/UISubPanel_Base.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine
namespace Ostra79 {
struct TablePlayer;
}
class UICtrl_PetSkillSlot;
class UIListItem_PetSlot;
class UIListItem_PlayerSlot;

class UISubPanel_Character : public UISubPanel_Base {
public:
    static constexpr int UnlockQuestionTextIndex = 1068;
    static constexpr int YesTextIndex = 1008;
    static constexpr int NoTextIndex = 1009;
    static constexpr int CooldownTextIndex = 1169;
    // Left open by the tables: the power of a row without a number, the power difference, the
    // fallback price of a store product, the stat signs and the percent mark.
    static constexpr const char* NoPowerText = "-";
    static constexpr const char* PowerDiffFormat = "{0}";
    static constexpr const char* FallbackPriceFormat = "$ {0}";
    static constexpr const char* PlusSign = "+";
    static constexpr const char* MinusSign = "-";
    static constexpr const char* PercentText = "%";
    static constexpr const char* WholeNumberFormat = "0";
    static constexpr const char* FractionFormat = "0.#";

    static constexpr engine::Color GainColour{0.45f, 0.95f, 0.55f, 1.0f};
    static constexpr engine::Color LossColour{1.0f, 0.45f, 0.4f, 1.0f};

    struct StatChangeItem {
        StatType Type = StatType::None;
        engine::Text* TxtStat = nullptr;
        engine::GameObject* GoItem = nullptr;
        void SetValue(float delta) const;
    };

    bool IsCharTab = true;
    int CharCursorSlotIdx = 0;
    int PetCursorSlotIdx = 0;
    PetSkillSlotType PetSkillCursor = PetSkillSlotType::BaseAtk;
    engine::ScrollRect* ScrRectChar = nullptr;
    engine::ScrollRect* ScrRectPet = nullptr;
    std::vector<UIListItem_PlayerSlot*> CharSlotArr;
    std::vector<UIListItem_PetSlot*> PetSlotArr;
    std::vector<StatChangeItem> StatArr;
    engine::Text* TxtCharName = nullptr;
    engine::Text* TxtCharDesc = nullptr;
    engine::Text* TxtCharPower = nullptr;
    engine::Text* TxtPetName = nullptr;
    engine::Text* TxtPetDesc = nullptr;
    engine::Text* TxtPetSkillName = nullptr;
    engine::Text* TxtPetSkillDesc = nullptr;
    engine::Text* TxtPetSkillCool = nullptr;
    engine::GameObject* GoPetSkillCool = nullptr;
    UICtrl_PetSkillSlot* PetSkillSlot_BaseAtk = nullptr;
    UICtrl_PetSkillSlot* PetSkillSlot_Magnet = nullptr;
    UICtrl_PetSkillSlot* PetSkillSlot_Ultimate = nullptr;
    UICtrl_PetSkillSlot* PetSkillSlot_Revival = nullptr;
    engine::Text* TxtGemPrice = nullptr;
    engine::Text* TxtCashPrice = nullptr;
    engine::GameObject* GoUnlockBtnDim = nullptr;
    engine::GameObject* GoUnlockBtn = nullptr;
    engine::GameObject* GoSelectBtn = nullptr;
    engine::GameObject* GoSelected = nullptr;
    engine::GameObject* GoPlayerInfo = nullptr;
    engine::GameObject* GoPetInfo = nullptr;
    engine::GameObject* GoCharPower = nullptr;
    engine::GameObject* GoSelectCharTab = nullptr;
    engine::GameObject* GoSelectPetTab = nullptr;

    void OnEnable() override;
    void OpenTab();
    void ResetScroll();
    void RefreshTab();
    void OnClickCharListTab();
    void OnClickPetListTab();
    void SelectCharSlot(int slotIdx);
    void SelectPetSlot(int slotIdx);
    void OnClickSelectBtn();
    void OnClickUnlockBtn();
    void SelectPetSkill(PetSkillSlotType type);
    void RefreshPetSkill(bool full);
    engine::GameObject* GetGemPriceObject() const;
    engine::GameObject* GetCashPriceObject() const;

    // The raw table difference of one stat to the first character.
    static float GetStatDelta(const Ostra79::TablePlayer* row, StatType type);

    int ScrollResets = 0;

private:
    void RefreshCharInfo();
    void RefreshPetInfo();
    void UnlockCharacter(int n);
    void UnlockPet(int n);
    void FillSlotArrays();
};
