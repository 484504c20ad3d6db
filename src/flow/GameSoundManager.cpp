#include "flow/GameSoundManager.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace {

constexpr int MusicChannels = 2;

bool Loops(SoundType sound) {
    switch (sound) {
        case SoundType::BgmLobby:
        case SoundType::BgmInGame:
        case SoundType::Fire_FlameThrower_Loop:
        case SoundType::AS_IceDrone:
        case SoundType::Fire_Dragon_Loop: return true;
        default: return false;
    }
}

}  // namespace

void GameSoundManager::CreateSources() {
    sources_.reserve(SoundTypeCount);
    for (int id = 0; id < SoundTypeCount; ++id) {
        const auto sound = static_cast<SoundType>(id);
        engine::GameObject* child = engine::Scene::CreateGameObject("AS_" + std::to_string(id), transform());
        engine::AudioSource* source = child->AddComponent<engine::AudioSource>();
        if (sound != SoundType::Empty) source->SetClip(engine::AudioClip::Tone(id, id < MusicChannels));
        source->SetLoop(Loops(sound));
        sources_.push_back(source);
    }
    ApplyMutes();
}

engine::AudioSource* GameSoundManager::GetAudioSource(SoundType sound) {
    const int id = static_cast<int>(sound);
    if (id < 0 || id >= SoundTypeCount) return nullptr;
    if (sources_.empty()) CreateSources();
    return sources_[static_cast<size_t>(id)];
}

void GameSoundManager::PlaySound(SoundType sound, float delay) {
    if (sound == SoundType::Empty) return;
    engine::AudioSource* source = GetAudioSource(sound);
    if (source == nullptr) return;
    played_.push_back({sound, delay});
    if (source->isPlaying()) source->Stop();
    source->PlayDelayed(delay);
}

void GameSoundManager::PlayRandomPlayerHurt() {
    const float r = engine::Random::value();
    SoundType sound = SoundType::PlayerHurt_4;
    if (r < 0.25f) {
        sound = SoundType::PlayerHurt_1;
    } else if (r < 0.5f) {
        sound = SoundType::PlayerHurt_2;
    } else if (r < 0.75f) {
        sound = SoundType::PlayerHurt_3;
    }
    PlaySound(sound, 0.0f);
}

void GameSoundManager::PlayRandomPlayerDeath() {
    PlaySound(engine::Random::value() < 0.5f ? SoundType::PlayerDeath_1 : SoundType::PlayerDeath_2, 0.0f);
}

void GameSoundManager::StopSound(SoundType sound) {
    engine::AudioSource* source = GetAudioSource(sound);
    if (source != nullptr && source->isPlaying()) source->Stop();
}

void GameSoundManager::SetBgmMute(bool mute) {
    bgmMuted_ = mute;
    ApplyMutes();
}

void GameSoundManager::SetSfxMute(bool mute) {
    sfxMuted_ = mute;
    ApplyMutes();
}

void GameSoundManager::ApplyMutes() {
    for (size_t i = 0; i < sources_.size(); ++i) {
        sources_[i]->SetMute(static_cast<int>(i) < MusicChannels ? bgmMuted_ : sfxMuted_);
    }
}
