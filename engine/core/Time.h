#pragma once
// Frame time as the frame loop (Engine::Tick) advances it. Times are deterministic: they come from the
// frame times handed to Tick, never from the wall clock (see Clock for that).
namespace engine {

class Time {
public:
    static float deltaTime();             // unscaled × timeScale; fixedDeltaTime inside FixedUpdate
    static float unscaledDeltaTime();
    static float time();                  // sum of scaled frame times
    static double timeAsDouble();
    static float unscaledTime();          // sum of unscaled frame times
    static float realtimeSinceStartup();  // same as unscaledTime: driven by Tick, not a wall clock
    static double realtimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative clamps to 0
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);  // > 0
    static int frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool inFixedTimeStep();

    // Frame loop internals (Engine) and tests.
    static void BeginFrame(float realDt);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
};

}  // namespace engine
