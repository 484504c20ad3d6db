#pragma once
// What the player data and the account move ask of the scene side, besides the lobby: sounds and
// their mutes, toasts, the global alert and the black fade, the stage chosen in the main manager,
// the lobby entry that ends start-up, the running stage for the battle-resume record, and the
// entity world's workers for the table file. The front layer installs the managers' side at start-up
// (PortSlot); until then nothing is shown or played, no stage is chosen, no stage runs and the
// tables are read on the calling thread.
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "playerdata/BattleStageSnapshot.h"
#include "playerdata/SoundType.h"

namespace engine {
class JobScheduler;
}

class PlayerDataScenePort {
public:
    virtual ~PlayerDataScenePort() = default;

    virtual void PlaySound(SoundType /*sound*/, float /*delay*/) {}
    virtual void SetBgmMute(bool /*mute*/) {}
    virtual void SetSfxMute(bool /*mute*/) {}
    virtual void ShowToast(const std::string& /*text*/, float /*seconds*/) {}
    // Whether the alert is up; false when there is no UI to show it, and the caller goes on
    // without waiting for a button.
    virtual bool ShowGlobalAlert(const std::string& /*message*/, int /*firstButtonTextId*/,
                                 int /*secondButtonTextId*/, std::function<void()> /*onFirst*/,
                                 std::function<void()> /*onSecond*/) {
        return false;
    }
    // A problem with the save the player must know of (it could not be written, it was damaged),
    // shown over whatever is up, the curtain included; closed by its one button. Whether it is up
    // (false without the UI).
    virtual bool ShowSaveProblem(const std::string& /*message*/) { return false; }
    // Whether the fade runs (onEnd follows it); false when there is no UI, and onEnd is not called.
    virtual bool FadeBlack(bool /*fadeOut*/, float /*duration*/, std::function<void()> /*onEnd*/) { return false; }

    // The stage and difficulty the main manager holds for play; false without a main manager.
    virtual bool GetStageChoice(int& /*stage*/, int& /*difficulty*/) { return false; }
    // Nothing without a main manager.
    virtual void SetStageChoice(int /*stage*/, int /*difficulty*/) {}
    // The main manager's lobby entry, to be started on the caller; an empty routine without one.
    virtual engine::Routine LobbyEntryRoutine() { return {}; }
    // The running stage as the main, stage and map managers and the player object show it.
    virtual BattleStageSnapshot ReadRunningStage() { return {}; }
    // The workers of the game's entity world, or null (the work then runs on the caller).
    virtual engine::JobScheduler* Workers() { return nullptr; }
};
