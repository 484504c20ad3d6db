#pragma once
// The detail of one skill, above the skill book: name, description, icon and grade badge, the
// descriptions of its levels and, for a weapon skill the weapon's grade has not opened, what opens it.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/GameTuningConstants.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace Ostra79 {
struct TableActiveSkill;
struct TableWeaponSkill;
}  // namespace Ostra79

class UIPopup_SkillInfo : public engine::Component {
public:
    static constexpr int TierOneLockTextIndex = 1122;
    static constexpr int HigherTierLockTextIndex = 1121;

    engine::Text* Txt_Name = nullptr;
    engine::Text* Txt_Desc = nullptr;
    engine::Text* Txt_Locked = nullptr;
    std::array<engine::Text*, GameTuningConstants::MaxSkillLevel> Txt_InfoList{};
    engine::Image* Img_Grade = nullptr;
    engine::Image* Img_Icon = nullptr;
    engine::Image* Img_IconBg = nullptr;

    void InitWeaponSkill(const Ostra79::TableWeaponSkill* row);
    void InitActiveSkill(const Ostra79::TableActiveSkill* row);
    void SetName(const std::string& name);
    void SetDesc(const std::string& desc);
    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    void SetIconBg(std::shared_ptr<engine::Sprite> sprite);
    // Lines of the levels from the first row on; stops at the first level without a row.
    void SetWeaponSkillLevelLines(int firstRowId);
    void SetActiveSkillLevelLines(int firstRowId);
    void SetGrade(int displayGrade);
    void SetLocked(int tier, bool locked);
    bool IsOpen() const;
    void Close();
    // Plays the click sound and hides the popup.
    void OnClick_Close();
};
