#pragma once
// Plays the game's sounds and keeps the music and effect mutes. Created on first access.
//
// Every sound id has its own audio source on a child object, made for that id, so one sound of
// each id plays at a time and a new play restarts it. Sources 0 and 1 are the music channels, the
// others effects. The music, the flame thrower, the ice drone and the dragon loop; Empty has no clip.
// Effects follow the game's time scale through their pitch (0 holds them), except the click and the
// level-up jingle, which sound during the skill choice; the positional effect sounds in the scene
// (SoundCtrl_Effect) follow the effect mute and the time scale with them.
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "framework/MonoSingletonWithCreateDontDestory.h"
#include "playerdata/SoundType.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine
class SoundCtrl_Effect;

class GameSoundManager : public MonoSingletonWithCreateDontDestory<GameSoundManager> {
public:
    static constexpr int MusicChannelCount = 2;
    // Sources below this index keep their pitch whatever the time scale: music, Click, PlayerLevelup.
    static constexpr int TimeScaledFrom = 4;

    // Index = SoundType value.
    std::vector<engine::AudioSource*> AudioSources;
    float LastTimeScale = 1.0f;
    std::vector<SoundCtrl_Effect*> EffectCtrls;

    void Awake() override;
    void Update() override;

    // Plays the sound after the delay (seconds), restarting it when it is already playing.
    void PlaySound(SoundType sound, float delay = 0.0f);
    void ReplaySound(SoundType sound, float delay = 0.0f) { PlaySound(sound, delay); }
    void PlaySoundAgain(SoundType sound, float delay = 0.0f) { PlaySound(sound, delay); }
    // Stops the sound when it is playing.
    void StopSound(SoundType sound);
    // The sound's source; null for an id outside the sources.
    engine::AudioSource* GetAudioSource(SoundType sound);
    // Switches to the lobby or the in-game track; a track that already plays is left as it is.
    void PlayMusic(bool isLobby, float delay = 0.0f);
    void StopMusic();
    void StopAllEffects();
    // Music: BgmLobby and BgmInGame. Effects: every other source and the positional effect sounds.
    void SetBgmMute(bool mute);
    void SetSfxMute(bool mute);
    // One of the four hurt sounds and one of the two death sounds, by a draw of the engine random.
    void PlayRandomPlayerHurt();
    void PlayRandomPlayerDeath();

    bool IsBgmMuted() const { return bgmMuted_; }
    bool IsSfxMuted() const { return sfxMuted_; }
    // What was asked to play, for what listens to the sound stream (and tests): counts since the
    // start, and the last KeptRequests requests in order, so a long run keeps no more than those.
    struct PlayRequest {
        SoundType Sound;
        float Delay;
    };
    static constexpr std::size_t KeptRequests = 64;
    const std::deque<PlayRequest>& PlayedSounds() const { return played_; }
    std::size_t PlayedCount() const { return playedCount_; }
    std::size_t PlayedCount(SoundType sound) const;
    // The requests from the mark-th on (a PlayedCount taken before), of those still kept.
    std::vector<PlayRequest> PlayedSince(std::size_t mark) const;

private:
    void CreateSources();
    // The child made for the id's source (the last of that name), or null.
    engine::GameObject* SourceChild(int id) const;
    std::vector<std::shared_ptr<engine::AudioClip>> MakeTones() const;
    void ApplyTimeScale(float timeScale);

    bool bgmMuted_ = false;
    bool sfxMuted_ = false;
    std::deque<PlayRequest> played_;
    std::size_t playedCount_ = 0;
    std::vector<std::size_t> playedBySound_;
};
