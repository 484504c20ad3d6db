#pragma once
// A dropped item (gold, gem, chip, small or large potion), flown from PosStart to PosTarget.
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "tables/TableEnums.h"
#include "world/MagnetSourceType.h"

struct DropItemCompData {
    engine::Entity EntSelf;
    ::GoodsType GoodsType = ::GoodsType::None;
    int Count = 0;  // amount a pick-up adds (gold, gem, chip)
    engine::float3 PosStart{0.0f};
    engine::float3 PosTarget{0.0f};
    float ThrowTime = 0.0f;  // seconds since the throw began
    bool IsDrawn = false;
    MagnetSourceType MagnetSource = MagnetSourceType::None;

    bool IsMagnetized() const { return MagnetSource != MagnetSourceType::None; }
    // Still in the air: it cannot be collected yet.
    bool IsThrowing() const;
    // The y an item of this kind rests at; other kinds keep the given y.
    static float LandingHeight(::GoodsType type, float fallback);
};
