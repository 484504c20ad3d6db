#pragma once
// What the lobby's screens share beyond the HUD's look: framed buttons with a label from the text
// tables bound to their handler, red dots, close buttons, text fields and the popup frame (a dimmed
// background that catches touches and a framed box).
#include <functional>
#include <string>

#include "ui/hud/HudLook.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class LobbyLook {
public:
    static constexpr engine::Color Blue{0.16f, 0.45f, 0.9f, 1.0f};
    static constexpr engine::Color Green{0.18f, 0.6f, 0.3f, 1.0f};
    static constexpr engine::Color Red{0.78f, 0.2f, 0.2f, 1.0f};
    static constexpr engine::Color Grey{0.36f, 0.38f, 0.44f, 1.0f};
    static constexpr engine::Color Dim{0.0f, 0.0f, 0.0f, 0.62f};

    // A framed button with a centred label of `textIndex` (-1: no label); returns the button's image.
    static engine::Image* TextButton(const std::string& name, engine::Transform* parent, const HudLook::Place& place,
                                     const engine::Color& fill, int textIndex, int fontSize, const std::string& handler,
                                     std::function<void()> onClick, engine::Text** label = nullptr);
    // A button showing a fixed mark ("<", ">", "X").
    static engine::Image* MarkButton(const std::string& name, engine::Transform* parent, const HudLook::Place& place,
                                     const engine::Color& fill, const std::string& mark, const std::string& handler,
                                     std::function<void()> onClick);
    static engine::GameObject* RedDot(engine::Transform* parent, glm::vec2 at);
    // The cover of a disabled button: a child of the button that dims and blocks it.
    static engine::GameObject* DimCover(engine::Transform* button, glm::vec2 size);
    // The dimmed full-screen background and the framed box of a popup, hidden; `box` receives the box.
    static engine::RectTransform* Popup(const std::string& name, engine::Transform* parent, glm::vec2 boxSize,
                                        engine::RectTransform** box);
    static engine::InputField* Field(const std::string& name, engine::Transform* parent, const HudLook::Place& place,
                                     int fontSize, engine::Text** placeholderOut = nullptr);
};
