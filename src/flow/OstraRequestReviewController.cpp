/*
 * Keeps the state behind the review popup in the player preferences and measures play time in
 * stretches. Awake builds the preference keys, so it has to run before the other methods read or
 * write them. Focus, pause and quit events then open and close stretches, with stretchCounted_
 * telling whether the current one is already in the stored total. Once a review is accepted or the
 * request limit is reached, Measures() is false and the stored total stops growing.
 */
#include "flow/OstraRequestReviewController.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"

namespace {

// Turns the two characters backslash and n, as typed in the data text, into one real line break.
// The search resumes at at + 1, just past the inserted break.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

void PlayClick() {
    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->PlaySound(SoundType::Click);
}

}  // namespace

void OstraRequestReviewController::Awake() {
    MonoSingletonDontDestory<OstraRequestReviewController>::Awake();
    if (GoReqReviewPopup != nullptr) GoReqReviewPopup->SetActive(false);
    if (TxtPopup != nullptr) TxtPopup->SetText(WithLineBreaks(Data.StrPopupText));
    stretchStart_ = engine::Clock::LocalNow();
    // The page address is part of each key, so another StorePageUrl starts with its own empty
    // counters.
    const std::string suffix = engine::Format::String("ReqReviewKey_{0}", StorePageUrl);
    AcceptKey = engine::Format::String("acceptreview{0}", suffix);
    RequestCountKey = engine::Format::String("requestcount{0}", suffix);
    StageConditionKey = engine::Format::String("stagecondition{0}", suffix);
    PlayTimeKey = engine::Format::String("reviewplaytime{0}", suffix);
    // Seeded only when missing, which lets the minutes of earlier runs survive a restart.
    if (!engine::PlayerPrefs::HasKey(PlayTimeKey)) engine::PlayerPrefs::SetFloat(PlayTimeKey, 0.0f);
}

bool OstraRequestReviewController::TryRequestReviewOnStage(int, std::function<void()>) { return false; }

bool OstraRequestReviewController::IsAccepted() const {
    return engine::PlayerPrefs::HasKey(AcceptKey) && engine::PlayerPrefs::GetInt(AcceptKey, 0) == 1;
}

bool OstraRequestReviewController::HasReachedMaxRequests() const {
    // A missing count is taken as zero requests: a limit of 3 is not reached, a limit of 0 is.
    if (!engine::PlayerPrefs::HasKey(RequestCountKey)) return Data.MaxRequestCount <= 0;
    return engine::PlayerPrefs::GetInt(RequestCountKey, 0) >= Data.MaxRequestCount;
}

float OstraRequestReviewController::PlayMinutes() const {
    const float stored = engine::PlayerPrefs::GetFloat(PlayTimeKey, 0.0f);
    // A counted stretch is already in the stored value; adding it here would count it twice.
    if (stretchCounted_) return stored;
    return stored + static_cast<float>(StretchMinutes());
}

double OstraRequestReviewController::StretchMinutes() const {
    // A device clock set back during play must not take minutes away.
    return std::max(0.0, engine::Clock::LocalNow().SecondsSince(stretchStart_) / 60.0);
}

bool OstraRequestReviewController::Measures() const {
    return Data.ConditionType == ReviewConditionType::Time && !IsAccepted() && !HasReachedMaxRequests();
}

void OstraRequestReviewController::EndStretch() {
    if (!Measures() || stretchCounted_) return;
    const double minutes = StretchMinutes();
    engine::PlayerPrefs::SetFloat(PlayTimeKey,
                                  engine::PlayerPrefs::GetFloat(PlayTimeKey, 0.0f) + static_cast<float>(minutes));
    stretchCounted_ = true;
}

void OstraRequestReviewController::BeginStretch() {
    if (!Measures()) return;
    // The clock restarts on return, which leaves the time spent in the background out of the next
    // stretch.
    stretchStart_ = engine::Clock::LocalNow();
    stretchCounted_ = false;
    if (!wentToStore_) return;
    wentToStore_ = false;
    if (std::function<void()> onReturn = std::move(OnReviewReturn)) {
        OnReviewReturn = nullptr;
        onReturn();
    }
}

void OstraRequestReviewController::OnApplicationFocus(bool focused) {
    if (focused) BeginStretch();
    else EndStretch();
}

void OstraRequestReviewController::OnApplicationPause(bool paused) {
    if (paused) EndStretch();
    else BeginStretch();
}

void OstraRequestReviewController::OnApplicationQuit() {
    EndStretch();
    MonoSingletonDontDestory<OstraRequestReviewController>::OnApplicationQuit();
}

void OstraRequestReviewController::OnClickStar(int index) {
    PlayClick();
    for (std::size_t i = 0; i < GoStarList.size(); ++i) {
        // Index 2 lights stars 0, 1 and 2 and darkens the rest; a negative index darkens them all.
        if (GoStarList[i] != nullptr) GoStarList[i]->SetActive(static_cast<int>(i) <= index);
    }
}

void OstraRequestReviewController::OnClickReview() {
    PlayClick();
    if (GoReqReviewPopup != nullptr) GoReqReviewPopup->SetActive(false);
    engine::PlayerPrefs::SetInt(AcceptKey, 1);
    wentToStore_ = true;
    engine::Application::OpenURL(StorePageUrl);
}

void OstraRequestReviewController::OnClickLater() {
    PlayClick();
    if (GoReqReviewPopup != nullptr) GoReqReviewPopup->SetActive(false);
    wentToStore_ = false;
}
