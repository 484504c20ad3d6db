#pragma once
// The weapon grade-up popup: the weapon before and after (grade backgrounds and badges, level caps),
// the skill tier the grade-up opens, and the chips owned against the chips needed. Its button asks
// for confirmation when the chips are there, or offers the missing chips for gems.
#include <memory>

#include "engine/core/Component.h"
#include "tables/TableEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class WeaponGradeUpArgs;

class UIPopup_WGradeUp : public engine::Component {
public:
    WeaponType CurrType = WeaponType::None;
    engine::Image* ImgSlotBgPrev = nullptr;
    engine::Image* ImgSlotBgNext = nullptr;
    engine::Image* ImgSlotGradePrev = nullptr;
    engine::Image* ImgSlotGradeNext = nullptr;
    engine::Image* ImgWeaponIconPrev = nullptr;
    engine::Image* ImgWeaponIconNext = nullptr;
    engine::Image* ImgUnlockSkillIcon = nullptr;
    engine::Image* ImgArrow = nullptr;
    engine::Text* TxtWeaponName = nullptr;
    engine::Text* TxtLvLimitPrev = nullptr;
    engine::Text* TxtLvLimitNext = nullptr;
    engine::Text* TxtUnlockSkillDesc = nullptr;
    engine::Text* TxtChipCnt = nullptr;

    static constexpr int ConfirmTextIndex = 1040;
    static constexpr int YesTextIndex = 1008;
    static constexpr int NoTextIndex = 1009;
    static constexpr const char* ChipCountFormat = "{0}/{1}";
    static constexpr int MaxGrade = 3;

    void Init(WeaponType type);
    void Refresh() { Init(CurrType); }
    void Close();
    bool IsOpen() const;
    void OnClickGradeUp();
    void OnClickClose();

    // The weapon can still be raised and paid for: owned, below the top grade, with a price row and
    // the chips for `price`.
    bool CanGradeUpFor(int price) const;
    // The record of the last press (the confirmation's), or null.
    const std::shared_ptr<WeaponGradeUpArgs>& LastArgs() const { return lastArgs_; }

private:
    std::shared_ptr<WeaponGradeUpArgs> lastArgs_;
};
