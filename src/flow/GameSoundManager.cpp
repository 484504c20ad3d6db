#include "flow/GameSoundManager.h"

void GameSoundManager::PlaySound(SoundType sound, float delay) {
    if (sound == SoundType::Empty) return;
    played_.push_back({sound, delay});
}

void GameSoundManager::StopSound(SoundType sound) { (void)sound; }

void GameSoundManager::SetBgmMute(bool mute) { bgmMuted_ = mute; }

void GameSoundManager::SetSfxMute(bool mute) { sfxMuted_ = mute; }
