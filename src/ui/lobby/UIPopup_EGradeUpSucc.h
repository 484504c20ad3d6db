#pragma once
// The popup after a craft: the raised piece with its old and new level cap and the set stat just
// unlocked. Its close button shows only after a short wait, so the result is seen first.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class OwnedEquipRecord;

class UIPopup_EGradeUpSucc : public engine::Component {
public:
    static constexpr float CloseButtonDelay = 2.5f;

    engine::Image* ImgIcon = nullptr;
    engine::Image* ImgGrade = nullptr;
    engine::Text* TxtLvLimitPrev = nullptr;
    engine::Text* TxtLvLimitNext = nullptr;
    engine::Text* TxtUnlockSkillDesc = nullptr;
    engine::GameObject* GoCloseBtn = nullptr;
    engine::GameObject* GoUnlockSkill = nullptr;
    engine::RoutineHandle CloseBtnRoutine{};
    bool HasCloseBtnRoutine = false;

    void Init(const std::shared_ptr<OwnedEquipRecord>& item);
    bool IsOpen() const;
    // The close button is showing.
    bool CanClose() const;
    void OnClickClose();
    void OnDisable() override;

private:
    static engine::Routine ShowCloseButtonLater(UIPopup_EGradeUpSucc* popup);
};
