#pragma once
// The update check: when the scene starts it posts the application identifier to the update-check
// endpoint, reads the latest and the minimum build numbers from the reply, and, when the installed
// build is older, offers (optional update) or demands (forced update) the store page in a popup.
// A failed request or a reply without both numbers leaves the check failed and shows nothing. The
// popup is a child of the handler's own object, which the "later" button hides.
#include <cstddef>
#include <string>

#include "engine/core/Routine.h"
#include "framework/MonoSingletonDontDestory.h"
#include "services/UpdateCheckState.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class OstraVersionHandler : public MonoSingletonDontDestory<OstraVersionHandler> {
public:
    engine::Text* TxtUpdate = nullptr;
    engine::GameObject* GoPopup = nullptr;
    engine::GameObject* GoSkipBtn = nullptr;
    bool IsRunOnCreation = false;
    int BuildVersion = 0;
    // Where the check goes and the store page ("{0}": the application identifier); set with the scene
    // from the services settings.
    std::string UpdateCheckUrl;
    float UpdateCheckTimeoutSeconds = 10.0f;
    std::string StorePageFormat;

    void Awake() override;
    void Start() override;

    UpdateCheckState GetUpdateState() const;
    void OnClickSkip();
    void OnClickUpdate();

    int LatestBuild() const { return latestBuild_; }
    int MinimumBuild() const { return minimumBuild_; }
    bool IsCheckDone() const { return checkDone_; }

    // The reply's build number under `member`; -1 when the text is no JSON object or the member is
    // missing or no whole number in the int range.
    static int ReadBuildNumber(const std::string& reply, const std::string& member);

    static constexpr const char* AppFieldName = "app_id";
    static constexpr const char* PlatformFieldName = "platform";
    static constexpr const char* PlatformFieldValue = "android";
    // A development build asks about the released application.
    static constexpr const char* DevIdentifierPart = ".dev";
    // The reply is two numbers: anything longer is refused rather than read.
    static constexpr std::size_t ReplyMaxBytes = 64u << 10;
    static constexpr const char* LatestMember = "latest_build";
    static constexpr const char* MinimumMember = "minimum_build";
    static constexpr const char* OptionalUpdateMessage = "A new version is available.\nUpdate now?";
    static constexpr const char* ForcedUpdateMessage = "A new version is required.\nPlease update to keep playing.";

private:
    static engine::Routine RequestRoutine(OstraVersionHandler* self);
    static engine::Routine PopupRoutine(OstraVersionHandler* self);
    void FinishCheck(const std::string& reply);

    int latestBuild_ = -1;
    int minimumBuild_ = -1;
    bool checkDone_ = false;
};
