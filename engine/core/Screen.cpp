/*
 * Keeps the display values in one static record that the getters read and the setters change; no
 * platform call is made here.
 */
#include "engine/core/Screen.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 160.0f;
    int sleepTimeout = Screen::SystemSetting;
};

ScreenState& S() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
// Both sizes must be positive or neither changes: (0, 800) leaves the old width and height.
void Screen::SetSize(int width, int height) {
    if (width > 0 && height > 0) {
        S().width = width;
        S().height = height;
    }
}
void Screen::SetDpi(float dpi) {
    if (dpi > 0.0f) S().dpi = dpi;
}
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { S().sleepTimeout = value; }
void Screen::Reset() { S() = ScreenState{}; }

}  // namespace engine
