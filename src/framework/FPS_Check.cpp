#include "framework/FPS_Check.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"

void FPS_Check::Start() {
    if (fFont_Size == 0) fFont_Size = 50;
}

void FPS_Check::Update() {
    SmoothedDeltaTime += (engine::Time::unscaledDeltaTime() - SmoothedDeltaTime) * 0.1f;
}

FPS_Check::LabelLayout FPS_Check::Layout(int screenWidth, int screenHeight) const {
    const int divisor = fFont_Size == 0 ? 50 : fFont_Size;
    return {screenWidth, screenHeight / 50, (screenHeight * 2) / divisor};
}

std::string FPS_Check::LabelText() const { return FrameTimeText(SmoothedDeltaTime); }

std::string FPS_Check::FrameTimeText(float smoothedDeltaTime) {
    return engine::Format::String("{0:0.0} ms ({1:0.} fps)", smoothedDeltaTime * 1000.0f, 1.0f / smoothedDeltaTime);
}
