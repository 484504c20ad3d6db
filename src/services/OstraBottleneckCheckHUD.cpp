#include "services/OstraBottleneckCheckHUD.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace {

// The window's place, from the top left of the screen, and the look of a window of the default skin.
constexpr glm::vec2 WindowPosition{32.0f, 50.0f};
constexpr glm::vec2 WindowSize{900.0f, 630.0f};
constexpr float TitleHeight = 56.0f;
constexpr float Padding = 16.0f;
constexpr engine::Color WindowColor{0.16f, 0.16f, 0.17f, 0.86f};
constexpr engine::Color TitleBarColor{0.24f, 0.24f, 0.26f, 0.95f};

engine::RectTransform* TopLeft(const std::string& name, engine::Transform* parent, glm::vec2 fromTopLeft, glm::vec2 size) {
    engine::RectTransform* rect = engine::UIBuilder::Rect(name, parent, {0, 0}, size);
    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetAnchoredPosition({fromTopLeft.x, -fromTopLeft.y});
    return rect;
}

}  // namespace

void OstraBottleneckCheckHUD::Awake() {
    Style.fontSize = 45;
    Style.normalTextColor = engine::Colors::White;
    BuildOverlay();
}

void OstraBottleneckCheckHUD::BuildOverlay() {
    engine::Canvas* canvas = engine::Canvas::Create("FrameStatsCanvas", OverlaySortingOrder);
    canvas->transform()->SetParent(transform(), false);
    engine::RectTransform* window = TopLeft("FrameStatsWindow", canvas->transform(), WindowPosition, WindowSize);
    auto* background = window->gameObject()->AddComponent<engine::Image>();
    background->SetColor(WindowColor);
    background->SetRaycastTarget(false);
    engine::RectTransform* bar = TopLeft("Title", window, {0, 0}, {WindowSize.x, TitleHeight});
    auto* barImage = bar->gameObject()->AddComponent<engine::Image>();
    barImage->SetColor(TitleBarColor);
    barImage->SetRaycastTarget(false);
    engine::RectTransform* titleRect = TopLeft("TitleText", bar, {0, 0}, {WindowSize.x, TitleHeight});
    auto* title = titleRect->gameObject()->AddComponent<engine::Text>();
    title->SetFontSize(34);
    title->SetColor(engine::Colors::White);
    title->SetAlignment(engine::TextAnchor::MiddleCenter);
    title->SetText("Frame Stats");
    engine::RectTransform* labelRect =
        TopLeft("Stats", window, {Padding, TitleHeight}, {WindowSize.x - 2 * Padding, WindowSize.y - TitleHeight - Padding});
    label_ = labelRect->gameObject()->AddComponent<engine::Text>();
    label_->SetAlignment(engine::TextAnchor::UpperLeft);
}

BottleneckType OstraBottleneckCheckHUD::DetermineBottleneck(bool readable, const engine::FrameTiming& t) {
    if (!readable) return BottleneckType::None;
    if (t.gpuFrameTime == 0.0) return BottleneckType::Indeterminate;
    const float margin = static_cast<float>(t.cpuFrameTime) * 0.8f;
    const float gpu = static_cast<float>(t.gpuFrameTime);
    const float main = static_cast<float>(t.cpuMainThreadFrameTime);
    const float render = static_cast<float>(t.cpuRenderThreadFrameTime);
    const float presentWait = static_cast<float>(t.cpuMainThreadPresentWaitTime);
    if (gpu > margin && main < margin && render < margin) return BottleneckType::GPU;
    if (gpu < margin && (main > margin || render > margin)) return BottleneckType::CPU;
    if (gpu < margin && main < margin && render < margin && presentWait > 0.5f) return BottleneckType::PresentLimited;
    return BottleneckType::Balanced;
}

std::string OstraBottleneckCheckHUD::BottleneckLabel(BottleneckType type) {
    switch (type) {
        case BottleneckType::CPU: return "CPU";
        case BottleneckType::GPU: return "         GPU";
        case BottleneckType::Balanced: return "CPU  GPU";
        default: return std::string();
    }
}

std::string OstraBottleneckCheckHUD::StatsText(const engine::FrameTiming& t, BottleneckType type) {
    return engine::Format::String("\nCPU: {0:00.00}", t.cpuFrameTime) +
           engine::Format::String("\nMain Thread: {0:00.00}", t.cpuMainThreadFrameTime) +
           engine::Format::String("\nRender Thread: {0:00.00}", t.cpuRenderThreadFrameTime) +
           engine::Format::String("\nGPU: {0:00.00}", t.gpuFrameTime) + "\nBN: " + BottleneckLabel(type);
}

void OstraBottleneckCheckHUD::LateUpdate() {
    engine::FrameTimingManager::CaptureFrameTimings();
    const bool readable = engine::FrameTimingManager::GetLatestTimings(1, FrameTimings.data()) > 0;
    LastBottleneck = DetermineBottleneck(readable, FrameTimings[0]);
    if (label_ == nullptr) return;
    label_->SetFontSize(Style.fontSize);
    label_->SetColor(Style.normalTextColor);
    label_->SetText(StatsText(FrameTimings[0], LastBottleneck));
}
