#pragma once
// A reward box with the summed contents of its rolled reward row.
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "tables/TableEnums.h"

struct DropBoxCompData {
    static constexpr float InitialDelayTime = 2.0f;

    engine::Entity EntSelf;
    RewardBoxType BoxType = RewardBoxType::None;
    engine::float3 Pos{0.0f};
    bool IsOpened = false;
    bool IsDrawn = false;
    float DelayTime = InitialDelayTime;  // can be targeted and hit once it reaches 0
    int Gold = 0;
    int Gem = 0;
    int Chip = 0;
    int PosionSCnt = 0;
    int PosionLCnt = 0;
    DropExpSize ExpSize = DropExpSize::None;

    bool IsAvailable() const { return !IsOpened && DelayTime <= 0.0f; }
};
