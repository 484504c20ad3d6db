#pragma once
// The look of one of the pet's electric lines, on the line's object of the pet template: while the
// line is shown it is drawn from its start to its end point. Hidden objects run no update, so a
// stopped line draws nothing.
#include "engine/core/Component.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class PetElecLineBolt : public engine::Component {
public:
    engine::LineRenderer* Line = nullptr;
    engine::Transform* From = nullptr;
    engine::Transform* To = nullptr;

    void LateUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;
};
