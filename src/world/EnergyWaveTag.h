#pragma once
// The tier-3 rail gun's energy wave: an explosion-like hit box that deals no damage itself and
// sends out shocks of DotDamage every DotInterval within Radius while it lives.
struct EnergyWaveTag {
    bool IsEffectCreated = false;
    float DotDamage = 0.0f;
    float Radius = 0.0f;
    float DotInterval = 0.0f;  // seconds
    float DotTimer = 0.0f;     // seconds to the next shock
};
