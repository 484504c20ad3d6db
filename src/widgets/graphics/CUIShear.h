#pragma once
// A UI image whose finished mesh is sheared like a SlicedFilledImage's.
#include "engine/ui/Image.h"

class CUIShear : public engine::Image {
public:
    float shearX = 0.0f;  // degrees
    float shearY = 0.0f;  // degrees

    CUIShear() = default;
    CUIShear(const CUIShear&) = default;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};
