/*
 * Averages the unscaled frame time and shows it, with the matching rate, in a label built once at
 * start. Update moves the average, and LateUpdate then carries it to the label together with the
 * current screen size and colour. Font size, colour and text are set only when they differ from
 * what the label holds.
 */
#include "framework/FPS_Check.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

void FPS_Check::Start() {
    if (fFont_Size == 0) fFont_Size = 50;
    BuildLabel();
    RefreshLabel();
}

void FPS_Check::Update() {
    // Each frame closes a tenth of the gap to the newest time. From 0, steady frames of 0.02 s
    // give 0.002, then 0.0038, so the reading needs some frames to settle.
    SmoothedDeltaTime += (engine::Time::unscaledDeltaTime() - SmoothedDeltaTime) * 0.1f;
}

void FPS_Check::LateUpdate() { RefreshLabel(); }

FPS_Check::LabelLayout FPS_Check::Layout(int screenWidth, int screenHeight) const {
    // Layout is public and may run before Start has replaced a 0, so the default is applied here
    // too and the division below stays defined.
    const int divisor = fFont_Size == 0 ? 50 : fFont_Size;
    // At 1080 pixels and divisor 50 this gives a height of 21 and a font size of 2160 / 50 = 43.
    return {screenWidth, screenHeight / 50, (screenHeight * 2) / divisor};
}

std::string FPS_Check::LabelText() const { return FrameTimeText(SmoothedDeltaTime); }

std::string FPS_Check::FrameTimeText(float smoothedDeltaTime) {
    // Seconds become milliseconds, and the rate is the reciprocal: 0.02 s reads as 20 ms and 50
    // fps.
    return engine::Format::String("{0:0.0} ms ({1:0.} fps)", smoothedDeltaTime * 1000.0f, 1.0f / smoothedDeltaTime);
}

// A screen-space canvas at scale 1, so its units are the screen's pixels.
void FPS_Check::BuildLabel() {
    // A second call keeps the first label instead of adding another canvas.
    if (label_ != nullptr) return;
    engine::Canvas* canvas = engine::Canvas::Create("FrameTimeCanvas", OverlaySortingOrder);
    canvas->transform()->SetParent(transform(), false);
    engine::RectTransform* rect = engine::UIBuilder::Rect("FrameTime", canvas->transform(), {0, 0}, {0, 0});
    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    label_ = rect->gameObject()->AddComponent<engine::Text>();
    // One line that runs past its small rectangle, as the immediate-mode label it stands for does.
    label_->SetAlignment(engine::TextAnchor::UpperLeft);
    label_->SetWrap(false);
}

void FPS_Check::RefreshLabel() {
    if (label_ == nullptr) return;
    const LabelLayout layout = Layout(engine::Screen::width(), engine::Screen::height());
    auto* rect = label_->gameObject()->GetComponent<engine::RectTransform>();
    if (rect != nullptr) rect->SetSizeDelta({static_cast<float>(layout.width), static_cast<float>(layout.height)});
    if (label_->fontSize() != layout.fontSize) label_->SetFontSize(layout.fontSize);
    const engine::Color colour{Red, Green, Blue, 1.0f};
    if (label_->color() != colour) label_->SetColor(colour);
    const std::string text = LabelText();
    if (label_->text() != text) label_->SetText(text);
}
