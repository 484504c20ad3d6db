#pragma once
// Smoothed frame time and frame rate in a label at the top-left corner of the screen, drawn on an
// overlay canvas of its own above every other, as the engine's renderer draws the UI.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class FPS_Check : public engine::Component {
public:
    int fFont_Size = 0;  // divisor of the font size; 0 means 50
    float Red = 1.0f;
    float Green = 1.0f;
    float Blue = 1.0f;
    float SmoothedDeltaTime = 0.0f;

    struct LabelLayout {
        int width;
        int height;
        int fontSize;
    };

    static constexpr int OverlaySortingOrder = 30010;

    void Start() override;
    void Update() override;
    // The label follows the text, the screen's size and the colour every frame, after the updates.
    void LateUpdate() override;

    // The label at the top-left corner: as wide as the screen, height / 50 high, font size
    // height × 2 / fFont_Size (integer divisions).
    LabelLayout Layout(int screenWidth, int screenHeight) const;
    // "{0:0.0} ms ({1:0.} fps)".
    std::string LabelText() const;
    // The same text for any smoothed frame time (the in-game frame-time overlay shares it).
    static std::string FrameTimeText(float smoothedDeltaTime);
    // The drawn label; null before the component starts.
    engine::Text* Label() const { return label_; }

private:
    void BuildLabel();
    void RefreshLabel();

    engine::Text* label_ = nullptr;
};
