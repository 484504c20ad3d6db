// The sound manager and the positional effect sounds: one source per id, restarts, the two music
// tracks, the time scale's pitch, mutes and the fall-off of 3D sounds.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "flow/GameSoundManager.h"
#include "flow/SoundCtrl_Effect.h"

namespace {

// Drives the sound manager and the effect controllers through the engine's own tick and reads the
// outcome back from the audio sources: playing, waiting, position, pitch, mute and volume. Tests
// reach the manager through Instance() and its sources through Source(), and Frames() moves
// playback on by steps of 1/64 s, which a float holds exactly. MakeEffect() builds scene sounds,
// and whether that happens before or after the first Instance() call decides if the manager holds
// them. The engine instance is shared, so it is reset around each test.
constexpr float Dt = 1.0f / 64.0f;

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Instance().ResetState(); }
    void TearDown() override { engine::Engine::Instance().ResetState(); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Tick(Dt);
    }
    static engine::AudioSource* Source(SoundType sound) { return GameSoundManager::Instance()->GetAudioSource(sound); }

    // A positional effect sound on an object of its own, made before or after the manager.
    static SoundCtrl_Effect* MakeEffect(const char* name, bool is3D, float delay = 0.0f) {
        // The clip, Is3DSound and PlayDelay are set inside the construction bracket, so they are
        // in place when the object comes to life at EndConstruction. The delay test depends on
        // this: it finds the source waiting as soon as this function returns.
        engine::Scene::BeginConstruction();
        engine::GameObject* object = engine::Scene::CreateGameObject(name);
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::Tone(7, false));
        auto* ctrl = object->AddComponent<SoundCtrl_Effect>();
        ctrl->Is3DSound = is3D;
        ctrl->PlayDelay = delay;
        engine::Scene::EndConstruction();
        return ctrl;
    }
};

TEST_F(SoundManagerTest, EveryIdHasItsOwnSourceAndOutOfRangeIdsAreIgnored) {
    GameSoundManager* sound = GameSoundManager::Instance();
    // A sound's id is its index in AudioSources, so the table must have exactly one entry per id,
    // without gaps.
    ASSERT_EQ(sound->AudioSources.size(), static_cast<size_t>(SoundTypeCount));
    for (int id = 0; id < SoundTypeCount; ++id) {
        ASSERT_NE(sound->AudioSources[static_cast<size_t>(id)], nullptr) << id;
        EXPECT_EQ(sound->AudioSources[static_cast<size_t>(id)]->gameObject()->name(), "AS_" + std::to_string(id));
    }
    for (SoundType loop : {SoundType::BgmLobby, SoundType::BgmInGame, SoundType::Fire_FlameThrower_Loop,
                           SoundType::AS_IceDrone, SoundType::Fire_Dragon_Loop}) {
        EXPECT_TRUE(Source(loop)->loop()) << static_cast<int>(loop);
    }
    EXPECT_FALSE(Source(SoundType::Click)->loop());
    // SoundTypeCount is one past the last valid id and -1 is just below the first, so both ends of
    // the range check are covered.
    EXPECT_EQ(Source(static_cast<SoundType>(SoundTypeCount)), nullptr);
    EXPECT_EQ(Source(static_cast<SoundType>(-1)), nullptr);
    // These two calls have no expectation after them; they pass by returning normally for an id
    // that has no source.
    sound->PlaySound(static_cast<SoundType>(99));
    sound->StopSound(static_cast<SoundType>(99));
}

TEST_F(SoundManagerTest, ReplayRestartsAnEffectFromItsBeginning) {
    GameSoundManager* sound = GameSoundManager::Instance();
    sound->PlaySound(SoundType::Fire_Rifle);
    // Four frames are 0.0625 s, enough to move the position off zero; without that, the zero read
    // after the replay would prove nothing.
    Frames(4);
    ASSERT_TRUE(Source(SoundType::Fire_Rifle)->isPlaying());
    ASSERT_GT(Source(SoundType::Fire_Rifle)->time(), 0.0f);
    sound->ReplaySound(SoundType::Fire_Rifle);
    EXPECT_TRUE(Source(SoundType::Fire_Rifle)->isPlaying());
    EXPECT_EQ(Source(SoundType::Fire_Rifle)->time(), 0.0f);
    // The second argument is a delay: the source is armed but not yet sounding, which isWaiting()
    // reports.
    sound->PlaySound(SoundType::GradeUp, 0.5f);
    EXPECT_TRUE(Source(SoundType::GradeUp)->isWaiting());
}

TEST_F(SoundManagerTest, MusicSwitchesTracksAndDoesNotRestartTheOneThatPlays) {
    GameSoundManager* sound = GameSoundManager::Instance();
    sound->PlayMusic(true);
    Frames(8);
    const float played = Source(SoundType::BgmLobby)->time();
    ASSERT_GT(played, 0.0f);
    sound->PlayMusic(true);  // entering the lobby again
    // No frame runs between the two readings, so exact equality holds unless the second PlayMusic
    // call touched the track; a restart would show 0.
    EXPECT_EQ(Source(SoundType::BgmLobby)->time(), played);
    sound->PlayMusic(false);
    EXPECT_FALSE(Source(SoundType::BgmLobby)->isPlaying());
    EXPECT_TRUE(Source(SoundType::BgmInGame)->isPlaying());

    sound->PlaySound(SoundType::Click);
    sound->PlaySound(SoundType::Fire_Pistol);
    // Click counts as an effect here, although it is exempt from the pitch hold at time scale 0.
    // The music track is the one that must survive this call.
    sound->StopAllEffects();
    EXPECT_FALSE(Source(SoundType::Click)->isPlaying());
    EXPECT_FALSE(Source(SoundType::Fire_Pistol)->isPlaying());
    EXPECT_TRUE(Source(SoundType::BgmInGame)->isPlaying());
    sound->StopMusic();
    EXPECT_FALSE(Source(SoundType::BgmInGame)->isPlaying());
}

// At time scale 0 the effects hold by pitch, except the click and the level-up jingle (and the
// music); the scene's effect sounds that the manager found hold with them, a later one does not.
TEST_F(SoundManagerTest, TimeScaleZeroHoldsEffectsButNotTheListedSources) {
    // Must come before the first Instance() call, because the manager collects the effect
    // controllers that exist when it is made. That is why EffectCtrls holds one entry and not two.
    SoundCtrl_Effect* early = MakeEffect("Early", false);
    GameSoundManager* sound = GameSoundManager::Instance();
    SoundCtrl_Effect* late = MakeEffect("Late", false);
    ASSERT_EQ(sound->EffectCtrls.size(), 1u);

    engine::Time::SetTimeScale(0.0f);
    // The pitches are read after a frame has run under the new scale, so an immediate change is
    // not demanded.
    Frames(1);
    sound->PlaySound(SoundType::Fire_Rifle);
    for (SoundType kept : {SoundType::BgmLobby, SoundType::BgmInGame, SoundType::Click, SoundType::PlayerLevelup}) {
        EXPECT_EQ(Source(kept)->pitch(), 1.0f) << static_cast<int>(kept);
    }
    EXPECT_EQ(Source(SoundType::WeaponLevelup)->pitch(), 0.0f);
    EXPECT_EQ(Source(SoundType::Fire_Rifle)->pitch(), 0.0f);
    // A held source still reports that it is playing; the hold shows in its pitch and in a
    // position that stays put.
    EXPECT_TRUE(Source(SoundType::Fire_Rifle)->isPlaying());
    EXPECT_EQ(early->Source->pitch(), 0.0f);
    EXPECT_EQ(late->Source->pitch(), 1.0f);
    // Tick() is still given 1/64 s per frame here, so a position that remains 0 shows that the
    // hold works.
    Frames(4);
    EXPECT_EQ(Source(SoundType::Fire_Rifle)->time(), 0.0f);  // held

    engine::Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_EQ(Source(SoundType::Fire_Rifle)->pitch(), 1.0f);
    EXPECT_EQ(early->Source->pitch(), 1.0f);
}

TEST_F(SoundManagerTest, MusicAndEffectMutesAreIndependent) {
    // Made ahead of the manager so that SetSfxMute reaches it as well as the manager's own
    // sources.
    SoundCtrl_Effect* effect = MakeEffect("Effect", false);
    GameSoundManager* sound = GameSoundManager::Instance();
    sound->SetSfxMute(true);
    EXPECT_FALSE(Source(SoundType::BgmLobby)->mute());
    EXPECT_FALSE(Source(SoundType::BgmInGame)->mute());
    EXPECT_TRUE(Source(SoundType::Click)->mute());
    EXPECT_TRUE(Source(SoundType::Empty)->mute());
    EXPECT_TRUE(effect->Source->mute());
    // Turns the first combination around: music muted, effects audible. A mute flag shared by both
    // groups would fail one of the two halves.
    sound->SetBgmMute(true);
    sound->SetSfxMute(false);
    EXPECT_TRUE(Source(SoundType::BgmLobby)->mute());
    EXPECT_TRUE(Source(SoundType::BgmInGame)->mute());
    EXPECT_FALSE(Source(SoundType::Fire_Gatling)->mute());
    EXPECT_FALSE(effect->Source->mute());
}

// A run plays sounds for hours; what is kept of them must not grow with it.
TEST_F(SoundManagerTest, ARunOfManySoundsKeepsOnlyTheLastRequestsAndTheCounts) {
    GameSoundManager* sound = GameSoundManager::Instance();
    // The counts are compared with these starting values, so the test does not assume that nothing
    // was played before it.
    const std::size_t start = sound->PlayedCount();
    const std::size_t clicks = sound->PlayedCount(SoundType::Click);
    const int plays = 100000;
    // Even turns play Click and odd ones GainDropGold, so each gets 50000, and the last turn,
    // 99999, is GainDropGold.
    for (int i = 0; i < plays; ++i) sound->PlaySound(i % 2 == 0 ? SoundType::Click : SoundType::GainDropGold, 0.25f);
    sound->PlaySound(static_cast<SoundType>(99));  // no source: not played, not counted
    EXPECT_LE(sound->PlayedSounds().size(), GameSoundManager::KeptRequests);
    EXPECT_EQ(sound->PlayedCount(), start + plays);
    EXPECT_EQ(sound->PlayedCount(SoundType::Click), clicks + plays / 2);
    EXPECT_EQ(sound->PlayedCount(static_cast<SoundType>(99)), 0u);
    // PlayedSince takes a position on the scale of PlayedCount, not an index into the kept list.
    // Three before the end are turns 99997, 99998 and 99999: gold, click, gold.
    const auto last = sound->PlayedSince(start + plays - 3);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0].Sound, SoundType::GainDropGold);
    EXPECT_EQ(last[1].Sound, SoundType::Click);
    EXPECT_EQ(last[2].Sound, SoundType::GainDropGold);
    EXPECT_EQ(last[2].Delay, 0.25f);
    EXPECT_EQ(sound->PlayedSince(start).size(), sound->PlayedSounds().size());  // the older ones are gone
    // A position equal to the total count is a valid question with an empty answer.
    EXPECT_TRUE(sound->PlayedSince(start + plays).empty());
}

TEST_F(SoundManagerTest, RandomHurtAndDeathSoundsSplitTheDrawEvenly) {
    GameSoundManager* sound = GameSoundManager::Instance();
    // The hurt sounds share the range 0 to 1 in quarters and the death sounds in halves. A draw of
    // 0.3 is in the second quarter but the first half, so it gives PlayerHurt_2 and PlayerDeath_1.
    struct Case {
        float r;
        SoundType hurt;
        SoundType death;
    };
    for (const Case c : {Case{0.0f, SoundType::PlayerHurt_1, SoundType::PlayerDeath_1},
                         Case{0.3f, SoundType::PlayerHurt_2, SoundType::PlayerDeath_1},
                         Case{0.5f, SoundType::PlayerHurt_3, SoundType::PlayerDeath_2},
                         Case{0.8f, SoundType::PlayerHurt_4, SoundType::PlayerDeath_2}}) {
        SCOPED_TRACE(c.r);
        // The seed whose first draw lands closest above r.
        std::uint32_t seed = 1;
        for (; seed < 100000; ++seed) {
            engine::Random::InitState(seed);
            const float v = engine::Random::value();
            // Accepts the first seed whose draw falls in the window from r up to r + 0.02. For 0.5
            // that is 0.5 to 0.52, which stays within one quarter and one half, so the expected
            // sounds are the same across the window.
            if (v >= c.r && v < c.r + 0.02f) break;
        }
        // The search has already used up this seed's first draw, so the generator is seeded again
        // to let the manager draw the same value. The death sound needs the same once more, after
        // the hurt sound has drawn.
        engine::Random::InitState(seed);
        sound->PlayRandomPlayerHurt();
        EXPECT_EQ(sound->PlayedSounds().back().Sound, c.hurt);
        engine::Random::InitState(seed);
        sound->PlayRandomPlayerDeath();
        EXPECT_EQ(sound->PlayedSounds().back().Sound, c.death);
    }
}

TEST_F(SoundManagerTest, EffectSoundPlaysOnEveryShowAfterItsDelayAndStopsOnHide) {
    SoundCtrl_Effect* effect = MakeEffect("Effect", false, 0.25f);
    EXPECT_TRUE(effect->Source->isWaiting());  // shown at creation: the delayed play
    // 20 frames are 0.3125 s, past the delay of 0.25 s, which takes 16 frames.
    Frames(20);
    EXPECT_TRUE(effect->Source->isPlaying());
    EXPECT_FALSE(effect->Source->isWaiting());
    effect->gameObject()->SetActive(false);
    EXPECT_FALSE(effect->Source->isPlaying());
    effect->gameObject()->SetActive(true);
    EXPECT_TRUE(effect->Source->isWaiting());  // stopped and started again after its delay
}

TEST_F(SoundManagerTest, ThreeDimensionalEffectFadesLinearlyBetweenTenAndTwentyFiveUnits) {
    // The listener is left where it was created, so the x coordinate given to the effect below
    // serves as its distance.
    engine::GameObject* ears = engine::Scene::CreateGameObject("Listener");
    ears->AddComponent<engine::AudioListener>();
    SoundCtrl_Effect* effect = MakeEffect("Effect", true);
    effect->Setup();
    EXPECT_EQ(effect->Source->spatialBlend(), 1.0f);
    EXPECT_EQ(effect->Source->rolloffMode(), engine::AudioRolloffMode::Linear);
    EXPECT_EQ(effect->Source->dopplerLevel(), 0.0f);
    EXPECT_EQ(effect->Source->spread(), 100.0f);
    struct Case {
        float distance;
        float volume;
    };
    // Volume is full up to 10 and falls in a straight line to zero at 25: at 17.5 it is (25 -
    // 17.5) / (25 - 10) = 0.5. 0 and 40 check that it is clamped on both sides. No frame runs
    // after each move, so EffectiveVolume must use the current position.
    for (const Case c : {Case{0.0f, 1.0f}, Case{10.0f, 1.0f}, Case{17.5f, 0.5f}, Case{25.0f, 0.0f}, Case{40.0f, 0.0f}}) {
        effect->transform()->SetPosition({c.distance, 0.0f, 0.0f});
        EXPECT_NEAR(effect->Source->EffectiveVolume(), c.volume, 1e-4f) << c.distance;
    }
    SoundCtrl_Effect* flat = MakeEffect("Flat", false);
    flat->Setup();
    // At 40 units a 3D effect is silent, so full volume here shows that distance plays no part for
    // a flat one.
    flat->transform()->SetPosition({40.0f, 0.0f, 0.0f});
    EXPECT_EQ(flat->Source->spatialBlend(), 0.0f);
    EXPECT_NEAR(flat->Source->EffectiveVolume(), 1.0f, 1e-4f);
}

}  // namespace
