#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {

AudioSystem& AudioSystem::Main() {
  static AudioSystem system;
  return system;
}

AudioSystem::~AudioSystem() { Shutdown(); }

bool AudioSystem::Init(bool headless, std::string* error) {
  if (open_) return true;
  if (headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("cannot start SDL audio: ") + SDL_GetError();
    return false;
  }
  // The dummy driver's thread sleeps a buffer's length between mixes and closing waits that sleep
  // out, so headless runs use a short buffer: quitting does not stall on a silent device.
  const int chunk = headless ? 256 : 1024;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, chunk) != 0) {
    const std::string reason = std::string("cannot open the sound device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // No sound card: play into the dummy driver so sources behave the same, only silent.
    if (headless) {
      if (error) *error = reason;
      return false;
    }
    Log::Warning("Audio", reason + "; the game runs silent");
    return Init(true, error);
  }
  Uint16 format = 0;
  Mix_QuerySpec(&rate_, &format, &channels_);
  Mix_AllocateChannels(64);
  open_ = true;
  return true;
}

void AudioSystem::Shutdown() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

}  // namespace engine
