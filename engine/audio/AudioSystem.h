#pragma once
// The sound device (SDL2_mixer). Headless runs and tests use SDL's dummy audio driver, which takes
// the sound and plays it nowhere. Without any device the game runs silent: sources keep their state
// and timing, only nothing is mixed.
#include <string>

namespace engine {

class AudioSystem {
 public:
  static AudioSystem& Main();
  ~AudioSystem();

  // Opens the device (`headless` picks the dummy driver). Without a sound card a windowed run falls
  // back to the dummy driver with a warning. False and `error` filled when not even that opens; the
  // game can go on silent.
  bool Init(bool headless, std::string* error);
  void Shutdown();
  bool IsOpen() const { return open_; }
  int SampleRate() const { return rate_; }
  int Channels() const { return channels_; }

 private:
  bool open_ = false;
  int rate_ = 44100;
  int channels_ = 2;
};

}  // namespace engine
