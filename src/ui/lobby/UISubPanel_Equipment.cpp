/*
 * Runs the equipment view, which either shows the worn pieces with a combat power figure or lets
 * the player merge three pieces into one of a higher grade. Clicks change the mode, the filter or
 * the craft choice, then run a refresh that rebuilds the frame and the item grid from
 * GameDataManager. GetListData decides which pieces the grid offers, so CurrMode, CurrCraft and
 * CurrFilter must be up to date before RefreshList runs. A craft goes through a white fade:
 * StartCraft begins it, and CompleteCraft does the merge in the fade's callback and then rebuilds
 * the view.
 */
#include "ui/lobby/UISubPanel_Equipment.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/OwnedEquipRecord.h"
#include "ui/lobby/UIListItem_EquipSlot.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_EGradeUpSucc.h"
#include "ui/lobby/UIPopup_EInfo.h"
#include "ui/lobby/UIPopup_PStat.h"
#include "widgets/tween/OstraTweenColor.h"
#include "widgets/tween/OstraTweenPosition.h"
#include "widgets/tween/OstraTweenScale.h"

namespace {

constexpr int kApex = static_cast<int>(GradeType::Apex);
// The highest grade that can still be a craft target, since a craft shows and asks for Grade + 1.
constexpr int kSS = static_cast<int>(GradeType::SS);
constexpr float kCraftFadeOut = 1.0f;
constexpr float kCraftFadeIn = 0.4f;
constexpr float kGradeUpSoundDelay = 0.5f;
constexpr engine::Color kWhite{1, 1, 1, 1};

void Show(engine::GameObject* object, bool visible) {
    if (object != nullptr) object->SetActive(visible);
}

void Click() { GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f); }

// Null when there is no UI manager or it holds no lobby panel, so callers test the result before
// use.
UIPanel_Lobby* Lobby() {
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    return ui != nullptr ? ui->PnLobby : nullptr;
}

// A null popup counts as hidden, which lets OnDisable close popups without separate null tests.
template <class Popup>
bool IsVisible(const Popup* popup) {
    return popup != nullptr && popup->gameObject()->activeSelf();
}

}  // namespace

// --- the nested value types ---

void UISubPanel_Equipment::FilterItem::SetSelected(bool selected) const { Show(GoSelect, selected); }

// Marks the button whose own Filter equals the given value and unmarks the rest. The grid is not
// rebuilt here: GetListData reads the stored Filter later, so callers set it first and then call
// RefreshList.
void UISubPanel_Equipment::ListFilter::SetFilter(EquipPartType filter) {
    Filter = filter;
    for (const FilterItem* item : {&FilterAll, &FilterHead, &FilterArmor, &FilterPants, &FilterGlove, &FilterShoes}) {
        item->SetSelected(item->Filter == filter);
    }
}

void UISubPanel_Equipment::EquipSlotBundle::Refresh() {
    const GameDataManager* data = GameDataManager::Instance();
    const struct {
        UIListItem_EquipSlot* Slot;
        EquipPartType Part;
    } slots[] = {{EquipSlot_Head, EquipPartType::Head},
                 {EquipSlot_Armor, EquipPartType::Armor},
                 {EquipSlot_Pants, EquipPartType::Pants},
                 {EquipSlot_Glove, EquipPartType::Glove},
                 {EquipSlot_Shoes, EquipPartType::Shoes}};
    // A part with nothing worn still gets an Init, with a null record, so a square does not go on
    // showing a piece that was taken off.
    for (const auto& s : slots) {
        if (s.Slot == nullptr) continue;
        std::shared_ptr<OwnedEquipRecord> worn = data != nullptr ? data->FindEquippedByPart(s.Part) : nullptr;
        UIListItem_EquipSlot* slot = s.Slot;
        // The lambda copies the slot pointer because the local array is gone by the time of a
        // click. It reads CurrData at that moment, so the popup gets what the square holds then.
        s.Slot->Init(worn,
                     [slot] {
                         UIPanel_Lobby* lobby = Lobby();
                         if (slot->CurrData != nullptr && lobby != nullptr && lobby->PopupEquipmentInfo != nullptr) {
                             lobby->PopupEquipmentInfo->Init(slot->CurrData);
                         }
                     },
                     false, false);
    }
}

// Each grid square keeps its own copy of this handler, so the click is tied to the piece the
// square was last filled with. The next RefreshList replaces it.
void UISubPanel_Equipment::EquipListClickHandler::OnClick() const {
    if (Tab != nullptr) Tab->ClickItem(Item);
}

// --- lifecycle ---

void UISubPanel_Equipment::OnEnable() { Refresh(false); }

// Closes the popups that belong to this view, so they do not stay open over another one, and puts
// the power difference text into the end colour of its fade, whose alpha ShowPowerDelta sets to 0.
void UISubPanel_Equipment::OnDisable() {
    if (UIPanel_Lobby* lobby = Lobby()) {
        if (IsVisible(lobby->PopupEGradeUpSucc)) lobby->PopupEGradeUpSucc->gameObject()->SetActive(false);
        if (IsVisible(lobby->PopupEquipmentInfo)) lobby->PopupEquipmentInfo->Close();
        if (IsVisible(lobby->PopupPlayerStat)) lobby->PopupPlayerStat->Close();
    }
    if (TxtPowerDelta != nullptr && OtwFadePowerDelta != nullptr) TxtPowerDelta->SetColor(OtwFadePowerDelta->EndColor);
}

// --- refresh ---

void UISubPanel_Equipment::StopPowerDelta() {
    // Only a running fade is cut short. The text then jumps to the end colour, because a stopped
    // tween would otherwise leave it half faded.
    if (TxtPowerDelta == nullptr || OtwFadePowerDelta == nullptr || !OtwFadePowerDelta->IsTweening()) return;
    OtwFadePowerDelta->Stop();
    TxtPowerDelta->SetColor(OtwFadePowerDelta->EndColor);
}

void UISubPanel_Equipment::Refresh(bool scrollTop) {
    StopPowerDelta();
    // ResetView leaves the mode at None, so the first refresh after it lands in Equip mode.
    if (CurrMode == EquipViewMode::None) CurrMode = EquipViewMode::Equip;
    if (CurrMode == EquipViewMode::Equip) {
        RefreshEquipMode(scrollTop);
    } else {
        RefreshCraftMode(scrollTop);
    }
}

int UISubPanel_Equipment::CurrentCombatPower() {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return 0;
    return engine::Format::RoundToInt(static_cast<double>(data->GetCombatPower(data->SelectPlayer, data->GetEquippedWeaponId())));
}

void UISubPanel_Equipment::RefreshEquipMode(bool scrollTop) {
    EquipSlots.Refresh();
    const std::string power = CommonExtensionUtil::ToNumberText(CurrentCombatPower());
    for (engine::Text* text : TxtCombatPower) {
        if (text != nullptr) text->SetText(power);
    }
    // Each mode keeps its own filter, and the active one is copied into CurrFilter here. This must
    // come before RefreshList, which would otherwise list pieces by the other mode's filter.
    CurrFilter.SetFilter(EquipFilter);
    RefreshList(scrollTop);
    Show(GoEquipFrame, true);
    Show(GoCraftFrame, false);
}

void UISubPanel_Equipment::RefreshCraftMode(bool scrollTop) {
    const GameDataManager* data = GameDataManager::Instance();
    // From here on a null target means nothing is chosen yet; the glow, the tutorial, the info
    // block and the preview all follow from it.
    const std::shared_ptr<OwnedEquipRecord> target = CurrCraft.HasTarget() ? CurrCraft.Target : nullptr;
    if (target != nullptr && data != nullptr) {
        const Ostra79::TableEquipment* row = CurrCraft.GetTargetRow();
        const std::string name = row != nullptr ? data->GetText(row->EQ_NAME_IDX) : std::string();
        for (engine::Text* text : TxtEquipName) {
            if (text != nullptr) text->SetText(name);
        }
        if (TxtMaxLvBefore != nullptr) TxtMaxLvBefore->SetText(std::to_string(data->GetEquipMaxLevelForGrade(target->Grade)));
        // The pair shows what the craft gains: a target of grade 2 shows the level cap of grade 2
        // before and of grade 3 after.
        if (TxtMaxLvAfter != nullptr) TxtMaxLvAfter->SetText(std::to_string(data->GetEquipMaxLevelForGrade(target->Grade + 1)));
        if (TxtEquipDesc != nullptr) {
            TxtEquipDesc->SetText(data->GetEquipClassStatText(static_cast<EquipSetType>(target->SetClass), target->Grade + 1));
        }
    }
    for (engine::GameObject* glow : GoEmptySlotGlow) Show(glow, target == nullptr);

    std::shared_ptr<OwnedEquipRecord> after;
    if (target != nullptr) {
        // A temporary record for the preview square only: same slot, table row and worn state, one
        // grade up. It is never handed to GameDataManager, so the owned pieces stay unchanged
        // until CompleteCraft.
        after = std::make_shared<OwnedEquipRecord>(target->Slot, target->TableId, target->Grade + 1, target->Equipped);
    }
    if (EquipSlot_CraftBefore != nullptr) EquipSlot_CraftBefore->Init(target, [this] { OnClickCraftBefore(); }, false, false);
    if (EquipSlot_CraftAfter != nullptr) EquipSlot_CraftAfter->Init(after, [this] { OnClickCraftAfter(); }, false, false);
    if (EquipSlot_CraftMat_1 != nullptr) EquipSlot_CraftMat_1->Init(CurrCraft.Material1, [this] { OnClickCraftMat1(); }, false, false);
    if (EquipSlot_CraftMat_2 != nullptr) EquipSlot_CraftMat_2->Init(CurrCraft.Material2, [this] { OnClickCraftMat2(); }, false, false);

    const bool ready = CurrCraft.IsComplete();
    if (ImgCraftBtn != nullptr) ImgCraftBtn->SetSprite(ready ? SprCraftBtn : SprCraftBtnDim);
    if (OtwScaleCraftBtn != nullptr) {
        // This method runs again after each pick, so a pulse that is already playing is left alone
        // instead of starting over. Once the choice is incomplete, Init resets the tween.
        if (ready && !OtwScaleCraftBtn->IsPlaying()) {
            OtwScaleCraftBtn->Play();
        } else if (!ready) {
            OtwScaleCraftBtn->Init(true);
        }
    }
    Show(GoCraftBtnEff_Glow, ready);
    Show(GoCraftBtnEff_Raise, ready);
    Show(GoCraftTutorial, target == nullptr);
    Show(GoCraftInfo, target != nullptr);
    CurrFilter.SetFilter(CraftFilter);
    RefreshList(scrollTop);
    Show(GoCraftFrame, true);
    Show(GoEquipFrame, false);
}

// --- the grid's data ---

UISubPanel_Equipment::PartGradeCounts UISubPanel_Equipment::CountByPartAndGrade(const std::optional<EquipList>& list) {
    // The key is the pair of part and grade. A missing list gives an empty map, and null or
    // invalid entries are not counted.
    PartGradeCounts counts;
    if (!list) return counts;
    for (const auto& item : *list) {
        if (item != nullptr && item->IsValid()) ++counts[{item->Part, item->Grade}];
    }
    return counts;
}

// Three is the target plus its two materials, all of the same part and grade. With three helmets
// of grade 2 and two of grade 3, the grade 2 ones qualify and the grade 3 ones do not. SS still
// passes; anything above it has no further step.
bool UISubPanel_Equipment::IsCraftTarget(const PartGradeCounts& counts, const OwnedEquipRecord* item) {
    if (item == nullptr || !item->IsValid() || item->Grade > kSS) return false;
    const auto it = counts.find({item->Part, item->Grade});
    return it != counts.end() && it->second >= 3;
}

// Negative means a comes first: worn pieces, then higher grade, lower part value, higher level,
// higher set class and lower slot. An unworn piece of grade 4 and level 1 therefore precedes an
// unworn one of grade 3 and level 50. The slot decides last, so pieces in different slots never
// tie.
int UISubPanel_Equipment::CompareEquip(const OwnedEquipRecord& a, const OwnedEquipRecord& b) {
    if (a.Equipped != b.Equipped) return a.Equipped ? -1 : 1;
    if (a.Grade != b.Grade) return a.Grade > b.Grade ? -1 : 1;
    if (a.Part != b.Part) return a.Part < b.Part ? -1 : 1;
    if (a.Level != b.Level) return a.Level > b.Level ? -1 : 1;
    if (a.SetClass != b.SetClass) return a.SetClass > b.SetClass ? -1 : 1;
    if (a.Slot != b.Slot) return a.Slot < b.Slot ? -1 : 1;
    return 0;
}

// Returns nullopt when there is no data and an empty list when nothing fits; RefreshList treats
// both as zero pieces. Equip mode keeps the whole filtered list, while Craft mode narrows it by
// how far the choice has got.
std::optional<UISubPanel_Equipment::EquipList> UISubPanel_Equipment::GetListData() const {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return std::nullopt;
    std::optional<EquipList> list = data->GetOwnedEquipByPart(CurrFilter.Filter);
    if (!list) return list;
    if (CurrMode == EquipViewMode::Craft && !list->empty()) {
        // With the target and both materials chosen there is nothing left to pick, so the grid is
        // emptied.
        if (CurrCraft.IsComplete()) {
            list->clear();
        } else if (CurrCraft.HasTarget()) {
            const OwnedEquipRecord& target = *CurrCraft.Target;
            // With a target set, only possible materials remain: same part and grade, not worn and
            // not already chosen. The target itself may be worn, since the branch below does not
            // look at Equipped.
            std::erase_if(*list, [&](const std::shared_ptr<OwnedEquipRecord>& item) {
                return item == nullptr || !item->IsValid() || CurrCraft.IsTarget(item->Slot) || CurrCraft.IsMaterial(item->Slot) ||
                       item->Equipped || item->Part != target.Part || item->Grade != target.Grade;
            });
        } else {
            // The counts are taken before anything is erased. Counting during the removal would
            // make groups shrink below three and drop pieces that qualify.
            const PartGradeCounts counts = CountByPartAndGrade(list);
            std::erase_if(*list, [&](const std::shared_ptr<OwnedEquipRecord>& item) { return !IsCraftTarget(counts, item.get()); });
        }
    }
    if (list->size() >= 2) {
        // The comparison dereferences both entries, so no null may reach this point. Both craft
        // filters above erase nulls.
        std::stable_sort(list->begin(), list->end(),
                         [](const auto& a, const auto& b) { return CompareEquip(*a, *b) < 0; });
    }
    return list;
}

float UISubPanel_Equipment::ContentHeightFor(int count) {
    if (count <= 0) return GridMargin;
    // Rounds up to whole rows: exactly GridColumns pieces need one row, and one piece more needs
    // two.
    const int rows = (count + GridColumns - 1) / GridColumns;
    return GridMargin + static_cast<float>(rows) * GridRowHeight;
}

// Creates squares one after another until the index exists, and keeps them for later refreshes.
// The index must not be negative, because the loop would not run and the lookup would fall outside
// the list. Null means MakeSlot is unset or returned nothing; squares made before that stay.
UIListItem_EquipSlot* UISubPanel_Equipment::SlotAt(int index) {
    while (static_cast<int>(SlotList.size()) <= index) {
        UIListItem_EquipSlot* made = MakeSlot ? MakeSlot(static_cast<int>(SlotList.size())) : nullptr;
        if (made == nullptr) return nullptr;
        SlotList.push_back(made);
    }
    return SlotList[static_cast<std::size_t>(index)];
}

void UISubPanel_Equipment::RefreshList(bool scrollTop) {
    const std::optional<EquipList> list = GetListData();
    const int count = list ? static_cast<int>(list->size()) : 0;
    Show(GoEmptySlotListDesc, count == 0);
    if (RTransScrContents != nullptr) {
        RTransScrContents->SetSizeDelta({RTransScrContents->sizeDelta().x, ContentHeightFor(count)});
    }
    // A list of at most two rows is always put at the top, since a scroll position left over from
    // a longer list has no meaning there.
    if (ScrRect != nullptr && (scrollTop || count <= 2 * GridColumns)) ScrRect->SetVerticalNormalizedPosition(1.0f);
    // Every piece gets a square: the grid grows with the list, never drops pieces past a fixed count.
    if (count > 0) SlotAt(count - 1);
    const PartGradeCounts counts = CountByPartAndGrade(list);
    bool anyRedDot = false;
    // Runs over all squares, not just the filled ones: with 12 squares and 5 pieces, squares 5 to
    // 11 get a null item, which clears pieces left from a longer list.
    for (int i = 0; i < static_cast<int>(SlotList.size()); ++i) {
        UIListItem_EquipSlot* slot = SlotList[static_cast<std::size_t>(i)];
        if (slot == nullptr) continue;
        std::shared_ptr<OwnedEquipRecord> item = i < count ? (*list)[static_cast<std::size_t>(i)] : nullptr;
        // The counts come from the displayed list, so the dot depends on the filter and the mode.
        // In Craft mode without a target every listed piece has one, because the list was cut down
        // by the same test.
        const bool redDot = item != nullptr && IsCraftTarget(counts, item.get());
        anyRedDot = anyRedDot || redDot;
        const EquipListClickHandler handler{item, this};
        slot->Init(item, [handler] { handler.OnClick(); }, redDot, false);
    }
    Show(GoCraftBtnRedDot, anyRedDot);
}

// --- clicks ---

void UISubPanel_Equipment::ClickItem(const std::shared_ptr<OwnedEquipRecord>& item) {
    // In Equip mode a click only opens the info popup. In Craft mode the first click sets the
    // target, and later ones add a material or take a chosen piece back.
    if (CurrMode == EquipViewMode::Equip) {
        UIPanel_Lobby* lobby = Lobby();
        if (lobby != nullptr && lobby->PopupEquipmentInfo != nullptr) lobby->PopupEquipmentInfo->Init(item);
        return;
    }
    if (CurrMode != EquipViewMode::Craft || item == nullptr) return;
    if (!CurrCraft.HasTarget()) {
        CurrCraft.SetTarget(item);
        // The grid now switches from possible targets to possible materials, so it starts at the
        // top. Later picks keep the scroll position.
        RefreshCraftMode(true);
        return;
    }
    // Clicking the target drops the materials too, since they were chosen to match its part and
    // grade. Pieces are compared by slot, not by pointer, so another record object for the same
    // slot also matches.
    if (CurrCraft.IsTarget(item->Slot)) {
        CurrCraft.Clear();
    } else if (CurrCraft.Material1 != nullptr && CurrCraft.Material1->IsValid() && CurrCraft.Material1->Slot == item->Slot) {
        CurrCraft.Material1 = nullptr;
    } else if (CurrCraft.Material2 != nullptr && CurrCraft.Material2->IsValid() && CurrCraft.Material2->Slot == item->Slot) {
        CurrCraft.Material2 = nullptr;
    } else if (item->Equipped) {
        GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
        const GameDataManager* data = GameDataManager::Instance();
        if (ui != nullptr && data != nullptr) ui->ShowAlert(data->GetText(EquippedAlertTextIndex), OkTextIndex, -1, nullptr, nullptr);
        return;
    } else if (CurrCraft.IsComplete()) {
        return;
    } else {
        CurrCraft.AddMaterial(item);
    }
    RefreshCraftMode(false);
}

// Only resets state; nothing is redrawn until the next Refresh, which turns None into Equip.
// Filter clicks are ignored until then.
void UISubPanel_Equipment::ResetView() {
    ++ViewResets;
    if (ScrRect != nullptr) ScrRect->SetVerticalNormalizedPosition(1.0f);
    CurrMode = EquipViewMode::None;
    EquipFilter = EquipPartType::None;
    CraftFilter = EquipPartType::None;
    CurrCraft.Clear();
}

void UISubPanel_Equipment::RefreshModels() {
    if (UIPanel_Lobby* lobby = Lobby()) {
        lobby->RefreshCharacterModel(true);
        lobby->RefreshPetModel(true);
    }
}

void UISubPanel_Equipment::OnClickEquipMode() {
    if (CurrMode == EquipViewMode::Equip) return;
    Click();
    // The choice is dropped on each mode change, before the refresh, so a half-made craft does not
    // reappear later. EquipFilter is kept, whereas entering Craft mode resets CraftFilter.
    CurrCraft.Clear();
    CurrMode = EquipViewMode::Equip;
    Refresh(true);
    RefreshModels();
}

void UISubPanel_Equipment::OnClickCraftMode() {
    if (CurrMode == EquipViewMode::Craft) return;
    Click();
    CurrCraft.Clear();
    CraftFilter = EquipPartType::None;
    CurrMode = EquipViewMode::Craft;
    Refresh(true);
    RefreshModels();
}

void UISubPanel_Equipment::OnClickFilter(int filterIndex) {
    if (CurrMode == EquipViewMode::None) return;
    // A reference, so the assignment below writes the active mode's own field and the other mode's
    // filter stays as it was. Clicking the current filter again returns early, without sound or
    // scrolling.
    EquipPartType& filter = CurrMode == EquipViewMode::Equip ? EquipFilter : CraftFilter;
    if (static_cast<int>(filter) == filterIndex) return;
    filter = static_cast<EquipPartType>(filterIndex);
    CurrFilter.SetFilter(filter);
    RefreshList(true);
    Click();
}

void UISubPanel_Equipment::OnClickCraft() {
    if (!CurrCraft.IsComplete()) return;
    Click();
    StartCraft();
}

void UISubPanel_Equipment::StartCraft() {
    ++CraftsStarted;
    GameSoundManager::Instance()->PlaySound(SoundType::GachaStart, 0.0f);
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    if (ui != nullptr) {
        // The merge waits for the fade's callback. Without a UI manager there is no fade to wait
        // for, so it is done at once.
        ui->Fade(true, kWhite, kCraftFadeOut, [this] { CompleteCraft(); });
    } else {
        CompleteCraft();
    }
}

// The choice is read now, behind the white curtain, not when the button was pressed.
void UISubPanel_Equipment::CompleteCraft() {
    // Tested again because the choice can be cleared while the fade runs, and the lines below
    // dereference all three pieces.
    if (!CurrCraft.IsComplete()) return;
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    // Copied before Clear drops the target, because the slot is needed again to look up the
    // crafted piece for the popup.
    const int targetSlot = CurrCraft.Target->Slot;
    data->CraftEquipment(targetSlot, CurrCraft.Material1->Slot, CurrCraft.Material2->Slot);
    CurrCraft.Clear();
    CraftFilter = EquipPartType::None;
    Refresh(true);
    UIPanel_Lobby* lobby = Lobby();
    if (lobby != nullptr && lobby->PopupEGradeUpSucc != nullptr) lobby->PopupEGradeUpSucc->Init(data->FindOwnedEquipBySlot(targetSlot));
    if (lobby != nullptr) lobby->RefreshRedDots();
    if (GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr) ui->Fade(false, kWhite, kCraftFadeIn, nullptr);
    GameSoundManager::Instance()->PlaySound(SoundType::GradeUp, kGradeUpSoundDelay);
}

void UISubPanel_Equipment::ShowPowerDelta(int delta) {
    // A zero difference takes the gain colour and the gain sign; only a negative one counts as a
    // loss.
    const engine::Color colour = delta < 0 ? CommonExtensionUtil::ColorFrom255(255, 0, 0, 255) : CommonExtensionUtil::ColorFrom255(1, 221, 85, 255);
    if (TxtPowerDelta != nullptr) {
        // The sign is written separately, so the number is made positive: -120 gives the loss sign
        // and 120. Widening to long long first matters for the lowest int, whose absolute value
        // does not fit in an int.
        TxtPowerDelta->SetText(engine::Format::String(PowerDeltaFormat, delta < 0 ? PowerLossSign : PowerGainSign,
                                                      CommonExtensionUtil::ToNumberText(std::abs(static_cast<long long>(delta)))));
        TxtPowerDelta->SetColor(colour);
    }
    if (OtwFadePowerDelta != nullptr) {
        OtwFadePowerDelta->Stop();
        OtwFadePowerDelta->StartColor = colour;
        // Same colour with alpha 0, so the text fades out without changing hue. StopPowerDelta and
        // OnDisable also use this value to hide the text at once.
        OtwFadePowerDelta->EndColor = {colour.r, colour.g, colour.b, 0.0f};
        OtwFadePowerDelta->Play();
    }
    if (OtwPosPowerDelta != nullptr) OtwPosPowerDelta->Play();
}

void UISubPanel_Equipment::OnClickStatDetail() {
    UIPanel_Lobby* lobby = Lobby();
    if (lobby == nullptr || lobby->PopupPlayerStat == nullptr) return;
    lobby->PopupPlayerStat->gameObject()->SetActive(true);
    Click();
}

// Clicking the result square, like the square of the target, cancels the whole choice, and the
// grid goes back to listing possible targets.
void UISubPanel_Equipment::OnClickCraftAfter() {
    CurrCraft.Clear();
    RefreshCraftMode(false);
}

void UISubPanel_Equipment::OnClickCraftBefore() {
    CurrCraft.Clear();
    RefreshCraftMode(false);
}

// Takes back one material and keeps the target and the other one. The refresh lets the piece
// appear in the grid again, as GetListData no longer finds it among the chosen.
void UISubPanel_Equipment::OnClickCraftMat1() {
    CurrCraft.Material1 = nullptr;
    RefreshCraftMode(false);
}

void UISubPanel_Equipment::OnClickCraftMat2() {
    CurrCraft.Material2 = nullptr;
    RefreshCraftMode(false);
}
