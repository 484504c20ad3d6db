#pragma once
// Timings of the frames the engine ran, in milliseconds, as a frame-statistics overlay reads them:
// Capture takes the timings of the frames finished since the last capture, GetLatestTimings hands
// out the newest captured ones, newest first. The engine measures the CPU side itself (the whole
// frame, the part before presentation, the presentation); there is no GPU timer on this platform, so
// the GPU time is 0 unless a test feeds timings in.
#include <cstdint>
#include <vector>

namespace engine {

struct FrameTiming {
    double cpuFrameTime = 0;
    double cpuMainThreadFrameTime = 0;
    double cpuMainThreadPresentWaitTime = 0;
    double cpuRenderThreadFrameTime = 0;
    double gpuFrameTime = 0;
    std::uint64_t frameStartTimestamp = 0;
    std::uint64_t firstSubmitTimestamp = 0;
    std::uint64_t cpuTimePresentCalled = 0;
    std::uint64_t cpuTimeFrameComplete = 0;
};

class FrameTimingManager {
public:
    static void CaptureFrameTimings();
    // Copies up to `count` captured timings, newest first, into `out`; returns how many.
    static std::uint32_t GetLatestTimings(std::uint32_t count, FrameTiming* out);

    // The engine reports each finished frame here; tests may report their own.
    static void Report(const FrameTiming& timing);
    // Tests: nothing reported, nothing captured.
    static void Reset();

private:
    static constexpr std::size_t Keep = 8;
};

}  // namespace engine
