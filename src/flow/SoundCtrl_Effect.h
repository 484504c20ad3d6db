#pragma once
// The sound of a scene object that carries its own effect (an audio source on the same object): it
// plays each time the object is shown, after PlayDelay, stops when it is hidden, follows the
// player's effect mute, and takes its pitch from the sound manager, so it slows and stops with the
// game's time scale. The sound manager collects the controllers in the scene when it is created;
// one that comes later still follows the mute on every show, but not the time scale.
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class SoundCtrl_Effect : public engine::Component {
public:
    float PlayDelay = 0.0f;
    bool IsLoop = false;
    bool Is3DSound = false;
    bool IsPlayOnAwake = false;
    // The audio source of the same object when left unset.
    engine::AudioSource* Source = nullptr;
    float SpreadMinDist = 10.0f;
    float SpreadMaxDist = 25.0f;

    // Puts these settings on the source: loop, 2D or fully 3D with a linear fall-off from full volume
    // at SpreadMinDist to silence at SpreadMaxDist, no Doppler, a spread of 100 degrees.
    void Setup();
    void SetMute(bool mute);
    void SetPitch(float pitch);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    static bool SavedEffectMute();
};
