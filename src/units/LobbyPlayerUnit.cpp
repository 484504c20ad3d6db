/*
 * Zeroes the local position on enabling and disabling, but in each fixed step only the height, so
 * x and z can drift in between.
 */
#include "units/LobbyPlayerUnit.h"

#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"

void LobbyPlayerUnit::OnEnable() { transform()->SetLocalPosition(engine::float3(0.0f)); }

void LobbyPlayerUnit::OnDisable() { transform()->SetLocalPosition(engine::float3(0.0f)); }

void LobbyPlayerUnit::FixedUpdate() {
    engine::float3 p = transform()->localPosition();
    p.y = 0.0f;
    transform()->SetLocalPosition(p);
}
