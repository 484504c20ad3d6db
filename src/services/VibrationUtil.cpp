/*
 * Passes vibration requests on to the SDK's vibration service, with the milliseconds cast to long.
 */
#include "services/VibrationUtil.h"

#include "engine/sdk/Sdk.h"

void VibrationUtil::Vibrate(std::int64_t milliseconds) { engine::Sdk::Vibration().Vibrate(static_cast<long>(milliseconds)); }

void VibrationUtil::VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) {
    engine::Sdk::Vibration().VibratePattern(pattern, repeat);
}
