/*
 * Does the arithmetic of gains in wider types than the result, so that limits are applied before
 * narrowing back to 32 bits.
 */
#include "combat/DropGain.h"

#include <cmath>
#include <limits>

std::int32_t DropGain::Gold(float goldVar, std::int32_t count) {
    const float product = goldVar * static_cast<float>(count);
    // Not-a-number would pass both range checks below and reach the integer cast, which is
    // undefined for it.
    if (std::isnan(product)) return 0;
    const double rounded = std::nearbyint(static_cast<double>(product));
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

std::int32_t DropGain::AddClamped(std::int32_t total, std::int64_t gain) {
    // Summed in 64 bits: 2147483600 + 100 is seen as too large and held at 2147483647 instead of
    // wrapping.
    const std::int64_t sum = static_cast<std::int64_t>(total) + gain;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < 0) return 0;
    return static_cast<std::int32_t>(sum);
}
