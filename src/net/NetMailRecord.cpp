#include "net/NetMailRecord.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "net/NetClientPort.h"

namespace {

constexpr int kExpiredTextIndex = 1155;
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;

}  // namespace

NetMailRecord::NetMailRecord() : startTime_(engine::Clock::UtcNow()) {}

int NetMailRecord::SecondsLeft() const {
    const double elapsed = std::floor(engine::Clock::UtcNow().SecondsSince(startTime_));
    const double left = static_cast<double>(RemainSeconds) - std::max(0.0, elapsed);
    return left <= 0.0 ? 0 : static_cast<int>(left);
}

bool NetMailRecord::IsExpired() const { return RemainSeconds <= 0 || SecondsLeft() <= 0; }

std::string NetMailRecord::GetRemainText() const {
    if (RemainSeconds < 1) return std::string();
    if (IsExpired()) return NetClientPort::GetText(kExpiredTextIndex);
    const int s = SecondsLeft();
    if (s >= kSecondsPerDay) return engine::Format::String("{0}d {1}h", s / kSecondsPerDay, s % kSecondsPerDay / kSecondsPerHour);
    if (s > kSecondsPerHour) return engine::Format::String("{0}h {1}m", s / kSecondsPerHour, s % kSecondsPerHour / 60);
    return engine::Format::String("{0}m {1}s", s / 60, s % 60);
}
