/*
 * Holds the frame clock in one static record. BeginFrame advances it once per frame, and
 * BeginFixedStep and EndFixedStep bracket a fixed step, swapping the value deltaTime() returns
 * without moving the running times.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    // Sums are kept in double so that small frame times are not lost as the total grows; the float
    // getters round only on return.
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 1.0f / 60.0f;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool inFixed = false;
    float savedDelta = 0.0f;
};

TimeState& S() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::deltaTime() { return S().deltaTime; }
float Time::unscaledDeltaTime() { return S().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(S().time); }
double Time::timeAsDouble() { return S().time; }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(S().unscaledTime); }
double Time::realtimeAsDouble() { return S().unscaledTime; }
float Time::timeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = std::max(0.0f, scale); }
float Time::fixedDeltaTime() { return S().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) S().fixedDeltaTime = seconds;
}
int Time::frameCount() { return S().frameCount; }
int Time::targetFrameRate() { return S().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Time::inFixedTimeStep() { return S().inFixed; }

void Time::BeginFrame(float realDt) {
    TimeState& s = S();
    realDt = std::max(0.0f, realDt);
    s.frameCount++;
    s.unscaledDeltaTime = realDt;
    // With realDt 0.02 and scale 0.5, time grows by 0.01 and unscaledTime by 0.02.
    s.deltaTime = realDt * s.timeScale;
    s.time += s.deltaTime;
    s.unscaledTime += realDt;
}

void Time::BeginFixedStep() {
    TimeState& s = S();
    s.inFixed = true;
    // There is one saved slot, so steps must not nest: a second begin would save the fixed delta
    // and lose the frame's own.
    s.savedDelta = s.deltaTime;
    s.deltaTime = s.fixedDeltaTime;
}

void Time::EndFixedStep() {
    TimeState& s = S();
    s.inFixed = false;
    s.deltaTime = s.savedDelta;
}

void Time::Reset() { S() = TimeState{}; }

}  // namespace engine
