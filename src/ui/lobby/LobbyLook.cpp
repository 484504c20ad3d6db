/*
 * Assembles the lobby's shared controls out of HudLook's panels, pictures and labels. MarkButton
 * goes through TextButton, so both kinds of button get their frame and handler in one place. The
 * helpers attach what they make to the given parent and return a pointer to it; the red dot and
 * the popup start hidden.
 */
#include "ui/lobby/LobbyLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::Image* LobbyLook::TextButton(const std::string& name, engine::Transform* parent, const HudLook::Place& place,
                                     const engine::Color& fill, int textIndex, int fontSize, const std::string& handler,
                                     std::function<void()> onClick, engine::Text** label) {
    // The edge is 55 percent of the fill plus 0.35 on each channel, which lifts dark fills and
    // slightly lowers bright ones: Blue {0.16, 0.45, 0.9} gives about {0.44, 0.60, 0.85}.
    const engine::Color edge{fill.r * 0.55f + 0.35f, fill.g * 0.55f + 0.35f, fill.b * 0.55f + 0.35f, 1.0f};
    engine::Image* image = HudLook::Panel(name, parent, place, fill, edge);
    HudLook::Button(*image->gameObject(), handler, std::move(onClick));
    // With a negative index the caller's `label` pointer is not written and keeps whatever it held
    // before the call.
    if (textIndex >= 0) {
        engine::Text* text = HudLook::StaticLabel("Label", image->transform(), {{0, 0}, {place.Size.x - 16, place.Size.y - 8}},
                                                  fontSize, HudLook::Ink, textIndex);
        if (label != nullptr) *label = text;
    }
    return image;
}

engine::Image* LobbyLook::MarkButton(const std::string& name, engine::Transform* parent, const HudLook::Place& place,
                                     const engine::Color& fill, const std::string& mark, const std::string& handler,
                                     std::function<void()> onClick) {
    // The index of -1 skips the table label, which leaves the font size of 0 unused; the mark is
    // added as fixed text instead.
    engine::Image* image = TextButton(name, parent, place, fill, -1, 0, handler, std::move(onClick));
    HudLook::Label("Mark", image->transform(), {{0, 0}, place.Size}, static_cast<int>(place.Size.y * 0.6f), HudLook::Ink,
                   engine::TextAnchor::MiddleCenter, mark);
    return image;
}

engine::GameObject* LobbyLook::RedDot(engine::Transform* parent, glm::vec2 at) {
    engine::Image* dot = HudLook::Picture("GoRedDot", parent, {at, {34, 34}}, HudLook::DiscSprite({0.95f, 0.18f, 0.15f, 1.0f}));
    dot->gameObject()->SetActive(false);
    return dot->gameObject();
}

engine::GameObject* LobbyLook::DimCover(engine::Transform* button, glm::vec2 size) {
    // The cover comes back active, so the button looks disabled until the returned object is
    // switched off.
    engine::Image* cover = HudLook::Panel("GoBtnDim", button, {{0, 0}, size}, {0.05f, 0.05f, 0.08f, 0.6f});
    cover->SetRaycastTarget(true);
    return cover->gameObject();
}

engine::RectTransform* LobbyLook::Popup(const std::string& name, engine::Transform* parent, glm::vec2 boxSize,
                                        engine::RectTransform** box) {
    engine::RectTransform* root = HudLook::Fill(name, parent);
    HudLook::Panel("Protector", root, {{0, 0}, {1080, 1920}}, Dim)->SetRaycastTarget(true);
    engine::Image* frame = HudLook::Panel("Box", root, {{0, 0}, boxSize}, HudLook::Window, HudLook::Edge);
    // The box lies over the protector and takes touches too, so a touch on the box does not fall
    // through to the background.
    frame->SetRaycastTarget(true);
    if (box != nullptr) *box = dynamic_cast<engine::RectTransform*>(frame->transform());
    // Hiding the root hides both layers, and activating it brings them back together, as neither
    // is switched off itself.
    root->gameObject()->SetActive(false);
    return root;
}

engine::InputField* LobbyLook::Field(const std::string& name, engine::Transform* parent, const HudLook::Place& place, int fontSize,
                                     engine::Text** placeholderOut) {
    engine::Image* back = HudLook::Panel(name, parent, place, {0.04f, 0.05f, 0.08f, 1.0f}, HudLook::Edge);
    back->SetRaycastTarget(true);
    auto* field = back->gameObject()->AddComponent<engine::InputField>();
    // The hint and the typed text share one rectangle, 20 units narrower than the frame.
    engine::Text* placeholder = HudLook::Label("Placeholder", back->transform(), {{0, 0}, {place.Size.x - 20, place.Size.y}}, fontSize,
                                               {0.5f, 0.52f, 0.58f, 1.0f});
    engine::Text* text = HudLook::Label("Text", back->transform(), {{0, 0}, {place.Size.x - 20, place.Size.y}}, fontSize, HudLook::Ink);
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    if (placeholderOut != nullptr) *placeholderOut = placeholder;
    return field;
}
