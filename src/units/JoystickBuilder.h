#pragma once
// Builds the stage's floating stick under a UI parent: a touch area over the whole parent that takes
// the pointer events, the round background (hidden until a finger touches down) and the handle.
namespace engine {
class Transform;
}
class FloatingJoystick;

class JoystickBuilder {
public:
    static constexpr float BackgroundSize = 300.0f;
    static constexpr float HandleSize = 120.0f;

    static FloatingJoystick* BuildFloating(engine::Transform* parent);
};
