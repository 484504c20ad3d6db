#pragma once
// One press of the grade-up button: the chip price, the popup, the skill the grade-up opens and the
// steps after the confirmation (white fade out, the grade-up itself, fade back in). Shared by the
// alert's yes action and the fade's end, so it lives until the last of them has run.
#include <functional>
#include <memory>

namespace Ostra79 {
struct TableWeaponSkill;
}
class UIPopup_WGradeUp;

class WeaponGradeUpArgs : public std::enable_shared_from_this<WeaponGradeUpArgs> {
public:
    static constexpr float FadeOutSeconds = 1.0f;
    static constexpr float FadeInSeconds = 0.4f;
    static constexpr float GradeUpSoundDelay = 0.5f;

    int price = 0;
    UIPopup_WGradeUp* Popup = nullptr;
    const Ostra79::TableWeaponSkill* wsData = nullptr;
    std::function<void()> FadeStartAction;
    std::function<void()> CompleteAction;

    // Builds the record with its two cached actions.
    static std::shared_ptr<WeaponGradeUpArgs> Create(UIPopup_WGradeUp* popup, int price, const Ostra79::TableWeaponSkill* wsData);

    void OnConfirm();
    void StartGradeUpFade();
    // The chips are compared once more: only a grade-up that can still be granted is paid for.
    void CompleteGradeUp();
};
