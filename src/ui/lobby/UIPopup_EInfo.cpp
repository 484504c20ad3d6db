/*
 * Shows one owned piece of equipment and lets the player wear it, take it off or raise its level.
 * Init keeps the record in CurrData and draws everything from it and its table row; the buttons
 * act on that same record. Wearing and taking off share ChangeWorn, which closes the popup, while
 * a level-up stays open and calls Init again to redraw. Both refresh the equipment tab of the
 * lobby when there is one. LevelUpPrice and CanLevelUp serve the drawing as well as the click, so
 * the two agree.
 */
#include "ui/lobby/UIPopup_EInfo.h"

#include <cmath>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/OwnedEquipRecord.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Equipment.h"

namespace {

// The last step of a level chain has no next row to rise to.
constexpr int kLastChainStep = 2;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

void Show(engine::GameObject* object, bool visible) {
    if (object != nullptr) object->SetActive(visible);
}

void Play(SoundType sound) { GameSoundManager::Instance()->PlaySound(sound, 0.0f); }

const SpriteResBundle* Sprites() {
    return ResourceManager::HasInstance() ? &ResourceManager::Instance()->ResSpriteBundle : nullptr;
}

UIPanel_Lobby* Lobby() {
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    return ui != nullptr ? ui->PnLobby : nullptr;
}

}  // namespace

// The fraction format is used only when there is a fraction to show: 12.0 takes the whole format,
// 12.5 the other.
std::string UIPopup_EInfo::StatNumberText(float value) {
    const bool whole = std::floor(value) == value;
    return engine::Format::Number(static_cast<double>(value), whole ? WholeNumberFormat : FractionFormat);
}

// Stat types 1 to 3 are shown as they are; the others are stored as fractions and shown as
// percentages, so 0.25 becomes 25 with the percent unit. Attack and health are also rounded to a
// whole number.
void UIPopup_EInfo::UICtrl_BaseStat::Init(StatType type, float value) const {
    const GameDataManager* data = GameDataManager::Instance();
    const SpriteResBundle* sprites = Sprites();
    if (ImgIcon != nullptr && sprites != nullptr) ImgIcon->SetSprite(sprites->GetPlayerStatIcon(type));
    if (TxtTitle != nullptr) TxtTitle->SetText(data != nullptr ? data->GetStatName(type) : std::string());
    const int t = static_cast<int>(type);
    const bool plain = t >= 1 && t <= 3;
    float shown = plain ? value : value * 100.0f;
    if (type == StatType::Atk || type == StatType::Hp) shown = static_cast<float>(engine::Format::RoundToInt(shown));
    if (TxtValue != nullptr) TxtValue->SetText(engine::Format::String(BaseStatFormat, StatNumberText(shown), plain ? PlainUnit : PercentUnit));
}

// A locked stat keeps its text, in grey, so the player can read what a higher grade brings. The
// dot and the lock share one place in meaning: exactly one of them is switched on, both in the
// grade's colour.
void UIPopup_EInfo::UICtrl_SpcStat::Init(bool unlocked, GradeType grade, const std::string& text) const {
    if (TxtStat != nullptr) {
        TxtStat->SetText(text);
        TxtStat->SetColor(unlocked ? kWhite : CommonExtensionUtil::ColorFrom255(144, 144, 144, 255));
    }
    const GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    const engine::Color colour = ui != nullptr ? ui->GetGradeFontColor(grade) : kWhite;
    if (ImgDot != nullptr) {
        ImgDot->SetColor(colour);
        ImgDot->gameObject()->SetActive(unlocked);
    }
    if (ImgLock != nullptr) {
        ImgLock->SetColor(colour);
        ImgLock->gameObject()->SetActive(!unlocked);
    }
}

// Gives 0 when there is no piece or no table row, so callers must not take 0 as proof that a rise
// is possible.
int UIPopup_EInfo::LevelUpPrice() const {
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TableEquipment* row = data != nullptr && CurrData != nullptr ? data->GetEquipmentRow(CurrData->TableId) : nullptr;
    return row != nullptr ? row->LEVELUP_PRICE : 0;
}

// Two limits apply: the level cap of the piece's grade, and the end of its chain of table rows.
// With no row only the cap decides.
bool UIPopup_EInfo::CanLevelUp() const {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr || CurrData == nullptr) return false;
    if (CurrData->Level >= data->GetEquipMaxLevelForGrade(CurrData->Grade)) return false;
    const Ostra79::TableEquipment* row = data->GetEquipmentRow(CurrData->TableId);
    return row == nullptr || row->CONN_TYPE != kLastChainStep;
}

// A null item clears CurrData and leaves the popup as it was, neither filled nor shown. The
// pointer is taken by value, so OnClickLevelUp can pass CurrData itself.
void UIPopup_EInfo::Init(std::shared_ptr<OwnedEquipRecord> item) {
    CurrData = std::move(item);
    if (CurrData == nullptr) return;
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    const Ostra79::TableEquipment* row = data->GetEquipmentRow(CurrData->TableId);
    const auto grade = static_cast<GradeType>(CurrData->Grade);
    const auto set = static_cast<EquipSetType>(CurrData->SetClass);
    if (const SpriteResBundle* sprites = Sprites()) {
        if (ImgIcon != nullptr) ImgIcon->SetSprite(sprites->GetEquipIcon(static_cast<EquipPartType>(CurrData->Part), set));
        if (ImgIconBg != nullptr) ImgIconBg->SetSprite(sprites->GetEquipSlotBg(CurrData->Grade));
        if (ImgGrade != nullptr) ImgGrade->SetSprite(sprites->GetGradeBg(grade));
    }
    if (TxtName != nullptr) TxtName->SetText(row != nullptr ? data->GetText(row->EQ_NAME_IDX) : std::string());
    if (TxtDesc != nullptr) TxtDesc->SetText(row != nullptr ? data->GetText(row->EQ_DESC_IDX) : std::string());
    // Gold and level limit are kept apart because they look different: too little gold turns the
    // price red and dims the button, while a piece that cannot rise hides the price and shows the
    // completed mark as well.
    const int price = LevelUpPrice();
    const bool canLevel = CanLevelUp();
    const bool goldShort = data->GoldCount < price;
    if (TxtLevelUpPrice != nullptr) {
        TxtLevelUpPrice->SetText(CommonExtensionUtil::ToNumberText(price));
        TxtLevelUpPrice->SetColor(goldShort ? kRed : kWhite);
        TxtLevelUpPrice->gameObject()->SetActive(canLevel);
    }
    const std::string level = engine::Format::String(LevelFormat, CurrData->Level, data->GetEquipMaxLevelForGrade(CurrData->Grade));
    for (engine::Text* text : TxtLevel) {
        if (text != nullptr) text->SetText(level);
    }
    if (row != nullptr) {
        CtrlBaseStat_1.Init(static_cast<StatType>(row->STAT_TYPE_1), row->STAT_VALUE_1);
        CtrlBaseStat_2.Init(static_cast<StatType>(row->STAT_TYPE_2), row->STAT_VALUE_2);
    }
    const int g = CurrData->Grade;
    // Each row is unlocked when the piece's grade is above the grade before that row's own. A
    // piece of grade S passes the tests for A and S, and its SS and Apex rows stay locked.
    CtrlSpcStat_A.Init(g > static_cast<int>(GradeType::B), GradeType::A, data->GetEquipClassStatText(set, static_cast<int>(GradeType::A)));
    CtrlSpcStat_S.Init(g > static_cast<int>(GradeType::A), GradeType::S, data->GetEquipClassStatText(set, static_cast<int>(GradeType::S)));
    CtrlSpcStat_SS.Init(g > static_cast<int>(GradeType::S), GradeType::SS, data->GetEquipClassStatText(set, static_cast<int>(GradeType::SS)));
    CtrlSpcStat_Apex.Init(g > static_cast<int>(GradeType::SS), GradeType::Apex,
                          data->GetEquipClassStatText(set, static_cast<int>(GradeType::Apex)));
    Show(GoEquipBtn, !CurrData->Equipped);
    Show(GoUnEquipBtn, CurrData->Equipped);
    Show(GoLevelUpBtnDim, !canLevel || goldShort);
    Show(GoLevelUpComplete, !canLevel);
    gameObject()->SetActive(true);
}

bool UIPopup_EInfo::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_EInfo::Close() { gameObject()->SetActive(false); }

void UIPopup_EInfo::OnClickClose() {
    Play(SoundType::Click);
    Close();
}

// CurrData must be set; both callers check it.
void UIPopup_EInfo::ChangeWorn(bool equip) {
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    Play(SoundType::Click);
    // Combat power is read before the change, because afterwards the old value is gone. Going from
    // 1200 to 1350 shows a change of 150, and taking a piece off can show a negative one.
    const int before = UISubPanel_Equipment::CurrentCombatPower();
    if (equip) {
        data->EquipItem(CurrData.get());
    } else {
        data->UnequipPart(static_cast<EquipPartType>(CurrData->Part));
    }
    UIPanel_Lobby* lobby = Lobby();
    if (lobby != nullptr && lobby->PnEquipment != nullptr) {
        // The tab is redrawn with the new equipment first, then the difference is shown on it.
        lobby->PnEquipment->Refresh(false);
        lobby->PnEquipment->ShowPowerDelta(UISubPanel_Equipment::CurrentCombatPower() - before);
    }
    Close();
}

void UIPopup_EInfo::OnClickEquip() {
    // A piece already worn is ignored without a sound; OnClickUnEquip mirrors this for one not
    // worn.
    if (CurrData == nullptr || CurrData->Equipped) return;
    ChangeWorn(true);
}

void UIPopup_EInfo::OnClickUnEquip() {
    if (CurrData == nullptr || !CurrData->Equipped) return;
    ChangeWorn(false);
}

// The price is taken only for a level the piece can reach, so a refused rise costs nothing.
void UIPopup_EInfo::OnClickLevelUp() {
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr || CurrData == nullptr || !CanLevelUp()) return;
    // Read before the level changes, since the price comes from the row the piece has now.
    const int price = LevelUpPrice();
    if (data->GoldCount < price) return;
    if (FxLevelUp != nullptr) {
        // Stopped first so that quick presses restart the effect each time.
        FxLevelUp->Stop(true);
        FxLevelUp->Play();
    }
    Play(SoundType::Click);
    Play(SoundType::WeaponLevelup);
    {
        // The payment and the new level belong to one group of saves, which closes with this
        // block, before the popup is redrawn.
        auto saved = data->GroupSaves();
        if (data->GetEquipmentRow(CurrData->TableId) != nullptr) data->AddGold(-static_cast<std::int64_t>(price));
        data->EquipmentLevelUp(CurrData->Slot);
    }
    // Draws the new level, price and stats, and dims the button if the next rise is out of reach.
    Init(CurrData);
    UIPanel_Lobby* lobby = Lobby();
    if (lobby != nullptr && lobby->PnEquipment != nullptr) lobby->PnEquipment->Refresh(false);
}
