// The store-review request: play minutes measured over stretches of play, counted once for each
// trip to the background (focus loss and pause together), and the stage question that answers no.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/OstraRequestReviewController.h"
#include "game/services/ServicesFixture.h"

namespace services_test {
namespace {

// Drives the review controller with a clock set by hand and with focus and pause events sent as
// the platform would send them, then reads back what it stored in PlayerPrefs. A test builds the
// controller with a popup of five stars, moves the clock, sends it to the background and compares
// the stored minutes. The store address below is also part of the preference keys, so the key
// checks depend on it.
constexpr const char* Store = "https://store.test/app/com.ostra79.game";

class ReviewRequestTest : public ServicesFixture {
protected:
    // The callback fills in the fields from which the controller forms its keys and popup text, so
    // they have to be there when it sets itself up; the first test checks the results right after
    // this returns.
    OstraRequestReviewController* Build(ReviewConditionType condition, int maxRequests = 3) {
        return Place<OstraRequestReviewController>("Review", [&](OstraRequestReviewController& r) {
            r.GoReqReviewPopup = engine::Scene::CreateGameObject("Popup");
            r.TxtPopup = engine::Scene::CreateGameObject("Text", r.GoReqReviewPopup->transform())->AddComponent<engine::Text>();
            for (int i = 0; i < 5; ++i) r.GoStarList.push_back(engine::Scene::CreateGameObject("Star", r.GoReqReviewPopup->transform()));
            // The doubled backslash puts a backslash and the letter n into the text, not a line
            // break; the controller turns the pair into a real one.
            r.Data.StrPopupText = "Like it?\\nRate us!";
            r.Data.ConditionType = condition;
            r.Data.MaxRequestCount = maxRequests;
            r.StorePageUrl = Store;
        });
    }
    // The default of -1 tells a missing key from a stored zero, so a comparison with 0 also proves
    // that the key was written.
    static float Stored(const OstraRequestReviewController& r) { return engine::PlayerPrefs::GetFloat(r.PlayTimeKey, -1.0f); }
    static void ToBackground() {
        engine::Application::SendFocus(false);
        engine::Application::SendPause(true);
    }
    // Mirrors the way out: the pause ends first, then the focus returns.
    static void Back() {
        engine::Application::SendPause(false);
        engine::Application::SendFocus(true);
    }
};

TEST_F(ReviewRequestTest, SetUpFormsTheKeysFromTheStorePageAndStartsAtZeroMinutes) {
    OstraRequestReviewController* review = Build(ReviewConditionType::Time);
    EXPECT_EQ(review->PlayTimeKey, std::string("reviewplaytimeReqReviewKey_") + Store);
    EXPECT_EQ(review->AcceptKey, std::string("acceptreviewReqReviewKey_") + Store);
    EXPECT_FLOAT_EQ(Stored(*review), 0.0f);
    EXPECT_FALSE(review->GoReqReviewPopup->activeSelf());
    EXPECT_EQ(review->TxtPopup->text(), "Like it?\nRate us!");
}

TEST_F(ReviewRequestTest, EachTripToTheBackgroundAddsItsStretchOnce) {
    OstraRequestReviewController* review = Build(ReviewConditionType::Time);
    SetNow(engine::DateTime(2026, 3, 10, 12, 10, 0));
    ToBackground();  // focus loss and pause: ten minutes, once
    EXPECT_FLOAT_EQ(Stored(*review), 10.0f);
    SetNow(engine::DateTime(2026, 3, 10, 12, 40, 0));  // away: not play time
    // A second focus loss while already away: the half hour since the first one must not be added.
    engine::Application::SendFocus(false);
    EXPECT_FLOAT_EQ(Stored(*review), 10.0f);
    Back();
    SetNow(engine::DateTime(2026, 3, 10, 12, 45, 30));
    // Play resumed at 12:40, so 5.5 minutes of the running stretch come on top of the stored 10,
    // before anything new is saved.
    EXPECT_FLOAT_EQ(review->PlayMinutes(), 15.5f);
    // The two events come in the opposite order this time, and the stretch still counts once.
    engine::Application::SendPause(true);
    engine::Application::SendFocus(false);
    review->OnApplicationQuit();  // quitting while away adds nothing more
    EXPECT_FLOAT_EQ(Stored(*review), 15.5f);

    Back();
    // The stretch would be negative, from 12:45:30 back to 11:00; it counts as zero and takes
    // nothing off the stored minutes.
    SetNow(engine::DateTime(2026, 3, 10, 11, 0, 0));  // the device clock set back during play
    EXPECT_FLOAT_EQ(review->PlayMinutes(), 15.5f);
    ToBackground();
    EXPECT_FLOAT_EQ(Stored(*review), 15.5f);
}

TEST_F(ReviewRequestTest, NoMeasurementWithoutTheTimeRuleOrOnceAcceptedOrAtTheLimit) {
    for (ReviewConditionType condition : {ReviewConditionType::Stage, ReviewConditionType::None}) {
        OstraRequestReviewController* review = Build(condition);
        SetNow(engine::DateTime(2026, 3, 10, 12, 30, 0));
        ToBackground();
        Back();
        EXPECT_FLOAT_EQ(Stored(*review), 0.0f);
        // Removes the controller so that later focus and pause events reach only the next one, and
        // the clock goes back to noon for the same starting point.
        engine::Scene::DestroyImmediate(review->gameObject());
        SetNow(engine::DateTime(2026, 3, 10, 12, 0, 0));
    }
    OstraRequestReviewController* review = Build(ReviewConditionType::Time);
    // Tapping the review button marks the request as accepted, and from then on the half hour of
    // play below is not stored.
    review->OnClickReview();
    EXPECT_TRUE(review->IsAccepted());
    EXPECT_EQ(engine::Application::LastOpenedURL(), Store);
    SetNow(engine::DateTime(2026, 3, 10, 12, 30, 0));
    ToBackground();
    EXPECT_FLOAT_EQ(Stored(*review), 0.0f);

    engine::Scene::DestroyImmediate(review->gameObject());
    // Clears the accepted mark, so that in the next part only the request limit can be the reason.
    engine::PlayerPrefs::DeleteAll();
    review = Build(ReviewConditionType::Time, 0);  // no request allowed at all
    EXPECT_TRUE(review->HasReachedMaxRequests());
    ToBackground();
    EXPECT_FLOAT_EQ(Stored(*review), 0.0f);
}

TEST_F(ReviewRequestTest, TheStageQuestionAnswersNoAndChangesNothing) {
    OstraRequestReviewController* review = Build(ReviewConditionType::Time);
    engine::PlayerPrefs::SetInt(review->RequestCountKey, 1);
    bool closed = false;
    EXPECT_FALSE(review->TryRequestReviewOnStage(3, [&] { closed = true; }));
    // The callback is not run when the answer is no, so a caller has to carry on by itself.
    EXPECT_FALSE(closed);
    EXPECT_FALSE(review->GoReqReviewPopup->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(review->RequestCountKey), 1);
    // Neither key may exist afterwards: the question leaves no trace in the preferences, not even
    // a default value.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(review->AcceptKey));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(review->StageConditionKey));
    EXPECT_FALSE(review->HasReachedMaxRequests());
    // The limit counts as reached when the count equals it: 3 of 3, while 1 of 3 above was still
    // below.
    engine::PlayerPrefs::SetInt(review->RequestCountKey, 3);
    EXPECT_TRUE(review->HasReachedMaxRequests());
}

TEST_F(ReviewRequestTest, StarsUpToTheTappedOneAreShownAndLaterClosesThePopup) {
    OstraRequestReviewController* review = Build(ReviewConditionType::Time);
    review->GoReqReviewPopup->SetActive(true);
    // The index starts at zero, so 2 lights three stars.
    review->OnClickStar(2);
    std::vector<bool> shown;
    for (engine::GameObject* star : review->GoStarList) shown.push_back(star->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    review->OnClickLater();
    EXPECT_FALSE(review->GoReqReviewPopup->activeSelf());
    EXPECT_FALSE(review->IsAccepted());
}

}  // namespace
}  // namespace services_test
