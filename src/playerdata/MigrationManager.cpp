/*
 * Runs the start-up step that ends in the lobby. CheckAccountState either loads the device's save
 * or leads through the notice and the fade to MigrationRoutine, which requests the sections one
 * after another and gathers the replies in ReplyDict. Only a complete, validated set is handed to
 * the player data manager. RequestSection reports through HasNetError and ReplyDict, since a
 * routine returns no value to its caller. Both ways finish in WaitForDataRoutine, which holds the
 * lobby back until the data is initialised.
 */
#include "playerdata/MigrationManager.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Text.h"
#include "framework/GameTuningConstants.h"
#include "framework/PortSlot.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MigrationDeviceId.h"
#include "playerdata/PlayerDataScenePort.h"

namespace {

constexpr const char* kTag = "MigrationManager";
constexpr int kTxtMigrationProgress = 5066;
constexpr int kTxtMigrationNotice = 5067;
constexpr int kTxtMigrationFailed = 5068;
constexpr int kTxtOk = 1010;
constexpr int kNoButton = -1;

// Asks for the instance only when one exists, so callers have to handle null.
GameDataManager* Data() { return GameDataManager::HasInstance() ? GameDataManager::Instance() : nullptr; }

PlayerDataScenePort& Scene() { return PortSlot<PlayerDataScenePort>::Get(); }

std::string TextOf(int index) {
    GameDataManager* data = Data();
    return data ? data->GetText(index) : std::string();
}

}  // namespace

void MigrationManager::Awake() {
    MonoSingletonDontDestory<MigrationManager>::Awake();
    // Section 0 is not requested; the requests run from 1 to TotalCount.
    TotalCount = PlayerDataSectionCount - 1;
    if (GoMigration) GoMigration->SetActive(false);
}

void MigrationManager::CheckAccountState() {
    GameDataManager* data = Data();
    if (!data) {
        engine::Log::Error(kTag, "no player data manager at start-up");
        return;
    }
    if (data->Uid <= 0 || data->HasMigrationOnRemoveServer) {
        data->LoadAllSavedData();
        StartRoutine(WaitForDataRoutine());
        return;
    }
    // False means the alert was not shown and its button will never call back, so the transfer
    // starts directly.
    if (!Scene().ShowGlobalAlert(TextOf(kTxtMigrationNotice), kTxtOk, kNoButton, [this] { StartMigration(); },
                                 nullptr)) {
        StartMigration();
    }
}

void MigrationManager::StartMigration() {
    // The same rule as for the alert: without a fade no callback comes, so the work begins here.
    if (!Scene().FadeBlack(true, GameTuningConstants::FadeDuration, [this] { BeginMigration(); })) BeginMigration();
}

void MigrationManager::BeginMigration() {
    HasNetError = false;
    // RequestSection keeps the first reply of a section, so replies of an earlier attempt would
    // otherwise win over new ones.
    ReplyDict.clear();
    StartRoutine(MigrationRoutine());
}

engine::Routine MigrationManager::MigrationRoutine() {
    DoneCount = 0;
    if (GoMigration) GoMigration->SetActive(true);
    RefreshProgressText();

    std::string failure;
    for (int k = 1; k <= TotalCount; ++k) {
        const auto section = static_cast<PlayerDataSection>(k);
        // Fetched anew on each pass, because the manager could have gone while the routine was
        // suspended.
        GameDataManager* data = Data();
        const std::string url = data ? data->GetMigrationUrl(k) : std::string();
        co_await RequestSection(url, section);
        if (HasNetError) {
            failure = TextOf(kTxtMigrationFailed);
            break;
        }
        // Checked as soon as it arrives, so a refusal stops the remaining requests.
        if (section == PlayerDataSection::Validation) {
            auto reply = ReplyDict.find(PlayerDataSection::Validation);
            if (reply == ReplyDict.end() || !IsValidationAccepted(reply->second)) {
                failure = FailureWithUid();
                break;
            }
        }
        DoneCount += 1;
        RefreshProgressText();
    }

    GameDataManager* data = Data();
    if (failure.empty()) {
        // A section that could not be applied leaves the account unmoved; the player is told, as
        // for a rejected transfer, and the next start asks the service again.
        if (data && !data->ApplyServerPlayerData(&ReplyDict)) ShowFailure(FailureWithUid());
    } else {
        ShowFailure(failure);
        // Both breaks leave before the section is counted, so DoneCount is below TotalCount here
        // and the device's own save is loaded instead.
        if (DoneCount < TotalCount && data) data->LoadAllSavedData();
    }
    StartRoutine(WaitForDataRoutine());
}

// The address is taken by value, so it lives in the routine's own frame across the wait.
engine::Routine MigrationManager::RequestSection(std::string url, PlayerDataSection section) {
    HasNetError = false;
    if (url.empty()) {
        engine::Log::Error(kTag, "no address for a migration section");
        HasNetError = true;
        co_return;
    }
    GameDataManager* data = Data();
    // Without a manager the user id is sent as -1.
    const std::string uid = engine::Format::String("{0}", data ? data->Uid : -1LL);
    auto request = engine::WebRequest::PostForm(url, {{"uid", uid}, {"uuid", MigrationDeviceId::Get()}});
    request->SetTimeout(RequestTimeoutSeconds);
    request->Send();
    // A named awaiter: GCC 12 can destroy a temporary inside a co_await expression twice, which
    // would release the request's shared count twice.
    const engine::WaitFor untilDone(request);
    co_await untilDone;
    HasNetError = request->result() != engine::WebResult::Success;
    if (HasNetError) {
        engine::Log::Error(kTag, std::string("migration request failed: ") + engine::WebResultName(request->result()) +
                                     " " + request->error());
        co_return;
    }
    if (!ReplyDict.contains(section)) ReplyDict[section] = request->text();
}

// Looks once per frame, without a time limit, and copes with a manager that appears later. Data
// already initialised passes without waiting a frame.
engine::Routine MigrationManager::WaitForDataRoutine() {
    while (true) {
        GameDataManager* data = Data();
        if (data && data->IsInitialized) break;
        co_await engine::NextFrame{};
    }
    EnterLobby();
}

void MigrationManager::EnterLobby() {
    if (GoMigration) GoMigration->SetActive(false);
    // An invalid routine means the scene offers no entry to run, so none is started.
    if (engine::Routine entry = Scene().LobbyEntryRoutine(); entry.valid()) StartRoutine(std::move(entry));
}

void MigrationManager::RefreshProgressText() {
    if (!TxtProgress) return;
    GameDataManager* data = Data();
    if (!data) return;
    // With 3 of 8 sections done the arguments are 3 and 8; the first call shows 0.
    TxtProgress->SetText(data->GetText(kTxtMigrationProgress, {DoneCount, TotalCount}));
}

bool MigrationManager::IsValidationAccepted(const std::string& reply) {
    const nlohmann::json json = nlohmann::json::parse(reply, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    auto member = json.find("IsValid");
    // The type is tested before reading, since get throws on a mismatch; the string "true" and the
    // number 1 are both refused.
    return member != json.end() && member->is_boolean() && member->get<bool>();
}

void MigrationManager::ShowFailure(const std::string& message) {
    // The button's action captures nothing, so it does not depend on this object still existing.
    Scene().ShowGlobalAlert(message, kTxtOk, kNoButton, [] { engine::Application::Quit(); }, nullptr);
    if (GoMigration) GoMigration->SetActive(false);
}

// For user 42 the message ends in "[42]"; a network failure shows the text without the id.
std::string MigrationManager::FailureWithUid() const {
    GameDataManager* data = Data();
    return engine::Format::String("{0}[{1}]", TextOf(kTxtMigrationFailed), data ? data->Uid : -1LL);
}
