#pragma once
// The top of the game flow. Start-up: the ad service, the entity scene loaded into the entity
// world, the spawner and the player-data system handed to DotsSystemManager once the templates
// stand, the account check, and the lobby entry (free weapon unlocks, mission refresh, the login
// count, the last-login day, the lobby, the offer to continue an unfinished battle). A stage: the
// chosen character's unit spawned or reused, the end of the stage with its rewards, records and
// result, and the clean-up every way out of a stage goes through. The stage and difficulty that is
// played or about to be played are kept here.
//
// Sources: GameMainManager.cpp (start-up), _Lobby.cpp (lobby entry and the way back to it),
// _Spawn.cpp (the player unit), _StageEnd.cpp (end of a stage and clean-up).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "framework/MonoSingletonDontDestory.h"
#include "playerdata/StageRewardEntry.h"
#include "world/PlayerCompData.h"

class GameDataManager;

namespace engine {
class AudioListener;
class GameObject;
class PrefabAsset;
class Transform;
class World;
}  // namespace engine
namespace Ostra79 {
struct TableWeapon;
}
class EntitySubScene;
class PlayerUnit;

class GameMainManager : public MonoSingletonDontDestory<GameMainManager> {
public:
    static constexpr int PlayerUnitSlotCount = 12;
    static constexpr const char* PlayerUnitPathFormat = "Prefabs/Players/OnInGame/PlayerUnit_{0}";
    static constexpr long VibrationMilliseconds = 200;
    // Seconds of real time the entity scene may take to load before start-up reports it as failed.
    static constexpr float SubSceneLoadTimeout = 10.0f;

    engine::GameObject* GoNetworkVersion = nullptr;
    engine::GameObject* GoRemoveNetworkVersion = nullptr;
    engine::AudioListener* CurrAudioListener = nullptr;
    EntitySubScene* CurrSubScene = nullptr;
    engine::Entity SubSceneEntity;
    bool IsSubSceneReady = false;
    std::array<const engine::PrefabAsset*, PlayerUnitSlotCount> PlayerUnitResArray{};
    PlayerUnit* SpawnedPlayerUnit = nullptr;
    // The player object of the running stage; null outside a stage.
    PlayerUnit* CurrPlayer = nullptr;
    std::int32_t CurrStage = -1;
    std::int32_t CurrDifficulty = 1;  // DifficultyType

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- start-up (GameMainManager.cpp)
    // Hands the world's spawner and player-data system, found by exact type, to DotsSystemManager.
    void HandOverSystems(const engine::World& world);
    // One device vibration when the player's vibration setting is on.
    void Vibrate();
    // The audio listener onto the transform, or back onto this manager for null.
    void AttachAudioListener(engine::Transform* target);

    // --- lobby entry and the way back to it (GameMainManager_Lobby.cpp)
    engine::Routine LobbyEntryRoutine();
    void UnlockFreeWeapons();
    void RefreshPeriodMissions();
    // Starts the game over from the account check, as the server's maintenance and expired-session
    // alerts ask: the screen fades to black (at once when it is black already), then
    // ReturnToAccountCheck.
    void ReloadWithFade();
    void ReturnToAccountCheck();
    // The server's start-over (GameMainManager_Restart.cpp): the screen fades to black, at once when
    // the curtain is already moving or closed, then the music and sounds stop, the in-game panel is
    // reset and the account check runs again, which reloads the save and enters the lobby anew.
    void RestartFromTitle();

    // --- the player unit (GameMainManager_Spawn.cpp)
    // Makes (or reuses) the selected character's unit and places it; CurrPlayer is it, or stays as
    // it was when no unit could be made.
    void SpawnPlayer(const engine::float3& position);

    // --- the end of a stage (GameMainManager_StageEnd.cpp)
    // Starts the end of the stage with the success flag and a copy of the player's component; only
    // the first call of a stage acts.
    void OnStageEnd(bool isSuccess, const PlayerCompData& player);
    bool HasStageEnded() const { return stageEnded_; }
    // The goods picked up in the stage, then, for a clear, the stage-clear reward.
    std::vector<StageRewardEntry> BuildStageRewards(bool isSuccess, bool isHard, const PlayerCompData& player) const;
    // Mission counters, the stage records and unlocks of a clear; the weapon row this clear unlocked
    // (the last of several), or null.
    const Ostra79::TableWeapon* ApplyStageProgress(bool isSuccess, bool isHard, const PlayerCompData& player);
    void CleanUpStage();
    void ReturnToTitle();
    // A stage that could not start (no player unit) goes back to the lobby; the battle-resume record
    // stays, so it can be continued once the cause is gone.
    void ReturnToLobbyKeepingRecord();

private:
    engine::Routine EndOfStageRoutine(bool isSuccess, PlayerCompData player);
    void EndStage(bool isSuccess, const PlayerCompData& player);
    void EnterLobbyData(GameDataManager* data);
    void ReportSubSceneFailure(const char* reason);

    float subSceneWaited_ = 0.0f;
    bool subSceneFailed_ = false;
    bool stageEnded_ = false;
    engine::RoutineHandle endOfStageRoutine_;
    bool keepBattleRecordAtCleanUp_ = false;
};
