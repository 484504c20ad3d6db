#include "services/OstraVersionHandler.h"

#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* Tag = "OstraVersionHandler";

std::string ReplacedOnce(std::string text, const std::string& part, const std::string& with) {
    if (const std::size_t at = text.find(part); !part.empty() && at != std::string::npos) text.replace(at, part.size(), with);
    return text;
}

}  // namespace

void OstraVersionHandler::Awake() {
    MonoSingletonDontDestory<OstraVersionHandler>::Awake();
    checkDone_ = false;
    if (GoPopup != nullptr) GoPopup->SetActive(false);
}

void OstraVersionHandler::Start() { StartRoutine(RequestRoutine(this)); }

int OstraVersionHandler::ReadBuildNumber(const std::string& reply, const std::string& member) {
    const nlohmann::json root = nlohmann::json::parse(reply, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return -1;
    auto it = root.find(member);
    if (it == root.end() || !it->is_number_integer()) return -1;
    const std::int64_t value = it->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return -1;
    return static_cast<int>(value);
}

engine::Routine OstraVersionHandler::RequestRoutine(OstraVersionHandler* self) {
    if (self->UpdateCheckUrl.empty()) {
        engine::Log::Warning(Tag, "no update-check endpoint is set");
        self->FinishCheck(std::string());
        co_return;
    }
    const std::string app = ReplacedOnce(engine::Application::identifier(), DevIdentifierPart, "");
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::PostForm(
        self->UpdateCheckUrl, {{AppFieldName, app}, {PlatformFieldName, PlatformFieldValue}});
    request->SetTimeout(self->UpdateCheckTimeoutSeconds);
    request->SetMaxBodyBytes(ReplyMaxBytes);
    request->Send();
    // A named awaiter: GCC 12 can destroy a temporary inside a co_await expression twice, which
    // would release the request's shared count twice.
    const engine::WaitFor untilDone(request);
    co_await untilDone;
    if (request->result() != engine::WebResult::Success) {
        engine::Log::Warning(Tag, std::string("update check failed: ") + engine::WebResultName(request->result()));
        self->FinishCheck(std::string());
        co_return;
    }
    self->FinishCheck(request->text());
}

void OstraVersionHandler::FinishCheck(const std::string& reply) {
    latestBuild_ = ReadBuildNumber(reply, LatestMember);
    minimumBuild_ = ReadBuildNumber(reply, MinimumMember);
    checkDone_ = true;
    if (IsRunOnCreation) StartRoutine(PopupRoutine(this));
}

engine::Routine OstraVersionHandler::PopupRoutine(OstraVersionHandler* self) {
    while (!self->checkDone_) co_await engine::NextFrame{};
    const UpdateCheckState state = self->GetUpdateState();
    if (state == UpdateCheckState::Recommended || state == UpdateCheckState::Mandatory) {
        const bool optional = state == UpdateCheckState::Recommended;
        if (self->TxtUpdate != nullptr) self->TxtUpdate->SetText(optional ? OptionalUpdateMessage : ForcedUpdateMessage);
        if (self->GoSkipBtn != nullptr) self->GoSkipBtn->SetActive(optional);
        if (self->GoPopup != nullptr) self->GoPopup->SetActive(true);
        co_return;
    }
    if (self->GoPopup != nullptr) self->GoPopup->SetActive(false);
    self->gameObject()->SetActive(false);
}

UpdateCheckState OstraVersionHandler::GetUpdateState() const {
    if (!checkDone_) return UpdateCheckState::CheckYet;
    if (BuildVersion <= 0 || latestBuild_ <= 0 || minimumBuild_ <= 0) return UpdateCheckState::CheckFail;
    if (BuildVersion >= latestBuild_) return UpdateCheckState::Lastest;
    if (BuildVersion < minimumBuild_) return UpdateCheckState::Mandatory;
    return UpdateCheckState::Recommended;
}

void OstraVersionHandler::OnClickSkip() { gameObject()->SetActive(false); }

void OstraVersionHandler::OnClickUpdate() {
    engine::Application::OpenURL(engine::Format::String(StorePageFormat, engine::Application::identifier()));
    engine::Application::Quit();
}
