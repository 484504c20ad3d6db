/*
 * Copies a shared material's surface and base colour once, then writes them or a status tint into
 * a property block. Changing TintState shows nothing by itself: Apply has to refill Block, which
 * then has to reach the renderer.
 */
#include "units/MaterialTintState.h"

#include "framework/GameTuningConstants.h"

MaterialTintState::MaterialTintState(const engine::Material& shared) {
    BaseValues.Surface = shared.GetFloat(SurfaceProperty);
    if (shared.HasProperty(BaseColorProperty)) BaseValues.BaseColor = shared.GetColor(BaseColorProperty);
}

engine::Color MaterialTintState::GetColor() const {
    if (TintState == StatusEffectType::None) return BaseValues.BaseColor;
    return GameTuningConstants::GetStatusEffectColor(TintState);
}

void MaterialTintState::Apply(bool opaque) {
    engine::Color color = GetColor();
    if (opaque) {
        Block.SetFloat(SurfaceProperty, BaseValues.Surface);
        // The status colour's own alpha is replaced in both branches.
        color.a = BaseValues.BaseColor.a;
    } else {
        Block.SetFloat(SurfaceProperty, 1.0f);
        color.a = 0.5f;
    }
    Block.SetColor(BaseColorProperty, color);
}
