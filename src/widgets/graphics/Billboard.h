#pragma once
// Keeps a scene object (a name plate, a marker above a unit) turned the way the main camera looks:
// its forward and up axes follow the camera's every frame. Without a main camera it stays as it is.
#include "engine/core/Component.h"

class Billboard : public engine::Component {
public:
    void Update() override;
};
