#pragma once
// Pointer and key input for one frame. The window, tests or an input script queue events; the frame
// loop applies them at its input step, then the UI event system reads FrameEvents().
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };
enum class Key { Back, Escape, Space, Enter, Other };

struct Pointer {
    int id = 0;
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 deltaPosition{0.0f, 0.0f};
    PointerPhase phase = PointerPhase::Began;
};

enum class InputEventType { PointerDown, PointerMove, PointerUp, KeyDown, Press };

struct InputEvent {
    InputEventType type = InputEventType::PointerDown;
    int pointerId = 0;
    glm::vec2 position{0.0f, 0.0f};
    Key key = Key::Other;
    std::string name;  // Press: the object name to tap (resolved by the UI layer)
};

class Input {
public:
    static void Queue(const InputEvent& event);
    static void QueuePointerDown(int id, glm::vec2 position);
    static void QueuePointerMove(int id, glm::vec2 position);
    static void QueuePointerUp(int id, glm::vec2 position);
    static void QueueKey(Key key);

    // This frame's events in arrival order.
    static const std::vector<InputEvent>& FrameEvents();

    static int pointerCount();               // pointers down, or released this frame
    static const Pointer& GetPointer(int index);
    static const Pointer* FindPointer(int id);
    static bool GetPointerDown(int id);      // went down this frame
    static bool GetPointerUp(int id);        // went up this frame
    static bool GetPointerHeld(int id);
    static bool GetKeyDown(Key key);
    static bool backKeyDown();               // Back or Escape this frame
    static bool anyKeyDown();                // a key or a pointer went down this frame

    // With multi-touch off only one pointer is followed at a time: the first to go down, until it is up;
    // events of other pointers are dropped (FrameEvents() does not show them either).
    static void SetMultiTouchEnabled(bool enabled);
    static bool multiTouchEnabled();

    // Frame loop: moves queued events into this frame.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
