/*
 * Plays sounds through a table of audio sources indexed by sound id, which Awake fills from
 * existing children or new ones. Play, stop, mute and pitch calls all work on that table, and
 * index ranges separate music from effects and time-scaled sources from the rest. PlaySound is the
 * one place that starts a source, and it also records the request in a short history with running
 * counts. Update watches the time scale and passes changes on as pitch.
 */
#include "flow/GameSoundManager.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "flow/SoundCtrl_Effect.h"
#include "playerdata/GameDataManager.h"
#include "world/DefaultWorld.h"

namespace {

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

// Also the key by which SourceChild finds a child again: id 3 is looked up as AS_3.
std::string SourceName(int id) { return "AS_" + std::to_string(id); }

}  // namespace

engine::GameObject* GameSoundManager::SourceChild(int id) const {
    engine::GameObject* child = nullptr;
    for (engine::Transform* t : transform()->children()) {
        if (t->gameObject()->name() == SourceName(id)) child = t->gameObject();
    }
    return child;
}

// The tones of the ids that get a new source, made on the entity world's workers when there are
// some; the others stay null.
std::vector<std::shared_ptr<engine::AudioClip>> GameSoundManager::MakeTones() const {
    // Uses the same test for an existing source as CreateSources, so each non-Empty id that gets a
    // new source there has a request here.
    std::vector<engine::AudioClip::ToneRequest> requests;
    for (int id = 0; id < SoundTypeCount; ++id) {
        const engine::GameObject* child = SourceChild(id);
        const bool hasSource = child != nullptr && child->GetComponent<engine::AudioSource>() != nullptr;
        if (!hasSource && static_cast<SoundType>(id) != SoundType::Empty) requests.push_back({id, id < MusicChannelCount});
    }
    std::vector<std::shared_ptr<engine::AudioClip>> made = engine::AudioClip::Tones(requests, DefaultWorld::Jobs());
    std::vector<std::shared_ptr<engine::AudioClip>> tones(SoundTypeCount);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // The clips come in request order, not by id: if only ids 2 and 5 need one, made[1]
        // belongs in tones[5].
        tones[static_cast<std::size_t>(requests[i].SoundId)] = std::move(made[i]);
    }
    return tones;
}

void GameSoundManager::Awake() {
    MonoSingletonWithCreateDontDestory<GameSoundManager>::Awake();
    // The sources have to exist before the mutes are applied to them. EffectCtrls is filled only
    // afterwards, so SetSfxMute reaches just the sources here and the scene's controls go through
    // Setup.
    CreateSources();
    const GameDataManager* data = GameDataManager::HasInstance() ? GameDataManager::Instance() : nullptr;
    SetBgmMute(data != nullptr && data->BgmMute);
    SetSfxMute(data != nullptr && data->SfxMute);
    EffectCtrls = engine::Scene::FindObjectsOfType<SoundCtrl_Effect>(true);
    for (SoundCtrl_Effect* ctrl : EffectCtrls) ctrl->Setup();
}

// Each id gets the source of the child made for it (one already in the scene under that name is
// taken as it is), so a child missing or out of place never shifts the ids of the others.
void GameSoundManager::CreateSources() {
    AudioSources.assign(SoundTypeCount, nullptr);
    std::vector<std::shared_ptr<engine::AudioClip>> tones = MakeTones();
    for (int id = 0; id < SoundTypeCount; ++id) {
        engine::GameObject* child = SourceChild(id);
        engine::AudioSource* source = child != nullptr ? child->GetComponent<engine::AudioSource>() : nullptr;
        if (source == nullptr) {
            // A child that has the name but no source is completed rather than doubled. Clip and
            // loop are set only on a source added here; one found in the scene keeps its own
            // settings.
            if (child == nullptr) child = engine::Scene::CreateGameObject(SourceName(id), transform());
            source = child->AddComponent<engine::AudioSource>();
            const auto sound = static_cast<SoundType>(id);
            if (sound != SoundType::Empty) source->SetClip(std::move(tones[static_cast<std::size_t>(id)]));
            source->SetLoop(Loops(sound));
        }
        AudioSources[static_cast<size_t>(id)] = source;
    }
}

void GameSoundManager::Update() {
    const float timeScale = engine::Time::timeScale();
    // Pitches are written only when the scale differs from the last one applied, not on each
    // frame.
    if (timeScale != LastTimeScale) ApplyTimeScale(timeScale);
}

void GameSoundManager::ApplyTimeScale(float timeScale) {
    for (size_t i = TimeScaledFrom; i < AudioSources.size(); ++i) {
        if (AudioSources[i] != nullptr) AudioSources[i]->SetPitch(timeScale);
    }
    for (SoundCtrl_Effect* ctrl : EffectCtrls) {
        if (ctrl != nullptr) ctrl->SetPitch(timeScale);
    }
    LastTimeScale = timeScale;
}

engine::AudioSource* GameSoundManager::GetAudioSource(SoundType sound) {
    const int id = static_cast<int>(sound);
    // Also covers calls made before CreateSources, when the table is empty; the play and stop
    // methods rely on the null.
    if (id < 0 || id >= static_cast<int>(AudioSources.size())) return nullptr;
    return AudioSources[static_cast<size_t>(id)];
}

std::size_t GameSoundManager::PlayedCount(SoundType sound) const {
    const auto id = static_cast<std::size_t>(sound);
    // The counts grow only as far as the highest id played, so an id beyond them has not been
    // played yet.
    return id < playedBySound_.size() ? playedBySound_[id] : 0;
}

std::vector<GameSoundManager::PlayRequest> GameSoundManager::PlayedSince(std::size_t mark) const {
    // With 100 requests made and 64 kept, the oldest kept is number 36. A mark of 90 then starts
    // at index 54 and returns the last 10, a mark of 10 returns all 64, and a mark of 100 returns
    // none.
    const std::size_t first = playedCount_ - played_.size();  // the number of the oldest kept
    const std::size_t from = mark > first ? mark - first : 0;
    if (from >= played_.size()) return {};
    return {played_.begin() + static_cast<std::ptrdiff_t>(from), played_.end()};
}

void GameSoundManager::PlaySound(SoundType sound, float delay) {
    engine::AudioSource* source = GetAudioSource(sound);
    if (source == nullptr) return;
    // Making room first keeps the history within KeptRequests, while playedCount_ goes on counting
    // so that marks stay valid. A request without a source returns above and is not recorded; a
    // muted one is.
    if (played_.size() == KeptRequests) played_.pop_front();
    played_.push_back({sound, delay});
    ++playedCount_;
    const auto id = static_cast<std::size_t>(sound);
    if (playedBySound_.size() <= id) playedBySound_.resize(id + 1, 0);
    ++playedBySound_[id];
    if (source->isPlaying()) source->Stop();
    source->PlayDelayed(delay);
}

void GameSoundManager::StopSound(SoundType sound) {
    engine::AudioSource* source = GetAudioSource(sound);
    if (source != nullptr && source->isPlaying()) source->Stop();
}

void GameSoundManager::PlayMusic(bool isLobby, float delay) {
    const SoundType track = isLobby ? SoundType::BgmLobby : SoundType::BgmInGame;
    engine::AudioSource* source = GetAudioSource(track);
    // Checked before StopMusic, which would otherwise cut off the track that is meant to go on.
    if (source == nullptr || source->isPlaying()) return;
    StopMusic();
    PlaySound(track, delay);
}

void GameSoundManager::StopMusic() {
    StopSound(SoundType::BgmLobby);
    StopSound(SoundType::BgmInGame);
}

void GameSoundManager::StopAllEffects() {
    // Starts after the music channels, so the click and the level-up jingle stop too. The scene's
    // EffectCtrls are not touched.
    for (size_t i = MusicChannelCount; i < AudioSources.size(); ++i) {
        if (AudioSources[i] != nullptr && AudioSources[i]->isPlaying()) AudioSources[i]->Stop();
    }
}

void GameSoundManager::SetBgmMute(bool mute) {
    // The flag is stored even when there are no sources to mute, so IsBgmMuted reports the last
    // value set.
    bgmMuted_ = mute;
    for (size_t i = 0; i < MusicChannelCount && i < AudioSources.size(); ++i) {
        if (AudioSources[i] != nullptr) AudioSources[i]->SetMute(mute);
    }
}

void GameSoundManager::SetSfxMute(bool mute) {
    sfxMuted_ = mute;
    for (size_t i = MusicChannelCount; i < AudioSources.size(); ++i) {
        if (AudioSources[i] != nullptr) AudioSources[i]->SetMute(mute);
    }
    for (SoundCtrl_Effect* ctrl : EffectCtrls) {
        if (ctrl != nullptr) ctrl->SetMute(mute);
    }
}

void GameSoundManager::PlayRandomPlayerHurt() {
    const float r = engine::Random::value();
    // The fourth sound is the default and takes what the tests leave, from 0.75 up. The bounds are
    // exclusive: 0.25 picks PlayerHurt_2, and so does 0.49.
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
