#pragma once

namespace engine {

// What one playback did: commands played, commands skipped (their entity or component did not
// exist), Instantiate calls of missing templates, and uses of placeholders (as a command's target
// or inside a recorded value) that came before the placeholder's creation in playback order.
struct PlaybackResult {
    int Played = 0;
    int Skipped = 0;
    int NullInstantiates = 0;
    int OutOfOrderPlaceholders = 0;
};

}  // namespace engine
