#pragma once

namespace engine {

// What one playback did: commands played, commands skipped (their entity or component did not
// exist), Instantiate calls of missing templates.
struct PlaybackResult {
    int Played = 0;
    int Skipped = 0;
    int NullInstantiates = 0;
};

}  // namespace engine
