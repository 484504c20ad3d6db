#pragma once
// Smoothed frame time and frame rate for a corner label.
#include <string>

#include "engine/core/Component.h"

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

    void Start() override;
    void Update() override;

    // The label at the top-left corner: as wide as the screen, height / 50 high, font size
    // height × 2 / fFont_Size (integer divisions).
    LabelLayout Layout(int screenWidth, int screenHeight) const;
    // "{0:0.0} ms ({1:0.} fps)".
    std::string LabelText() const;
    // The same text for any smoothed frame time (the in-game frame-time overlay shares it).
    static std::string FrameTimeText(float smoothedDeltaTime);
};
