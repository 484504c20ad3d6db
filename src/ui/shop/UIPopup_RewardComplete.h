#pragma once
// The popup that confirms one received reward: a big icon that grows in with a sound, its count (or,
// for equipment, its grade frame) revealed when the growth ends, and a close button shown shortly
// after opening. Closing runs the caller's callback, which is how callers chain several rewards. The
// reward is already in the player data when the popup opens; the popup only shows it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "tables/TableEnums.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class OstraTweenScale;

class UIPopup_RewardComplete : public engine::Component {
public:
    static constexpr float StepSeconds = 0.01f;

    // The wait between the reveal's steps, made once and reused.
    engine::WaitForSeconds StepWait{StepSeconds};
    engine::Image* ImgIcon = nullptr;
    engine::Image* ImgGrade = nullptr;
    engine::Text* TxtCount = nullptr;
    OstraTweenScale* OtwIcon = nullptr;
    engine::GameObject* GoCloseBtn = nullptr;
    std::function<void()> OnClose;

    // The end of the icon's growth: the count shows, and the grade frame for equipment.
    struct RewardCompleteShowArgs {
        UIPopup_RewardComplete* Popup = nullptr;
        bool isEquipments = false;
        void operator()() const;
    };

    // Gold, gems or chips with their count.
    void Init(GoodsType type, int count, std::function<void()> onClose);
    // One piece of equipment by its table id, with its grade frame and no count.
    void InitEquip(int equipmentId, GradeType grade, std::function<void()> onClose);
    void OnClickClose();
    bool CanClose() const;
    bool IsOpen() const;
    void OnEnable() override;

    // How often the reveal reached its end (the close button shown).
    int RevealsEnded = 0;

private:
    void Open(bool isEquipments);
    static engine::Routine RewardCompleteFxRoutine(UIPopup_RewardComplete* popup, bool isEquipments);

    // A reveal is owed: the popup opened but its close button has not shown yet.
    bool revealPending_ = false;
    bool pendingEquipments_ = false;
};
