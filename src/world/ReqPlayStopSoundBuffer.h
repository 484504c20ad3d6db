#pragma once
// Request record (dynamic-buffer element of its ticket entity). Plays (PlayOrStop true) or stops a sound.
#include "playerdata/SoundType.h"

struct ReqPlayStopSoundBuffer {
    SoundType Type = SoundType::BgmLobby;
    bool PlayOrStop = false;
};
