/*
 * Checks the generated tone clips and the playback state of audio sources without listening to any
 * output. The audio system is opened once for the suite, and the engine's state is reset around
 * each test. A test gives a source a tone, moves its clock with Advance or an engine tick, and
 * reads its time, flags or effective volume.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ecs/JobScheduler.h"

namespace engine {
namespace {

// Only the first test demands an open device. The others read clips and source state, so a failed
// opening is printed and they still run.
class AudioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    deviceOpen_ = AudioSystem::Main().Init(true, &error);
    if (!deviceOpen_) std::fprintf(stderr, "audio runs silent here: %s\n", error.c_str());
  }
  static void TearDownTestSuite() { AudioSystem::Main().Shutdown(); }
  void SetUp() override { Engine::Instance().ResetState(); }
  void TearDown() override { Engine::Instance().ResetState(); }

  // The game object holds the component; tests use the returned pointer without deleting it.
  AudioSource* MakeSource(int soundId, bool music = false) {
    GameObject* o = Scene::CreateGameObject("sound" + std::to_string(soundId));
    auto* s = o->AddComponent<AudioSource>();
    s->SetClip(AudioClip::Tone(soundId, music));
    return s;
  }
  // Static because it is set in SetUpTestSuite, which runs before any fixture object exists.
  static inline bool deviceOpen_ = false;
};

TEST_F(AudioTest, TheDummyDriverOpensHeadless) { EXPECT_TRUE(deviceOpen_); }

TEST_F(AudioTest, TonesDifferPerSoundIdAndMusicIsLonger) {
  auto a = AudioClip::Tone(5, false);
  auto b = AudioClip::Tone(6, false);
  auto again = AudioClip::Tone(5, false);
  auto music = AudioClip::Tone(0, true);
  EXPECT_NE(a->samples(), b->samples());
  EXPECT_EQ(a->samples(), again->samples());  // generated, not random
  EXPECT_GT(a->length(), 0.05f);
  EXPECT_LT(a->length(), 0.3f);
  EXPECT_GT(music->length(), 3.0f);
}

// Made together, on the calling thread or in parts on the workers: each tone as Tone makes it alone.
TEST_F(AudioTest, TonesMadeTogetherAreThoseMadeOneByOne) {
  // Music and effects are mixed, with ids out of order, zero and negative, so a result put in the
  // wrong place shows up as a wrong name or wrong samples.
  const std::vector<AudioClip::ToneRequest> requests = {{1, true}, {7, false}, {0, true}, {-3, false}, {9, false}};
  JobScheduler one;
  JobScheduler eight;
  eight.SetWorkerCount(8);
  // The cast gives the braced list one element type; a bare nullptr beside the pointers would not
  // deduce. With a null scheduler the tones are made on the calling thread.
  for (JobScheduler* jobs : {static_cast<JobScheduler*>(nullptr), &one, &eight}) {
    const auto tones = AudioClip::Tones(requests, jobs);
    // The loop below indexes `tones` by request, so a wrong size has to end the test here.
    ASSERT_EQ(tones.size(), requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
      const auto alone = AudioClip::Tone(requests[i].SoundId, requests[i].Music);
      EXPECT_EQ(tones[i]->name(), alone->name()) << i;
      EXPECT_EQ(tones[i]->samples(), alone->samples()) << i;
    }
  }
}

TEST_F(AudioTest, PlayDelayStopAndEnd) {
  AudioSource* s = MakeSource(7);
  const float length = s->clip()->length();
  s->PlayDelayed(0.5f);
  // A delayed source already counts as playing while it waits.
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(s->isWaiting());
  s->Advance(0.25f);
  EXPECT_TRUE(s->isWaiting());
  // 0.25 + 0.25 is exactly 0.5 in binary, so this checks that the wait ends on the delay itself
  // and not a step later.
  s->Advance(0.25f);
  EXPECT_FALSE(s->isWaiting());
  s->Advance(length + 0.01f);
  EXPECT_FALSE(s->isPlaying());  // the clip ended
  s->Play();
  // Leaves the clip in its middle, so the zero read below can only come from the restart.
  s->Advance(length / 2);
  s->Play();  // a new play restarts from the beginning
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PitchZeroHoldsAndOneResumes) {
  AudioSource* s = MakeSource(9);
  s->SetLoop(true);
  s->Play();
  s->Advance(0.05f);
  s->SetPitch(0.0f);
  // Pitch scales the step: 1 s at pitch 0 adds nothing, and the source still counts as playing.
  s->Advance(1.0f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.05f);
  s->SetPitch(1.0f);
  s->Advance(0.01f);
  EXPECT_NEAR(s->time(), 0.06f, 1e-5f);
  // Effect tones are shorter than 0.3 s, so this step wraps many times.
  s->Advance(10.0f);
  EXPECT_TRUE(s->isPlaying());  // looping
}

// The listener stays at the origin, so a source's x is its distance. Between the two limits the
// volume falls in a straight line: at 17.5 it is 1 - (17.5 - 10) / (25 - 10) = 0.5. Nearer than 10
// it stays 1, beyond 25 it stays 0.
TEST_F(AudioTest, LinearRolloffAndMute) {
  GameObject* ear = Scene::CreateGameObject("listener");
  ear->AddComponent<AudioListener>();
  AudioSource* s = MakeSource(12);
  s->SetSpatialBlend(1.0f);
  s->SetRolloffMode(AudioRolloffMode::Linear);
  s->SetMinDistance(10.0f);
  s->SetMaxDistance(25.0f);
  struct Case { float distance; float volume; };
  for (Case c : {Case{0, 1}, Case{10, 1}, Case{17.5f, 0.5f}, Case{25, 0}, Case{40, 0}}) {
    s->transform()->SetPosition({c.distance, 0, 0});
    EXPECT_NEAR(s->EffectiveVolume(), c.volume, 1e-5f) << c.distance;
  }
  // Distance 0 would give full volume, so the zero below comes from the mute alone.
  s->transform()->SetPosition({0, 0, 0});
  s->SetMute(true);
  EXPECT_FLOAT_EQ(s->EffectiveVolume(), 0.0f);
  s->SetSpatialBlend(0.0f);
  s->SetMute(false);
  s->transform()->SetPosition({100, 0, 0});
  EXPECT_FLOAT_EQ(s->EffectiveVolume(), 1.0f);  // flat sounds ignore distance
}

TEST_F(AudioTest, HidingTheObjectStopsItsSourceAndFrameTimeDrivesIt) {
  AudioSource* s = MakeSource(3);
  s->SetLoop(true);
  s->Play();
  Time::SetTimeScale(0.0f);
  Engine::Instance().Tick(0.125f);  // unscaled time: sounds run on while the game is paused
  EXPECT_NEAR(s->time(), 0.125f, 1e-5f);
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  // The time scale is static state, so it is put back for whatever runs next.
  Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace engine
