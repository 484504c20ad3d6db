/*
 * A drop counts as magnetized as soon as a collector is set as its source, whether or not its
 * particle shows.
 */
#pragma once
// An experience drop.
#include "engine/ecs/Entity.h"
#include "tables/TableEnums.h"
#include "world/MagnetSourceType.h"

struct ItemExpCompData {
    engine::Entity EntSelf;
    DropExpSize ExpSize = DropExpSize::None;
    bool IsDrawn = false;  // its particle is shown
    MagnetSourceType MagnetSource = MagnetSourceType::None;

    bool IsMagnetized() const { return MagnetSource != MagnetSourceType::None; }
};
