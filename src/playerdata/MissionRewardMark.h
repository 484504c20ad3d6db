#pragma once
// One mission-point tier: its reward amount, fixed when the tier was built, and whether it was claimed.
#include <cstdint>

class MissionRewardMark {
public:
    std::int32_t RewardAmount = 0;
    bool IsReceived = false;

    MissionRewardMark() = default;
    explicit MissionRewardMark(std::int32_t amount) : RewardAmount(amount) {}

    bool operator==(const MissionRewardMark&) const = default;
};
