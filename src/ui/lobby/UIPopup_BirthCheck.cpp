/*
 * Reads a birth date from three text fields and lets the player pass only with a real date that is
 * old enough. Typing and the arrows both end in the fields' text, which is parsed again at each
 * use. The fields are changed here without notifying, so each change has to be followed by
 * RefreshConfirmButton, which dims the button while the digits are incomplete. Confirming checks
 * the date, then the age; a failure shows an alert whose answer empties the form.
 */
#include "ui/lobby/UIPopup_BirthCheck.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"

namespace {

bool IsAsciiDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool HasDigits(const engine::InputField* field, std::size_t minLength, std::size_t maxLength) {
    if (field == nullptr) return false;
    const std::string& text = field->text();
    return text.size() >= minLength && text.size() <= maxLength && IsAsciiDigits(text);
}

// Editing ends before the text is emptied. No change event fires, so the caller refreshes the
// button.
void Clear(engine::InputField* field) {
    if (field == nullptr) return;
    field->DeactivateInputField();
    field->SetTextWithoutNotify("");
}

bool IsEmpty(const engine::InputField* field) { return field == nullptr || field->text().empty(); }

engine::DateTime Today() { return engine::Clock::LocalNow().Date(); }

}  // namespace

// Nine digits at most keep the sum inside an int: 999999999 fits, while ten digits could overflow.
int UIPopup_BirthCheck::ParseDigits(const std::string& text) {
    if (!IsAsciiDigits(text) || text.size() > 9) return -1;
    int value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
}

// The difference in years is one too high until the birthday comes round. Born 2010-06-15, on
// 2023-06-14 the result is 13 - 1 = 12; a day later it is 13.
int UIPopup_BirthCheck::CalendarAge(engine::DateTime birth, engine::DateTime today) {
    int age = today.Year() - birth.Year();
    if (today.Month() < birth.Month() || (today.Month() == birth.Month() && today.Day() < birth.Day())) --age;
    return age;
}

void UIPopup_BirthCheck::OnEnable() { Reset(); }
void UIPopup_BirthCheck::OnDisable() { Reset(); }

// Runs on opening and on closing, so no typed date is left for the next showing. The three clears
// skip their own refresh because one at the end covers them.
void UIPopup_BirthCheck::Reset() {
    BirthDate = Today();
    ClearMonth(false);
    ClearDay(false);
    ClearYear(false);
    RefreshConfirmButton();
}

bool UIPopup_BirthCheck::IsInputValid() const {
    return InputMM != nullptr && InputDD != nullptr && InputYYYY != nullptr && HasDigits(InputMM, 1, 2) &&
           HasDigits(InputDD, 1, 2) && HasDigits(InputYYYY, 4, 4);
}

void UIPopup_BirthCheck::RefreshConfirmButton() {
    if (GoBtnDim != nullptr) GoBtnDim->SetActive(!IsInputValid());
}

void UIPopup_BirthCheck::ClearMonth(bool refresh) {
    Clear(InputMM);
    if (refresh) RefreshConfirmButton();
}

void UIPopup_BirthCheck::ClearDay(bool refresh) {
    Clear(InputDD);
    if (refresh) RefreshConfirmButton();
}

void UIPopup_BirthCheck::ClearYear(bool refresh) {
    Clear(InputYYYY);
    if (refresh) RefreshConfirmButton();
}

void UIPopup_BirthCheck::StepMonth(bool up) { Step(Field::Month, up); }
void UIPopup_BirthCheck::StepDay(bool up) { Step(Field::Day, up); }
void UIPopup_BirthCheck::StepYear(bool up) { Step(Field::Year, up); }

// With all three fields empty, the first press of an arrow only fills in 01, 01 and 2000. After
// that month and day wrap round: 12 steps up to 01, and 01 steps down to 12 or 31. An empty field
// parses as -1 and so falls into the same wrap values. The day ignores the month's length, which
// is checked on confirming.
void UIPopup_BirthCheck::Step(Field field, bool up) {
    engine::InputField* input = field == Field::Month ? InputMM : (field == Field::Day ? InputDD : InputYYYY);
    if (input == nullptr) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    if (IsEmpty(InputMM) && IsEmpty(InputYYYY) && IsEmpty(InputDD)) {
        if (InputDD != nullptr) InputDD->SetTextWithoutNotify("01");
        if (InputMM != nullptr) InputMM->SetTextWithoutNotify("01");
        if (InputYYYY != nullptr) InputYYYY->SetTextWithoutNotify("2000");
        RefreshConfirmButton();
        return;
    }
    const int value = ParseDigits(input->text());
    int next = value;
    std::string text;
    switch (field) {
        case Field::Month:
            next = up ? (value >= 1 && value <= 11 ? value + 1 : 1) : (value >= 2 && value <= 12 ? value - 1 : 12);
            text = engine::Format::String("{0:D2}", next);
            break;
        case Field::Day:
            next = up ? (value >= 1 && value <= 30 ? value + 1 : 1) : (value >= 2 && value <= 31 ? value - 1 : 31);
            text = engine::Format::String("{0:D2}", next);
            break;
        // The year does not wrap: it stops at the current year going up and at FirstYear going
        // down. An empty year starts at 2000.
        case Field::Year:
            if (value == -1) {
                next = 2000;
            } else if (up) {
                next = value < Today().Year() ? value + 1 : value;
            } else {
                next = value > FirstYear ? value - 1 : value;
            }
            text = engine::Format::String("{0:D4}", next);
            break;
    }
    if (text == input->text()) return;
    input->SetTextWithoutNotify(text);
    RefreshConfirmButton();
}

// The alert's answer runs Reset, so the player starts again from empty fields. Without the UI
// manager or the data nothing is shown and the fields keep their text.
void UIPopup_BirthCheck::ShowAlert(int textIndex) {
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    const GameDataManager* data = GameDataManager::Instance();
    if (ui == nullptr || data == nullptr) return;
    ui->ShowGlobalAlert(data->GetText(textIndex), OkTextIndex, -1, [this] { Reset(); }, nullptr);
}

void UIPopup_BirthCheck::OnClickConfirm() {
    if (!IsInputValid()) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    const int year = ParseDigits(InputYYYY->text());
    const int month = ParseDigits(InputMM->text());
    const int day = ParseDigits(InputDD->text());
    const engine::DateTime today = Today();
    // The order matters: DaysInMonth is asked only once year and month are in range. 02/30 passes
    // the digit check but is refused here.
    const bool exists = year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= engine::DateTime::DaysInMonth(year, month);
    const engine::DateTime date = exists ? engine::DateTime(year, month, day) : engine::DateTime();
    if (!exists || date > today || date < engine::DateTime(FirstYear, 1, 1)) {
        ShowAlert(InvalidDateTextIndex);
        return;
    }
    BirthDate = date;
    if (CalendarAge(BirthDate, today) < MinimumAge) {
        ShowAlert(TooYoungTextIndex);
        return;
    }
    if (GameDataManager* data = GameDataManager::Instance()) data->SetCheckCoppa(true);
    gameObject()->SetActive(false);
}
