#pragma once
// The store-review request: its popup, and the bookkeeping behind it (whether the player went to the
// store page, how many requests were made, how many minutes were played). The result screen asks it
// after each clear; it answers no, so the popup does not open, but play time is measured all along.
//
// A loss of focus and a pause arrive together when the game goes to the background: the stretch of
// play since the last return is added once for the pair, not once per event.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/MonoSingletonDontDestory.h"
#include "services/ReqReviewData.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class OstraRequestReviewController : public MonoSingletonDontDestory<OstraRequestReviewController> {
public:
    engine::GameObject* GoReqReviewPopup = nullptr;
    engine::Text* TxtPopup = nullptr;
    std::vector<engine::GameObject*> GoStarList;
    std::function<void()> OnReviewReturn;
    ReqReviewData Data;
    // The game's page in the store; it names the stored settings. Set with the scene.
    std::string StorePageUrl;
    std::string AcceptKey;
    std::string RequestCountKey;
    std::string StageConditionKey;
    std::string PlayTimeKey;

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    bool TryRequestReviewOnStage(int stageIndex, std::function<void()> onClose);
    bool IsAccepted() const;
    bool HasReachedMaxRequests() const;
    // Stored minutes plus those of the stretch under way (not yet added).
    float PlayMinutes() const;

    void OnClickStar(int index);
    void OnClickReview();
    void OnClickLater();

private:
    bool Measures() const;
    double StretchMinutes() const;
    void EndStretch();
    void BeginStretch();

    engine::DateTime stretchStart_;
    bool stretchCounted_ = false;
    bool wentToStore_ = false;
};
