/*
 * Drives the audio source of a scene object through the component callbacks. Awake finds the
 * source and applies the saved mute; each OnEnable reads the mute again and restarts the sound,
 * and OnDisable stops it. Setup is separate: it copies the public fields to the source, so they
 * must be set before it is called.
 */
#include "flow/SoundCtrl_Effect.h"

#include "engine/audio/AudioSource.h"
#include "playerdata/GameDataManager.h"

namespace {

constexpr float Spread = 100.0f;

}  // namespace

// HasInstance is asked first, so without a data manager the answer is "not muted".
bool SoundCtrl_Effect::SavedEffectMute() {
    const GameDataManager* data = GameDataManager::HasInstance() ? GameDataManager::Instance() : nullptr;
    return data != nullptr && data->SfxMute;
}

void SoundCtrl_Effect::Setup() {
    if (Source == nullptr) Source = GetComponent<engine::AudioSource>();
    if (Source == nullptr) return;
    Source->SetLoop(IsLoop);
    Source->SetSpatialBlend(Is3DSound ? 1.0f : 0.0f);
    Source->SetPlayOnAwake(IsPlayOnAwake);
    Source->SetDopplerLevel(0.0f);
    Source->SetSpread(Spread);
    Source->SetRolloffMode(engine::AudioRolloffMode::Linear);
    Source->SetMinDistance(SpreadMinDist);
    Source->SetMaxDistance(SpreadMaxDist);
}

void SoundCtrl_Effect::SetMute(bool mute) {
    if (Source != nullptr && Source->mute() != mute) Source->SetMute(mute);
}

void SoundCtrl_Effect::SetPitch(float pitch) {
    if (Source != nullptr) Source->SetPitch(pitch);
}

void SoundCtrl_Effect::Awake() {
    if (Source == nullptr) Source = GetComponent<engine::AudioSource>();
    SetMute(SavedEffectMute());
}

void SoundCtrl_Effect::OnEnable() {
    // Must come before the mute test below: a muted source is not started, and a later
    // SetMute(false) starts nothing by itself.
    SetMute(SavedEffectMute());
    if (Source == nullptr) return;
    Source->Stop();
    if (!Source->mute()) Source->PlayDelayed(PlayDelay);
}

void SoundCtrl_Effect::OnDisable() {
    if (Source != nullptr) Source->Stop();
}

// Points the copy at its own audio source instead of the original's.
void SoundCtrl_Effect::OnCloned(const engine::CloneMap& map) { Source = map.Map(Source); }
