/*
 * Buffers frame timings in two stages: Report appends to a short backlog, CaptureFrameTimings
 * moves that backlog, reversed, into a snapshot, and GetLatestTimings copies from the snapshot
 * alone. A frame reported after a capture therefore stays out of sight until the next one.
 */
#include "engine/core/FrameTimingManager.h"

#include <algorithm>

namespace engine {
namespace {

struct Timings {
    std::vector<FrameTiming> reported;  // oldest first, at most Keep
    std::vector<FrameTiming> captured;  // newest first
};

Timings& T() {
    static Timings timings;
    return timings;
}

}  // namespace

void FrameTimingManager::Report(const FrameTiming& timing) {
    std::vector<FrameTiming>& reported = T().reported;
    reported.push_back(timing);
    // Evicts the oldest, so without captures a ninth report drops the first and the backlog stays
    // at eight.
    if (reported.size() > Keep) reported.erase(reported.begin());
}

void FrameTimingManager::CaptureFrameTimings() {
    Timings& t = T();
    if (t.reported.empty()) return;  // nothing new: the last capture stands
    t.captured.assign(t.reported.rbegin(), t.reported.rend());
    t.reported.clear();
}

std::uint32_t FrameTimingManager::GetLatestTimings(std::uint32_t count, FrameTiming* out) {
    if (out == nullptr) return 0;
    const std::vector<FrameTiming>& captured = T().captured;
    const std::size_t n = std::min<std::size_t>(count, captured.size());
    std::copy_n(captured.begin(), n, out);
    return static_cast<std::uint32_t>(n);
}

void FrameTimingManager::Reset() { T() = Timings{}; }

}  // namespace engine
