#pragma once
// A text that shows the smoothed frame time and frame rate on the game clock, refreshed a little
// more than three times a second. While the game is paused the frame time counts as 0 and the text
// stands still.
#include "engine/core/Component.h"

namespace engine {
class Text;
}

class FPS_Debuger : public engine::Component {
public:
    engine::Text* FpsText = nullptr;
    float smoothedDeltaTime = 0.0f;
    float timeSinceRefresh = 0.0f;

    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;
};
