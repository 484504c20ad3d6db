#pragma once
// The info popup of one owned piece of equipment: icon, grade, name and description, level against
// the cap of its grade, its two base stats, the four set stats that the grades A, S, SS and Apex
// unlock, and the buttons that equip, unequip and level the piece.
#include <memory>
#include <string>

#include <vector>

#include "engine/core/Component.h"
#include "engine/text/Color.h"
#include "tables/TableEnums.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine
class OwnedEquipRecord;

class UIPopup_EInfo : public engine::Component {
public:
    static constexpr const char* LevelFormat = "LV : {0} / {1}";
    // A base stat: the number and its unit; percentage stats are shown × 100.
    static constexpr const char* BaseStatFormat = "+{0}{1}";
    static constexpr const char* WholeNumberFormat = "0";
    static constexpr const char* FractionFormat = "0.##";
    static constexpr const char* PlainUnit = "";
    static constexpr const char* PercentUnit = "%";

    struct UICtrl_BaseStat {
        engine::Image* ImgIcon = nullptr;
        engine::Text* TxtTitle = nullptr;
        engine::Text* TxtValue = nullptr;
        void Init(StatType type, float value) const;
    };
    struct UICtrl_SpcStat {
        engine::Text* TxtStat = nullptr;
        engine::Image* ImgDot = nullptr;
        engine::Image* ImgLock = nullptr;
        void Init(bool unlocked, GradeType grade, const std::string& text) const;
    };

    engine::Image* ImgIcon = nullptr;
    engine::Image* ImgIconBg = nullptr;
    engine::Image* ImgGrade = nullptr;
    engine::Text* TxtName = nullptr;
    engine::Text* TxtDesc = nullptr;
    std::vector<engine::Text*> TxtLevel;
    engine::Text* TxtLevelUpPrice = nullptr;
    UICtrl_BaseStat CtrlBaseStat_1;
    UICtrl_BaseStat CtrlBaseStat_2;
    UICtrl_SpcStat CtrlSpcStat_A;
    UICtrl_SpcStat CtrlSpcStat_S;
    UICtrl_SpcStat CtrlSpcStat_SS;
    UICtrl_SpcStat CtrlSpcStat_Apex;
    engine::ParticleSystem* FxLevelUp = nullptr;
    engine::GameObject* GoEquipBtn = nullptr;
    engine::GameObject* GoUnEquipBtn = nullptr;
    engine::GameObject* GoLevelUpBtnDim = nullptr;
    engine::GameObject* GoLevelUpComplete = nullptr;
    std::shared_ptr<OwnedEquipRecord> CurrData;

    // Fills and shows the popup; a null piece only forgets the shown one.
    void Init(std::shared_ptr<OwnedEquipRecord> item);
    bool IsOpen() const;
    void Close();
    void OnClickClose();
    void OnClickEquip();
    void OnClickUnEquip();
    void OnClickLevelUp();
    // The piece can rise a level: below its grade's cap, on a row that has a next level.
    bool CanLevelUp() const;

    static std::string StatNumberText(float value);

private:
    int LevelUpPrice() const;
    void ChangeWorn(bool equip);
};
