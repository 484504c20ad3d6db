#pragma once
// The status tint of one material slot of one renderer: the material's own values, the status shown
// and the override block that carries the tint to the renderer without changing the shared material.
#include "engine/render/Material.h"
#include "units/MaterialBaseValues.h"
#include "world/StatusEffectType.h"

class MaterialTintState {
public:
    static constexpr const char* SurfaceProperty = "_Surface";
    static constexpr const char* BaseColorProperty = "_BaseColor";

    MaterialBaseValues BaseValues;
    StatusEffectType TintState = StatusEffectType::None;
    engine::MaterialPropertyBlock Block;

    explicit MaterialTintState(const engine::Material& shared);

    // The material's own colour without a status, else the status colour.
    engine::Color GetColor() const;
    // Opaque: the material's own surface and alpha; otherwise transparent at half alpha.
    void Apply(bool opaque);
};
