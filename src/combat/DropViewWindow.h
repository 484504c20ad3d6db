#pragma once
// The ground-plane window around the player in which drops and reward boxes keep their effects
// shown. Its axes are the fixed camera's right and forward on the ground, kept as the stored
// single-precision values rather than read from the camera, so the window is the same in every run.
#include "engine/math/MathTypes.h"
#include "framework/GameTuningConstants.h"

struct DropViewWindow {
    static constexpr engine::float3 NormalizedCamRight{0.70710683f, 0.0f, 0.70710671f};
    static constexpr engine::float3 NormalizedCamForward{0.70710683f, 0.0f, -0.70710677f};

    // Heights are ignored: only the ground-plane offset from the player counts.
    static bool Contains(const engine::float3& pos, const engine::float3& posPlayer, const engine::float3& camRight,
                         const engine::float3& camForward) {
        const engine::float3 d{pos.x - posPlayer.x, 0.0f, pos.z - posPlayer.z};
        const float side = d.x * camRight.x + d.y * camRight.y + d.z * camRight.z;
        const float depth = d.x * camForward.x + d.y * camForward.y + d.z * camForward.z;
        return Abs(side) <= GameTuningConstants::DrawHalfWidth && Abs(depth) <= GameTuningConstants::DrawHalfDepth;
    }

private:
    static float Abs(float v) { return v < 0.0f ? -v : v; }
};
