#pragma once
// The birth-date check: month, day and four-digit year typed or stepped with arrows; a real date of
// a player who has had the 13th birthday stores the passed age check and closes the popup.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

class UIPopup_BirthCheck : public engine::Component {
public:
    static constexpr int InvalidDateTextIndex = 5061;
    static constexpr int TooYoungTextIndex = 5060;
    static constexpr int OkTextIndex = 1010;
    static constexpr int MinimumAge = 13;
    static constexpr int FirstYear = 1900;

    engine::InputField* InputMM = nullptr;
    engine::InputField* InputDD = nullptr;
    engine::InputField* InputYYYY = nullptr;
    engine::GameObject* GoBtnDim = nullptr;
    engine::DateTime BirthDate;

    void OnEnable() override;
    void OnDisable() override;

    // Month and day of 1 or 2 ASCII digits, a year of exactly 4.
    bool IsInputValid() const;
    void RefreshConfirmButton();
    void ClearMonth(bool refresh);
    void ClearDay(bool refresh);
    void ClearYear(bool refresh);
    void StepMonth(bool up);
    void StepDay(bool up);
    void StepYear(bool up);
    void OnClickConfirm();
    void Reset();

    // Whole years from the birth date to the day, counted by birthdays.
    static int CalendarAge(engine::DateTime birth, engine::DateTime today);
    // The field's digits as a number; -1 for an empty text, any other character or too many digits.
    static int ParseDigits(const std::string& text);

private:
    enum class Field { Month, Day, Year };
    void Step(Field field, bool up);
    void ShowAlert(int textIndex);
};
