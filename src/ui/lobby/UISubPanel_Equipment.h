#pragma once
// The equipment tab. In equip mode: the five worn parts of the chosen character, its combat power and
// the grid of every owned piece, which opens the piece's info popup. In craft mode: three owned pieces
// of one part and one grade merge into one piece of the next grade (a target and two materials). Both
// modes filter the grid by part. The player's equipment is read and changed only through the player
// data.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "tables/TableEnums.h"
#include "ui/lobby/CraftSelection.h"
#include "ui/lobby/UISubPanel_Base.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class Transform;
}  // namespace engine
class OstraTweenColor;
class OstraTweenPosition;
class OstraTweenScale;
class OwnedEquipRecord;
class UIListItem_EquipSlot;

enum class EquipViewMode : int { None = 0, Equip = 1, Craft = 2 };

class UISubPanel_Equipment : public UISubPanel_Base {
public:
    using EquipMode = EquipViewMode;
    using EquipList = std::vector<std::shared_ptr<OwnedEquipRecord>>;
    using PartGradeCounts = std::map<std::pair<int, int>, int>;

    // The grid's layout: five squares a row, 219 apart, under a 13-unit margin.
    static constexpr int GridColumns = 5;
    static constexpr float GridRowHeight = 219.0f;
    static constexpr float GridMargin = 13.0f;
    static constexpr int EquippedAlertTextIndex = 1077;
    static constexpr int OkTextIndex = 1010;
    // The floating combat-power change: the sign and the amount.
    static constexpr const char* PowerDeltaFormat = "{0}{1}";
    static constexpr const char* PowerGainSign = "+";
    static constexpr const char* PowerLossSign = "-";

    struct FilterItem {
        EquipPartType Filter = EquipPartType::None;
        engine::GameObject* GoSelect = nullptr;
        void SetSelected(bool selected) const;
    };
    struct ListFilter {
        EquipPartType Filter = EquipPartType::None;
        FilterItem FilterAll;
        FilterItem FilterHead;
        FilterItem FilterArmor;
        FilterItem FilterPants;
        FilterItem FilterGlove;
        FilterItem FilterShoes;
        void SetFilter(EquipPartType filter);
    };
    struct EquipSlotBundle {
        UIListItem_EquipSlot* EquipSlot_Head = nullptr;
        UIListItem_EquipSlot* EquipSlot_Armor = nullptr;
        UIListItem_EquipSlot* EquipSlot_Pants = nullptr;
        UIListItem_EquipSlot* EquipSlot_Glove = nullptr;
        UIListItem_EquipSlot* EquipSlot_Shoes = nullptr;
        void Refresh();
    };
    // The click of one grid square.
    struct EquipListClickHandler {
        std::shared_ptr<OwnedEquipRecord> Item;
        UISubPanel_Equipment* Tab = nullptr;
        void OnClick() const;
    };

    EquipViewMode CurrMode = EquipViewMode::None;
    ListFilter CurrFilter;
    engine::ScrollRect* ScrRect = nullptr;
    engine::RectTransform* RTransScrContents = nullptr;
    // The grid's squares; the grid adds squares through MakeSlot when the list outgrows them.
    std::vector<UIListItem_EquipSlot*> SlotList;
    std::function<UIListItem_EquipSlot*(int index)> MakeSlot;
    engine::GameObject* GoEmptySlotListDesc = nullptr;
    engine::GameObject* GoEquipFrame = nullptr;
    engine::GameObject* GoCraftFrame = nullptr;
    std::vector<engine::Text*> TxtCombatPower;
    engine::Text* TxtPowerDelta = nullptr;
    EquipSlotBundle EquipSlots;
    OstraTweenColor* OtwFadePowerDelta = nullptr;
    OstraTweenPosition* OtwPosPowerDelta = nullptr;
    engine::GameObject* GoCraftBtnRedDot = nullptr;
    std::vector<engine::Text*> TxtEquipName;
    engine::Text* TxtMaxLvBefore = nullptr;
    engine::Text* TxtMaxLvAfter = nullptr;
    engine::Text* TxtEquipDesc = nullptr;
    UIListItem_EquipSlot* EquipSlot_CraftAfter = nullptr;
    UIListItem_EquipSlot* EquipSlot_CraftBefore = nullptr;
    UIListItem_EquipSlot* EquipSlot_CraftMat_1 = nullptr;
    UIListItem_EquipSlot* EquipSlot_CraftMat_2 = nullptr;
    engine::Image* ImgCraftBtn = nullptr;
    std::shared_ptr<engine::Sprite> SprCraftBtn;
    std::shared_ptr<engine::Sprite> SprCraftBtnDim;
    OstraTweenScale* OtwScaleCraftBtn = nullptr;
    engine::GameObject* GoCraftBtnEff_Glow = nullptr;
    engine::GameObject* GoCraftBtnEff_Raise = nullptr;
    std::vector<engine::GameObject*> GoEmptySlotGlow;
    engine::GameObject* GoCraftTutorial = nullptr;
    engine::GameObject* GoCraftInfo = nullptr;
    EquipPartType EquipFilter = EquipPartType::None;
    EquipPartType CraftFilter = EquipPartType::None;
    CraftSelection CurrCraft;

    void OnEnable() override;
    void OnDisable() override;

    void Refresh(bool scrollTop);
    void ShowPowerDelta(int delta);
    // On every lobby entry: the grid at the top, no mode, no filters, no craft choice.
    void ResetView();
    void OnClickEquipMode();
    void OnClickCraftMode();
    void OnClickFilter(int filterIndex);
    void OnClickCraft();
    void OnClickStatDetail();
    void OnClickCraftAfter();
    void OnClickCraftBefore();
    void OnClickCraftMat1();
    void OnClickCraftMat2();
    // The craft, once the white curtain covers the screen.
    void CompleteCraft();

    std::optional<EquipList> GetListData() const;
    static PartGradeCounts CountByPartAndGrade(const std::optional<EquipList>& list);
    static bool IsCraftTarget(const PartGradeCounts& counts, const OwnedEquipRecord* item);
    static int CompareEquip(const OwnedEquipRecord& a, const OwnedEquipRecord& b);
    static float ContentHeightFor(int count);
    // The combat power of the chosen character with the worn weapon and equipment, rounded.
    static int CurrentCombatPower();

    // The view resets and crafts done (the tests follow them).
    int ViewResets = 0;
    int CraftsStarted = 0;

private:
    void RefreshEquipMode(bool scrollTop);
    void RefreshCraftMode(bool scrollTop);
    void RefreshList(bool scrollTop);
    void StartCraft();
    void ClickItem(const std::shared_ptr<OwnedEquipRecord>& item);
    void StopPowerDelta();
    void RefreshModels();
    UIListItem_EquipSlot* SlotAt(int index);
};
