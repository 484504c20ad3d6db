/*
 * Judges a dropped item by fixed constants: whether its throw time is still running, and the
 * height its kind rests at.
 */
#include "world/DropItemCompData.h"

#include "framework/GameTuningConstants.h"

bool DropItemCompData::IsThrowing() const {
    // The comparison is strict, so a throw time equal to the duration already counts as landed.
    return ThrowTime < GameTuningConstants::DropThrowDuration;
}

float DropItemCompData::LandingHeight(::GoodsType type, float fallback) {
    switch (type) {
        case ::GoodsType::Gold:
            return 0.25f;
        case ::GoodsType::Gem:
            return 0.33f;
        case ::GoodsType::Chip:
            return 0.25f;
        case ::GoodsType::PosionS:
            return 0.15f;
        case ::GoodsType::PosionL:
            return 0.2f;
        default:
            return fallback;
    }
}
