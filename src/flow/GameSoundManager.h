#pragma once
// Plays the game's sounds and keeps the music and effect mutes. Created on first access.
#include <array>
#include <vector>

#include "framework/MonoSingletonWithCreateDontDestory.h"
#include "playerdata/SoundType.h"

class GameSoundManager : public MonoSingletonWithCreateDontDestory<GameSoundManager> {
public:
    // Plays the sound after the delay (seconds), restarting it when it is already playing.
    void PlaySound(SoundType sound, float delay = 0.0f);
    void StopSound(SoundType sound);
    // Music: BgmLobby and BgmInGame. Effects: every other source.
    void SetBgmMute(bool mute);
    void SetSfxMute(bool mute);

    bool IsBgmMuted() const { return bgmMuted_; }
    bool IsSfxMuted() const { return sfxMuted_; }
    // Requests in order, for what listens to the sound stream (and tests).
    struct PlayRequest {
        SoundType Sound;
        float Delay;
    };
    const std::vector<PlayRequest>& PlayedSounds() const { return played_; }

private:
    bool bgmMuted_ = false;
    bool sfxMuted_ = false;
    std::vector<PlayRequest> played_;
};
