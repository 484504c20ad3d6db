/*
 * Builds the HUD's rectangles, images, labels, bars and buttons under a given parent. Most makers
 * start from Rect, add one component to its object and return that component, so callers can go on
 * adjusting it. Images start out ignoring raycasts, and Button turns them on for the image it is
 * given. Nothing is remembered here between calls.
 */
#include "ui/hud/HudLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/UIBuilder.h"
#include "flow/ResourceManager.h"
#include "widgets/graphics/SlicedFilledImage.h"
#include "widgets/text/OstraStaticText.h"

namespace {

constexpr int kFrameSize = 32;
constexpr int kFrameBorder = 8;
// How far best fit may shrink a label: to this share of its size, never below the least size.
constexpr float kLeastFontScale = 0.6f;
// A label of size 30 may shrink to 18; for size 16 the share gives 10, so this floor of 12
// applies.
constexpr int kLeastFontSize = 12;

}  // namespace

engine::RectTransform* HudLook::Rect(const std::string& name, engine::Transform* parent, const Place& place) {
    engine::RectTransform* rect = engine::UIBuilder::Rect(name, parent, {0.0f, 0.0f}, place.Size);
    // Both anchors get the same point, so the size delta is the rectangle's full size and does not
    // follow the parent's.
    rect->SetAnchors(place.Anchor, place.Anchor);
    rect->SetPivot(place.Pivot);
    rect->SetSizeDelta(place.Size);
    rect->SetAnchoredPosition(place.Position);
    return rect;
}

engine::RectTransform* HudLook::Fill(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::UIBuilder::Rect(name, parent);
    engine::UIBuilder::Stretch(*rect);
    return rect;
}

std::shared_ptr<engine::Sprite> HudLook::FrameSprite(const engine::Color& fill, const engine::Color& edge) {
    return engine::SpriteFactory::Frame(kFrameSize, kFrameBorder, fill, edge, "HudFrame");
}

std::shared_ptr<engine::Sprite> HudLook::DiscSprite(const engine::Color& color, int diameter) {
    return engine::SpriteFactory::Disc(diameter, color, "HudDisc");
}

engine::Image* HudLook::Panel(const std::string& name, engine::Transform* parent, const Place& place,
                              const engine::Color& fill, const engine::Color& edge) {
    auto* image = Rect(name, parent, place)->gameObject()->AddComponent<engine::Image>();
    // A framed panel has both colours drawn into its sprite and needs no tint. With the default
    // clear edge there is no sprite, and the fill colour is set on the image directly.
    if (edge.a > 0.0f) {
        image->SetSprite(FrameSprite(fill, edge));
        image->SetType(engine::Image::Type::Sliced);
    } else {
        image->SetColor(fill);
    }
    image->SetRaycastTarget(false);
    return image;
}

engine::Image* HudLook::Picture(const std::string& name, engine::Transform* parent, const Place& place,
                                std::shared_ptr<engine::Sprite> sprite) {
    auto* image = Rect(name, parent, place)->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* HudLook::Label(const std::string& name, engine::Transform* parent, const Place& place, int fontSize,
                             const engine::Color& color, engine::TextAnchor alignment, const std::string& text) {
    auto* label = Rect(name, parent, place)->gameObject()->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    // A translation longer than its box is drawn smaller rather than running out of it.
    label->SetBestFit(std::max(kLeastFontSize, static_cast<int>(std::lround(static_cast<float>(fontSize) * kLeastFontScale))));
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetText(text);
    return label;
}

engine::Text* HudLook::StaticLabel(const std::string& name, engine::Transform* parent, const Place& place, int fontSize,
                                   const engine::Color& color, int textIndex, engine::TextAnchor alignment) {
    engine::Text* label = Label(name, parent, place, fontSize, color, alignment);
    auto* statics = label->gameObject()->AddComponent<OstraStaticText>();
    // The label is handed over before the index, so the component already knows its target when
    // the index arrives. Label was called without text; the words come from the text table.
    statics->TargetText = label;
    statics->SetTextIndex(textIndex);
    return label;
}

SlicedFilledImage* HudLook::Bar(const std::string& name, engine::Transform* parent, const Place& place,
                                const engine::Color& fill, const engine::Color& track) {
    // The edge colour has an alpha above 0, which makes Panel take its framed branch for the
    // track.
    engine::Image* back = Panel(name, parent, place, track, engine::Color{0.0f, 0.0f, 0.0f, 0.85f});
    back->SetRaycastTarget(false);
    // The fill is a child stretched over the track, and it is the fill's component that is
    // returned. The track is reached as its parent.
    engine::RectTransform* inside = Fill(name + "Fill", back->transform());
    auto* bar = inside->gameObject()->AddComponent<SlicedFilledImage>();
    // The fill's edge is its own colour at 60 percent, so a channel of 1.0 becomes 0.6, always
    // fully opaque.
    bar->SetSprite(FrameSprite(fill, engine::Color{fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, 1.0f}));
    bar->SetFillDirection(SlicedFilledImage::FillDirection::Right);
    bar->SetRaycastTarget(false);
    return bar;
}

engine::Button* HudLook::Button(engine::GameObject& object, const std::string& handlerName, std::function<void()> onClick) {
    auto* button = object.AddComponent<engine::Button>();
    // The image has to be on the object before this call, as Panel and Picture leave it. Without
    // one the button still gets its listener, but no target graphic and no raycast switch.
    if (auto* image = object.GetComponent<engine::Image>()) {
        image->SetRaycastTarget(true);
        button->SetTargetGraphic(image);
    }
    button->onClick().AddListener(std::move(onClick), handlerName);
    return button;
}

engine::Image* HudLook::FramedPicture(const std::string& name, engine::Transform* parent, const Place& place) {
    // No sprite is passed, so the caller has to set the framed tile on the returned image.
    engine::Image* image = Picture(name, parent, place);
    image->SetType(engine::Image::Type::Sliced);
    return image;
}

engine::Image* HudLook::GoodsIcon(GoodsType goods, engine::Transform* parent, const Place& place) {
    // HasInstance is asked first so that Instance is called only when a manager exists. Otherwise
    // the picture is still made, with no sprite.
    ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
    return Picture("ImgGoods", parent, place, resources != nullptr ? resources->ResSpriteBundle.GetItemIcon(goods) : nullptr);
}

void HudLook::FitOnOneLine(engine::Text* text, int fontSize, int minFontSize) {
    if (text == nullptr) return;
    text->SetFontSize(fontSize);
    const engine::RectTransform* rect = text->rectTransform();
    if (rect == nullptr) return;
    const float width = rect->rect().width;
    // Each pass measures the text at its current size and then sets the next smaller one. From 20
    // with a least size of 18, it tries 20, then 19, and ends at 18 even if that is still too
    // wide. The text must be set before the call, since a later change is not measured again.
    for (int size = fontSize - 1; size >= minFontSize && text->preferredWidth() > width; --size) text->SetFontSize(size);
}
