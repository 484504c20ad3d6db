#pragma once
// Announces a weapon's new grade: its icon and grade badge, the level caps before and after, and the
// skill tier opened. The close button appears 2.5 s after the popup opens; until then nothing closes it.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Ostra79 {
struct TableWeaponSkill;
}

class UIPopup_WGradeUpSucc : public engine::Component {
public:
    engine::Image* ImgIcon = nullptr;
    engine::Image* ImgGrade = nullptr;
    engine::Image* ImgUnlockSkillIcon = nullptr;
    engine::Text* TxtLvLimitPrev = nullptr;
    engine::Text* TxtLvLimitNext = nullptr;
    engine::Text* TxtUnlockSkillDesc = nullptr;
    engine::GameObject* GoCloseBtn = nullptr;
    engine::RoutineHandle CloseBtnRoutine{};
    bool HasCloseBtnRoutine = false;

    static constexpr float CloseDelaySeconds = 2.5f;

    void Init(const Ostra79::TableWeaponSkill* row);
    bool IsOpen() const;
    bool CanClose() const;
    void OnClickClose();
    void OnDisable() override;
    engine::Routine CreateCloseDelayRoutine();

private:
    static engine::Routine WeaponGradeUpCloseDelayRoutine(UIPopup_WGradeUpSucc* popup);
};
