#pragma once
// Start-up, stages and the return to the lobby. The stage and difficulty that is played or about
// to be played are kept here.
#include <cstdint>
#include <memory>

#include "engine/core/Routine.h"

#include "framework/MonoSingletonDontDestory.h"

class PlayerUnit;
struct PlayerCompData;

class GameMainManager : public MonoSingletonDontDestory<GameMainManager> {
public:
    std::int32_t CurrStage = 1;
    std::int32_t CurrDifficulty = 1;  // DifficultyType

    // The lobby entry that ends start-up; the start-up data step starts it once the player data is
    // initialised. Entries are counted.
    int LobbyEntryCount = 0;
    engine::Routine LobbyEntryRoutine() {
        ++LobbyEntryCount;
        co_return;
    }
    // Starts the game over from the account check, as the server's maintenance and expired-session
    // alerts ask: the screen fades to black (at once when it is black already), then
    // ReturnToAccountCheck.
    void ReloadWithFade();
    // Runs the start-up data step again, which reloads the saved state and leads to a new lobby
    // entry.
    void ReturnToAccountCheck();

    // The player object of the running stage; null outside a stage.
    PlayerUnit* CurrPlayer = nullptr;

    // Starts the end of the stage with the success flag and the player's values (level, kills,
    // gains). StageEndCount counts the calls.
    void OnStageEnd(bool success, const PlayerCompData& player);
    int StageEndCount = 0;
    bool LastStageSuccess = false;
    std::shared_ptr<const PlayerCompData> LastStagePlayer;
};
