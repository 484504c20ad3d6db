#pragma once
// The start-up data step: the device's own save, or, for a user id whose account has not been moved
// yet, that account fetched from the migration addresses section by section, validated and written
// into the save. Either way the lobby entry follows once the player data is initialised. A failed
// transfer says so and leaves only the way out through quitting.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Routine.h"
#include "framework/MonoSingletonDontDestory.h"
#include "playerdata/PlayerDataSection.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class MigrationManager : public MonoSingletonDontDestory<MigrationManager> {
public:
    // No request waits longer than this; a section that does not answer in time fails the transfer.
    static constexpr float DefaultRequestTimeoutSeconds = 15.0f;

    engine::Text* TxtProgress = nullptr;
    engine::GameObject* GoMigration = nullptr;
    std::int32_t DoneCount = 0;
    std::int32_t TotalCount = 0;
    bool HasNetError = false;
    std::map<PlayerDataSection, std::string> ReplyDict;
    float RequestTimeoutSeconds = DefaultRequestTimeoutSeconds;

    void Awake() override;

    void CheckAccountState();
    void StartMigration();
    void BeginMigration();
    engine::Routine MigrationRoutine();
    engine::Routine RequestSection(std::string url, PlayerDataSection section);
    engine::Routine WaitForDataRoutine();
    void EnterLobby();
    void RefreshProgressText();

    // "IsValid": true in a JSON object, nothing else.
    static bool IsValidationAccepted(const std::string& reply);

private:
    void ShowFailure(const std::string& message);
    std::string FailureWithUid() const;
};
