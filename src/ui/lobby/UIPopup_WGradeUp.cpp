#include "ui/lobby/UIPopup_WGradeUp.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameUIManager.h"
#include "flow/SpriteResBundle.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UIPopup_BuyLeakChip.h"
#include "ui/lobby/WeaponGradeUpArgs.h"
#include "ui/lobby/WeaponScreenLinks.h"

using L = WeaponScreenLinks;

void UIPopup_WGradeUp::Init(WeaponType type) {
    const Ostra79::TableWeapon* row = L::CurrentRow(type);
    const GameDataManager* data = L::Data();
    if (row == nullptr || data == nullptr) return;
    CurrType = type;
    const int grade = data->GetWeaponGrade(type);
    const int next = row->START_GRADE + grade;
    if (const SpriteResBundle* sprites = L::Sprites()) {
        L::SetSprite(ImgSlotBgPrev, sprites->GetWeaponListSlotBg(next - 1));
        L::SetSprite(ImgSlotBgNext, sprites->GetWeaponListSlotBg(next));
        L::SetSprite(ImgSlotGradePrev, sprites->GetGradeBg(static_cast<GradeType>(next - 1)));
        L::SetSprite(ImgSlotGradeNext, sprites->GetGradeBg(static_cast<GradeType>(next)));
        L::SetSprite(ImgWeaponIconPrev, sprites->GetWeaponIcon(type));
        L::SetSprite(ImgWeaponIconNext, sprites->GetWeaponIcon(type));
        L::SetSprite(ImgUnlockSkillIcon, sprites->GetWeaponSkillIcon2(type, grade + 1));
    }
    L::SetColor(ImgArrow, L::GradeFontColor(next));
    L::SetText(TxtWeaponName, data->GetText(row->WEAPON_NAME));
    L::SetText(TxtLvLimitPrev, std::to_string(data->GetWeaponMaxLevelForGrade(grade)));
    L::SetText(TxtLvLimitNext, std::to_string(data->GetWeaponMaxLevelForGrade(grade + 1)));
    const Ostra79::TableWeaponSkill* priceRow = L::TierRow(static_cast<int>(type), grade);
    const Ostra79::TableWeaponSkill* nextRow = L::TierRow(static_cast<int>(type), grade + 1);
    const int price = priceRow != nullptr ? priceRow->CHIP_PRICE : 0;
    L::SetText(TxtUnlockSkillDesc, nextRow != nullptr ? data->GetText(nextRow->UI_DESC_IDX) : std::string());
    if (TxtChipCnt != nullptr) {
        TxtChipCnt->SetText(engine::Format::String(ChipCountFormat, data->ChipCount, price));
        TxtChipCnt->SetColor(data->ChipCount >= price ? L::White : L::Red);
    }
    gameObject()->SetActive(true);
}

void UIPopup_WGradeUp::Close() { gameObject()->SetActive(false); }

bool UIPopup_WGradeUp::IsOpen() const { return gameObject()->activeInHierarchy(); }

bool UIPopup_WGradeUp::CanGradeUpFor(int price) const {
    const GameDataManager* data = L::Data();
    if (data == nullptr || !data->IsWeaponOwned(CurrType)) return false;
    const int grade = data->GetWeaponGrade(CurrType);
    return grade < MaxGrade && L::TierRow(static_cast<int>(CurrType), grade) != nullptr && data->ChipCount >= price;
}

// A weapon at the top grade or without the price row of its tier is refused: nothing to confirm
// and nothing to buy.
void UIPopup_WGradeUp::OnClickGradeUp() {
    const GameDataManager* data = L::Data();
    if (data == nullptr) return;
    const int grade = data->GetWeaponGrade(CurrType);
    const Ostra79::TableWeaponSkill* priceRow = L::TierRow(static_cast<int>(CurrType), grade);
    if (grade >= MaxGrade || priceRow == nullptr || !data->IsWeaponOwned(CurrType)) return;
    lastArgs_ = WeaponGradeUpArgs::Create(this, priceRow->CHIP_PRICE, L::TierRow(static_cast<int>(CurrType), grade + 1));
    L::Click();
    const int price = lastArgs_->price;
    if (data->ChipCount >= price) {
        GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
        if (ui != nullptr && ui->PopupAlert != nullptr) {
            std::shared_ptr<WeaponGradeUpArgs> args = lastArgs_;
            ui->PopupAlert->Init(data->GetText(ConfirmTextIndex, {price}), YesTextIndex, NoTextIndex, [args] { args->OnConfirm(); }, nullptr);
        }
        return;
    }
    UIPanel_Lobby* lobby = L::Lobby();
    if (lobby != nullptr && lobby->PopupBuyLeakChip != nullptr) lobby->PopupBuyLeakChip->Init(price - data->ChipCount);
}

void UIPopup_WGradeUp::OnClickClose() {
    L::Click();
    Close();
}
