#pragma once
// Recolours the vertices of the UI graphic on its object with a colour gradient along an angle:
// at angle 0 from the left edge (gradient at 0) to the right edge (gradient at 1).
#include "engine/ui/Gradient.h"
#include "engine/ui/Graphic.h"

class CUIGradient : public engine::BaseMeshEffect {
public:
    engine::Gradient gradient;
    float angle = 0.0f;  // degrees

    // A mesh without width or height has no gradient position and keeps its colours.
    void ModifyMesh(engine::VertexHelper& vh) override;
};
