#pragma once
// Plays the game's sounds and keeps the music and effect mutes. Created on first access.
//
// Every sound id has its own audio source on a child object, in SoundType order, so one sound of
// each id plays at a time and a new play restarts it. Sources 0 and 1 are the music channels, the
// others effects. The music, the flame thrower, the ice drone and the dragon loop; Empty has no clip.
#include <vector>

#include "framework/MonoSingletonWithCreateDontDestory.h"
#include "playerdata/SoundType.h"

namespace engine {
class AudioSource;
}

class GameSoundManager : public MonoSingletonWithCreateDontDestory<GameSoundManager> {
public:
    // Plays the sound after the delay (seconds), restarting it when it is already playing.
    void PlaySound(SoundType sound, float delay = 0.0f);
    // Stops the sound when it is playing.
    void StopSound(SoundType sound);
    // One of the four hurt sounds and one of the two death sounds, by a draw of the engine random.
    void PlayRandomPlayerHurt();
    void PlayRandomPlayerDeath();
    // The sound's source; null for an id outside the sources.
    engine::AudioSource* GetAudioSource(SoundType sound);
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
    // The sources are made on first use: most managers of a headless run never sound.
    void CreateSources();
    void ApplyMutes();

    bool bgmMuted_ = false;
    bool sfxMuted_ = false;
    std::vector<PlayRequest> played_;
    std::vector<engine::AudioSource*> sources_;
};
