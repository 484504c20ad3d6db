#pragma once
// The look shared by the in-game screens and the few ways they make their objects: rectangles
// placed by anchor, panels, labels from the text tables, bars and buttons bound to their handlers.
// The screens are built in code, so this is where their colours and sizes live.
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/text/Color.h"
#include "engine/ui/Text.h"
#include "tables/TableEnums.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine
class SlicedFilledImage;

class HudLook {
public:
    // Where a rectangle sits: its anchor in the parent (both anchors at one point), its pivot, the
    // offset from the anchor and its size, in reference pixels.
    struct Place {
        glm::vec2 Position{0.0f, 0.0f};
        glm::vec2 Size{100.0f, 100.0f};
        glm::vec2 Anchor{0.5f, 0.5f};
        glm::vec2 Pivot{0.5f, 0.5f};
    };

    static constexpr engine::Color Gold{1.0f, 0.84f, 0.25f, 1.0f};
    static constexpr engine::Color Ink{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color SoftInk{0.78f, 0.82f, 0.88f, 1.0f};
    static constexpr engine::Color Shade{0.0f, 0.0f, 0.0f, 0.5f};
    static constexpr engine::Color Window{0.09f, 0.11f, 0.16f, 0.97f};
    static constexpr engine::Color Card{0.16f, 0.19f, 0.26f, 1.0f};
    static constexpr engine::Color Edge{0.42f, 0.48f, 0.6f, 1.0f};

    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, const Place& place);
    // Over the whole parent.
    static engine::RectTransform* Fill(const std::string& name, engine::Transform* parent);
    // A flat or framed (nine-sliced) image; the frame is drawn at start-up in these colours.
    static engine::Image* Panel(const std::string& name, engine::Transform* parent, const Place& place,
                                const engine::Color& fill, const engine::Color& edge = engine::Colors::Clear);
    static engine::Image* Picture(const std::string& name, engine::Transform* parent, const Place& place,
                                  std::shared_ptr<engine::Sprite> sprite = nullptr);
    // Sets the text's size, then makes it smaller, down to minFontSize at the least, until it fits on
    // one line of its box: a long word of some language shrinks rather than wrapping out of the box.
    static void FitOnOneLine(engine::Text* text, int fontSize, int minFontSize);
    // A picture whose sprite is a framed tile, drawn nine-sliced so its edge keeps its width.
    static engine::Image* FramedPicture(const std::string& name, engine::Transform* parent, const Place& place);
    // The sprite bundle's icon of the goods (none while the bundle is not there).
    static engine::Image* GoodsIcon(GoodsType goods, engine::Transform* parent, const Place& place);
    static engine::Text* Label(const std::string& name, engine::Transform* parent, const Place& place, int fontSize,
                               const engine::Color& color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                               const std::string& text = "");
    // A label that shows a text-table entry in the player's language, again after a language change.
    static engine::Text* StaticLabel(const std::string& name, engine::Transform* parent, const Place& place, int fontSize,
                                     const engine::Color& color, int textIndex,
                                     engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A bar of two nine-sliced frames: the track and, over it, the fill that shows a fraction.
    static SlicedFilledImage* Bar(const std::string& name, engine::Transform* parent, const Place& place,
                                  const engine::Color& fill, const engine::Color& track);
    // A button on the object's own image; its click calls the handler, known to input scripts by
    // `handlerName` ("Class.Handler").
    static engine::Button* Button(engine::GameObject& object, const std::string& handlerName, std::function<void()> onClick);

    static std::shared_ptr<engine::Sprite> FrameSprite(const engine::Color& fill, const engine::Color& edge);
    // A disc drawn much larger than its diameter shows the steps of its edge: a big one is made at
    // the size it is shown.
    static std::shared_ptr<engine::Sprite> DiscSprite(const engine::Color& color, int diameter = 128);
};
