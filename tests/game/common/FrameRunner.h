#pragma once
// Frames of 1/64 s for tests that wait on the network: until a condition holds (bounded by wall
// time, so a fault fails instead of hanging), or a fixed number of them.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Engine.h"

namespace game_test {

inline bool RunFramesUntil(const std::function<bool()>& done, double seconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        engine::Engine::Instance().Tick(1.0f / 64.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

inline void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Tick(1.0f / 64.0f);
}

}  // namespace game_test
