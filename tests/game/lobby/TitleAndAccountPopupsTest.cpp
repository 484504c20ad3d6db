// The title's birth-date check and the account-code, transfer and notice popups, driven through
// their handlers.
#include "LobbyTestScene.h"
#include "engine/ui/InputField.h"
#include "ui/lobby/UIPanel_Title.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UIPopup_BirthCheck.h"
#include "ui/lobby/UIPopup_Migrate.h"
#include "ui/lobby/UIPopup_Notice.h"
#include "ui/lobby/UIPopup_Password.h"

namespace lobby_test {
namespace {

// Checks the title's birth-date popup and, in the lobby, the account-code, transfer and notice
// popups. BirthCheckTest brings up the title and its popup in SetUp, and its tests fill the three
// fields, confirm or step, and read the result from the button cover, the global alert and the
// stored CheckCoppa flag. The account tests use the plain lobby fixture and open their popups
// themselves. Where a table of cases runs in a single test, each round resets what the one before
// it left behind.
class BirthCheckTest : public LobbyTestScene {
protected:
    // The state, the title panel and the popup are switched on in that order, and one frame then
    // runs before a test touches the fields.
    void SetUp() override {
        LobbyTestScene::SetUp();
        ui_->ChangeUIState(UIStateType::Title, false, nullptr);
        ui_->PnTitle->gameObject()->SetActive(true);
        popup_ = ui_->PnTitle->PopupBirthCheck;
        popup_->gameObject()->SetActive(true);
        Frames(1);
    }
    // SetText notifies the popup, so the confirm cover is worked out again as the fields change.
    // SetTextWithoutNotify does not do this.
    void Type(const std::string& month, const std::string& day, const std::string& year) {
        popup_->InputMM->SetText(month);
        popup_->InputDD->SetText(day);
        popup_->InputYYYY->SetText(year);
    }
    bool ConfirmCovered() const { return Shown(popup_->GoBtnDim); }
    // The global alert's message, or "" when it is not up.
    std::string AlertMessage() const { return ui_->GlobalAlert->IsOpen() ? ui_->GlobalAlert->TxtDesc->text() : std::string(); }

    UIPopup_BirthCheck* popup_ = nullptr;
};

TEST_F(BirthCheckTest, TypedInputUncoversTheConfirmButtonOnlyWhenWellFormed) {
    EXPECT_EQ(ui_->PnTitle->GetBirthCheckPopupObject(), popup_->gameObject());
    EXPECT_TRUE(ConfirmCovered());
    // These cases test the form of the input, not whether the date exists. Month "001" is too long
    // and year "11" too short. A well-formed date that does not exist, such as 2/29/2011, is left
    // to the confirm step.
    const struct {
        const char *Month, *Day, *Year;
        bool Valid;
    } cases[] = {{"1", "7", "2011", true},  {"001", "7", "2011", false}, {"1", "7", "11", false},
                 {"12", "31", "1999", true}, {"", "7", "2011", false},   {"1a", "7", "2011", false},
                 {"\xd9\xa1", "7", "2011", false}};  // an Arabic-Indic one is no ASCII digit
    for (const auto& c : cases) {
        popup_->InputMM->SetTextWithoutNotify(c.Month);
        popup_->InputDD->SetTextWithoutNotify(c.Day);
        // Month and day are set silently, so the check must be started by the year. The extra
        // space makes the second call a real change even when the year is the same as in the case
        // before.
        popup_->InputYYYY->SetText(std::string(c.Year) + " ");
        popup_->InputYYYY->SetText(c.Year);
        EXPECT_EQ(popup_->IsInputValid(), c.Valid) << c.Month << "/" << c.Day << "/" << c.Year;
        EXPECT_EQ(ConfirmCovered(), !c.Valid) << c.Month << "/" << c.Day << "/" << c.Year;
    }
    // The date shows as typed, not behind stars.
    EXPECT_EQ(TextOf(popup_->InputYYYY->textComponent()), "2011");
    // A number too large for the result gives -1, the same as text with a sign or any other
    // character that is no digit.
    EXPECT_EQ(UIPopup_BirthCheck::ParseDigits("99999999999999999999"), -1);
    EXPECT_EQ(UIPopup_BirthCheck::ParseDigits("-3"), -1);
}

TEST_F(BirthCheckTest, ArrowsFillADefaultDateFirstAndThenStepWithWrapping) {
    // With all three fields empty, the first press of an arrow fills in the whole date 01/01/2000
    // and does not step the year.
    Press("UIPopup_BirthCheck.StepYear#1");
    EXPECT_EQ(popup_->InputMM->text(), "01");
    EXPECT_EQ(popup_->InputDD->text(), "01");
    EXPECT_EQ(popup_->InputYYYY->text(), "2000");
    EXPECT_FALSE(ConfirmCovered());
    enum class Part { Month, Day, Year };
    // Months and days wrap around, 12 to 01 and 1 to 31, while the year stops at 1900 and 2026. A
    // field that holds no number gets its own default, as "x" becomes "01". Months and days are
    // written with two digits.
    const struct {
        Part Field;
        const char* From;
        bool Up;
        const char* To;
    } cases[] = {{Part::Month, "12", true, "01"},   {Part::Month, "1", false, "12"},   {Part::Month, "7", true, "08"},
                 {Part::Day, "1", false, "31"},     {Part::Day, "31", true, "01"},     {Part::Day, "x", true, "01"},
                 {Part::Year, "2026", true, "2026"}, {Part::Year, "1900", false, "1900"}, {Part::Year, "1990", false, "1989"},
                 {Part::Year, "", true, "2000"}};
    for (const auto& c : cases) {
        engine::InputField* field = c.Field == Part::Month ? popup_->InputMM : c.Field == Part::Day ? popup_->InputDD : popup_->InputYYYY;
        field->SetTextWithoutNotify(c.From);
        if (c.Field == Part::Month) popup_->StepMonth(c.Up);
        if (c.Field == Part::Day) popup_->StepDay(c.Up);
        if (c.Field == Part::Year) popup_->StepYear(c.Up);
        EXPECT_EQ(field->text(), c.To) << c.From << (c.Up ? " up" : " down");
    }
}

TEST_F(BirthCheckTest, TheDateMustExistAndThePlayerMustHaveHadTheThirteenthBirthday) {
    // Today is 10 March 2026.
    const struct {
        // Someone born on 3/10/2013 turns 13 today and passes, while 3/11/2013 is one day too
        // young. 3/11/2026 lies in the future and 12/31/1899 before the first year allowed, so
        // both count as invalid, not as too young.
        const char *Month, *Day, *Year;
        const char* Outcome;  // "pass", or the alert's text
    } cases[] = {{"3", "10", "2013", "pass"},      {"3", "11", "2013", "young"}, {"2", "29", "2011", "invalid"},
                 {"2", "29", "2012", "pass"},      {"3", "11", "2026", "invalid"}, {"12", "31", "1899", "invalid"},
                 {"1", "1", "1900", "pass"},       {"13", "1", "2000", "invalid"},  {"4", "31", "2000", "invalid"},
                 {"3", "9", "2013", "pass"}};
    for (const auto& c : cases) {
        // A pass sets the flag and hides the popup, so both are put back before each case.
        data_->SetCheckCoppa(false);
        popup_->gameObject()->SetActive(true);
        Type(c.Month, c.Day, c.Year);
        popup_->OnClickConfirm();
        const std::string outcome = std::string(c.Outcome);
        const std::string label = std::string(c.Month) + "/" + c.Day + "/" + c.Year;
        if (outcome == "pass") {
            EXPECT_TRUE(data_->CheckCoppa) << label;
            EXPECT_FALSE(Shown(popup_)) << label;
            EXPECT_EQ(AlertMessage(), "") << label;
        } else {
            EXPECT_FALSE(data_->CheckCoppa) << label;
            EXPECT_TRUE(Shown(popup_)) << label;
            // Text 5060 tells the player they are too young, and 5061 that the date is not valid.
            EXPECT_EQ(AlertMessage(), data_->GetText(outcome == "young" ? 5060 : 5061)) << label;
            EXPECT_EQ(ui_->GlobalAlert->NoTextIndex, -1);
            Press("UIPopup_Alert.OnClickYes");  // yes empties the fields
            EXPECT_EQ(popup_->InputYYYY->text(), "") << label;
        }
    }
    // Calendar age, not 13 x 365 days: 4745 days before today is still before the 13th birthday.
    const engine::DateTime today(2026, 3, 10);
    // 4745 is 13 * 365. The 13 years up to today hold three leap days (2016, 2020 and 2024), so
    // that many days back is 13 March 2013, three days short of the birthday.
    EXPECT_LT(UIPopup_BirthCheck::CalendarAge(engine::DateTime(today.Ticks() - 4745 * engine::DateTime::TicksPerDay), today), 13);
    const size_t sounds = GameSoundManager::Instance()->PlayedCount();
    // A two-digit year is malformed. Confirm is called directly, past the covered button, and must
    // return without a sound.
    Type("1", "1", "11");
    popup_->OnClickConfirm();
    EXPECT_EQ(GameSoundManager::Instance()->PlayedCount(), sounds);
}

using AccountPopupsTest = LobbyTestScene;

TEST_F(AccountPopupsTest, TheAccountCodeIsSixToFourteenAsciiLettersAndDigits) {
    EnterLobby();
    // The id is set before the popup is switched on, because the popup shows it when it opens.
    data_->SetUid(424242);
    UIPopup_Password* popup = lobby_->PopupPassword;
    popup->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(TextOf(popup->TxtUID), "424242");
    EXPECT_TRUE(Shown(popup->GoMigrateBtn));
    // The lengths around both limits are tried: 5 and 6, then 14 and 15 characters. The last code
    // starts with an accented letter, which is a letter but not ASCII.
    const struct {
        const char* Code;
        bool Valid;
    } cases[] = {{"abcde", false}, {"abcdef", true}, {"aB3dE6gH9", true}, {"abcdefghijklmn", true},
                 {"abcdefghijklmno", false}, {"abc-def", false}, {"abc def", false}, {"\xc3\xa9" "abcdef", false}};
    for (const auto& c : cases) {
        popup->InputCode->SetTextWithoutNotify(c.Code);
        // The text was set silently, so Refresh has to update the cover here. The SetText call
        // after the loop tests the path that notifies.
        popup->Refresh();
        EXPECT_EQ(UIPopup_Password::IsCodeValid(c.Code), c.Valid) << c.Code;
        EXPECT_EQ(Shown(popup->GoBtnDim), !c.Valid) << c.Code;
    }
    popup->InputCode->SetText("aB3dE6gH9");
    EXPECT_FALSE(Shown(popup->GoBtnDim));
    Press("UIPopup_Password.OnClickConfirm");
    ASSERT_TRUE(ui_->GlobalAlert->IsOpen());
    // Even a well-formed code gets an alert here, and answering yes empties the field, which
    // covers the confirm button again.
    EXPECT_EQ(ui_->GlobalAlert->TxtDesc->text(), data_->GetText(5044));
    Press("UIPopup_Alert.OnClickYes");
    EXPECT_EQ(popup->InputCode->text(), "");
    EXPECT_TRUE(Shown(popup->GoBtnDim));

    Press("UIPopup_Password.OnClickCopyUID");
    EXPECT_EQ(engine::Application::clipboard(), "424242");
    EXPECT_EQ(ui_->LastToast(), data_->GetText(1138));
    Press("UIPopup_Password.OnClickMigrate");
    EXPECT_TRUE(Shown(lobby_->PopupMigrate));
    EXPECT_FALSE(lobby_->PopupMigrate->IsInputActive());
    // The transfer popup lies over the account-code popup, so it is closed first.
    Press("UIPopup_Migrate.OnClick_Close");
    EXPECT_FALSE(Shown(lobby_->PopupMigrate));
    Press("UIPopup_Password.CloseWithSound");
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(MissedPresses(), 0);
}

TEST_F(AccountPopupsTest, ABlankStoredNoticeShowsTheNoNoticeLine) {
    EnterLobby();
    // Nothing stored, an empty list, a message of blanks and text that is no JSON must all end in
    // the same line, with no error reaching the player.
    for (const char* stored : {"", "[]", R"([{"lang":0,"msg":"   "}])", "not json"}) {
        data_->SetNoticeStr(stored);
        lobby_->PopupNotice->Show();
        EXPECT_EQ(TextOf(lobby_->PopupNotice->TxtMsg), data_->GetText(5065)) << stored;
        Press("UIPopup_Notice.OnClickClose");
        EXPECT_FALSE(Shown(lobby_->PopupNotice));
    }
    // The entry's lang is 0, the language in use, so its message is shown as stored.
    data_->SetNoticeStr(R"([{"lang":0,"msg":"Maintenance at 3"}])");
    lobby_->PopupNotice->Show();
    EXPECT_EQ(TextOf(lobby_->PopupNotice->TxtMsg), "Maintenance at 3");
}

}  // namespace
}  // namespace lobby_test
