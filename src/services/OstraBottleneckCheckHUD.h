#pragma once
// Frame statistics over the game: the CPU, main-thread, render-thread and GPU times of the last
// frame and the likely bottleneck, in a window titled "Frame Stats" at (32, 50) from the top left,
// 900 x 630. The window is drawn on an overlay canvas of its own, above every other, and its text is
// rebuilt each frame just before the frame is presented.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FrameTimingManager.h"
#include "engine/text/Color.h"
#include "services/BottleneckType.h"

namespace engine {
class Text;
}

class OstraBottleneckCheckHUD : public engine::Component {
public:
    struct LabelStyle {
        int fontSize = 0;
        engine::Color normalTextColor{0, 0, 0, 1};
    };

    LabelStyle Style;
    BottleneckType LastBottleneck = BottleneckType::None;
    std::array<engine::FrameTiming, 1> FrameTimings{};

    void Awake() override;
    void LateUpdate() override;

    // The overlay's label and window, made on creation.
    engine::Text* Label() const { return label_; }

    static BottleneckType DetermineBottleneck(bool readable, const engine::FrameTiming& timing);
    static std::string BottleneckLabel(BottleneckType type);
    static std::string StatsText(const engine::FrameTiming& timing, BottleneckType type);

    static constexpr int OverlaySortingOrder = 30000;

private:
    void BuildOverlay();

    engine::Text* label_ = nullptr;
};
