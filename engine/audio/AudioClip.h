#pragma once
// A sound: 16-bit stereo samples at the device rate. We ship no audio, so clips are tones made
// from a sound id: music ids get a slow looping phrase, effects a short blip whose pitch and shape
// follow the id, so different sounds are told apart by ear.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class JobScheduler;

class AudioClip {
 public:
  AudioClip(std::string name, std::vector<std::int16_t> interleavedStereo, int sampleRate);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // A tone for a sound id; `music` makes a longer phrase meant to loop.
  static std::shared_ptr<AudioClip> Tone(int soundId, bool music, int sampleRate = 44100);
  // Many tones, the same as Tone makes them, in the order asked; given the scheduler, their parts
  // (a phrase's notes) are made apart on its workers.
  struct ToneRequest {
    int SoundId = 0;
    bool Music = false;
  };
  static std::vector<std::shared_ptr<AudioClip>> Tones(const std::vector<ToneRequest>& requests, JobScheduler* jobs,
                                                       int sampleRate = 44100);

  const std::string& name() const { return name_; }
  float length() const;
  int sampleRate() const { return rate_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }
  // The mixer's chunk over the samples; null while no device is open.
  Mix_Chunk* Chunk();

 private:
  std::string name_;
  std::vector<std::int16_t> samples_;
  int rate_;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine
