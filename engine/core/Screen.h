#pragma once
// The display the game draws on. The window reports its size; headless runs keep the reference size.
// The sleep timeout is a request to the platform (desktop windows do not dim), kept for code that sets it.
namespace engine {

class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int width();
    static int height();
    static float dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
    static void Reset();
};

}  // namespace engine
