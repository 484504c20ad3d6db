#pragma once
// What the UI components ask of the game above them. The front layer fills the slots at start-up;
// a slot left empty answers as the components would on their own, so they work (and test) alone.
#include <functional>
#include <string>

namespace engine {
class Component;
class Transform;
}  // namespace engine

class WidgetHostPort {
public:
    // The text of a text-table entry in the player's language. Empty: static texts keep the text
    // they were authored with.
    std::function<std::string(int textIndex)> GetText;
    // The object that hosts routines which must outlive a single control (the main manager). Empty,
    // or answering null: the control hosts the routine itself.
    std::function<engine::Component*()> RoutineHost;
    // The lobby's character holder that the drag rotator turns. Empty, or answering null: nothing
    // turns (no UI manager, no lobby panel or no holder yet).
    std::function<engine::Transform*()> LobbyCharacterHolder;

    static WidgetHostPort& Main();
    // Empties every slot (tests, and the front layer before it installs again).
    void Reset();
};
