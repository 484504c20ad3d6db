/*
 * Synthesizes sounds as interleaved 16-bit stereo and wraps them for the mixer. Tone builds a
 * sound part by part on the calling thread; Tones spreads the same parts over a scheduler and
 * joins them in request order. Both go through AppendTonePart, which depends only on its
 * arguments, so the two ways give equal samples. The mixer chunk is made on demand and points into
 * the clip's own sample buffer.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioSystem.h"
#include "engine/ecs/JobScheduler.h"

namespace engine {

// A rate of zero or less becomes 44100, which also keeps the division in length() valid.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), rate_(sampleRate > 0 ? sampleRate : 44100) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);  // QuickLoad chunks do not own the samples
}

// Two samples make one stereo frame: 44100 samples at rate 44100 are 22050 frames, or 0.5 seconds.
float AudioClip::length() const { return static_cast<float>(samples_.size() / 2) / static_cast<float>(rate_); }

// The chunk is built once and then reused, and AudioSource compares its pointer to tell whether a
// channel still plays this clip. It refers to samples_ without copying, so that vector must not be
// resized or reassigned while the chunk exists. A clip without samples gives null.
Mix_Chunk* AudioClip::Chunk() {
  if (!AudioSystem::Main().IsOpen()) return nullptr;
  if (!chunk_ && !samples_.empty())
    chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples_.data()), static_cast<Uint32>(samples_.size() * sizeof(std::int16_t)));
  return chunk_;
}

namespace {

constexpr int kMusicNotes = 8;
// Roughly what making a part of a tone costs (a note of a phrase, a blip), so the one making of the
// tones at start-up can fork on its first run.
constexpr double kTonePartNs = 200'000.0;

int TonePartCount(bool music) { return music ? kMusicNotes : 1; }

// Part `part` of a tone, appended: a note of a music phrase (each starts its own envelope), or an
// effect's whole blip. Each part depends on the id and its number alone.
void AppendTonePart(int id, bool music, int part, int rate, std::vector<std::int16_t>& samples) {
  const float pi = std::numbers::pi_v<float>;
  auto push = [&](float v) {
    // Clamping comes before scaling, so the peak is 12000 and the cast cannot overflow. The value
    // is pushed twice, for left and right.
    const auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 12000.0f));
    samples.push_back(s);
    samples.push_back(s);
  };
  if (music) {
    // Four notes of a minor pentatonic phrase, one per half second, repeated twice.
    static constexpr int steps[2][4] = {{0, 3, 7, 10}, {0, 5, 7, 3}};
    const float base = 196.0f;
    const int note = part;
    // Steps are semitones above base: id 1, part 5 picks steps[1][1] = 5, so 196 * 2^(5/12) is
    // about 261.6 Hz. The id must not be negative, or the row index would be too; both callers
    // clamp it to 0.
    const float f = base * std::pow(2.0f, static_cast<float>(steps[id % 2][note % 4]) / 12.0f);
    const int n = rate / 2;
    for (int i = 0; i < n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(rate);
      // The note rises from silence over 25 ms, which avoids a click, and has decayed to about
      // 0.37 when it ends at half a second.
      const float env = std::min(1.0f, t * 40.0f) * std::exp(-t * 2.0f);
      push(0.5f * env * std::sin(2.0f * pi * f * t));
    }
  } else {
    // Pitch repeats every 24 ids, length every 5 and wave shape every 3, so effects 120 ids apart
    // sound the same. Id 7 gives about 494 Hz for 0.12 seconds as a sine.
    const float f = 330.0f * std::pow(2.0f, static_cast<float>(id % 24) / 12.0f);
    const float seconds = 0.08f + 0.02f * static_cast<float>(id % 5);
    const int n = static_cast<int>(seconds * static_cast<float>(rate));
    const bool square = id % 3 == 0;
    for (int i = 0; i < n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(rate);
      const float env = std::min(1.0f, t * 200.0f) * (1.0f - t / seconds);
      // The squared time term makes the pitch glide upwards, from f at the start to 1.6 f at the
      // end.
      const float phase = std::sin(2.0f * pi * f * t * (1.0f + 0.3f * t / seconds));
      push(env * (square ? (phase >= 0 ? 0.6f : -0.6f) : phase));
    }
  }
}

std::shared_ptr<AudioClip> MakeTone(int id, bool music, std::vector<std::int16_t> samples, int rate) {
  return std::make_shared<AudioClip>((music ? "music_" : "sound_") + std::to_string(id), std::move(samples), rate);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Tone(int soundId, bool music, int rate) {
  const int id = soundId < 0 ? 0 : soundId;
  std::vector<std::int16_t> samples;
  for (int part = 0; part < TonePartCount(music); ++part) AppendTonePart(id, music, part, rate, samples);
  return MakeTone(id, music, std::move(samples), rate);
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::Tones(const std::vector<ToneRequest>& requests, JobScheduler* jobs,
                                                         int rate) {
  if (jobs == nullptr) {
    std::vector<std::shared_ptr<AudioClip>> tones;
    for (const ToneRequest& r : requests) tones.push_back(Tone(r.SoundId, r.Music, rate));
    return tones;
  }
  struct Part {
    int Id;
    bool Music;
    int Number;
  };
  std::vector<Part> parts;
  for (const ToneRequest& r : requests) {
    const int id = r.SoundId < 0 ? 0 : r.SoundId;
    for (int part = 0; part < TonePartCount(r.Music); ++part) parts.push_back({id, r.Music, part});
  }
  // Each job writes only its own slot, so the slots need no lock. The vector is sized beforehand
  // and must not grow while jobs run.
  std::vector<std::vector<std::int16_t>> made(parts.size());
  jobs->ParallelFor(
      static_cast<int>(parts.size()),
      [&](int i) {
        const Part& p = parts[static_cast<std::size_t>(i)];
        AppendTonePart(p.Id, p.Music, p.Number, rate, made[static_cast<std::size_t>(i)]);
      },
      kTonePartNs);
  std::vector<std::shared_ptr<AudioClip>> tones;
  // Walks the slots in the order parts were listed: a music request followed by an effect uses
  // slots 0 to 7, then slot 8. Both loops must take their count from TonePartCount to stay in
  // step.
  std::size_t next = 0;
  for (const ToneRequest& r : requests) {
    std::vector<std::int16_t> samples = std::move(made[next++]);
    for (int part = 1; part < TonePartCount(r.Music); ++part) {
      const std::vector<std::int16_t>& more = made[next++];
      samples.insert(samples.end(), more.begin(), more.end());
    }
    tones.push_back(MakeTone(r.SoundId < 0 ? 0 : r.SoundId, r.Music, std::move(samples), rate));
  }
  return tones;
}

}  // namespace engine
