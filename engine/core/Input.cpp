/*
 * Turns a queue of input events into per-frame state. Queued events wait until BeginFrame, which
 * ages the pointers left from the last frame, takes over the queue, filters it when multi-touch is
 * off and then applies the events in order. The pointer and key queries read that result, so their
 * answers hold until the next BeginFrame or Reset. Everything lives in one static state, without
 * locking.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {
namespace {

struct InputState {
    std::vector<InputEvent> queued;
    std::vector<InputEvent> frame;
    std::vector<Pointer> pointers;  // down now, or released this frame
    std::vector<int> downThisFrame;
    std::vector<int> upThisFrame;
    std::vector<Key> keysThisFrame;
    bool multiTouch = true;
    int followed = -1;  // the one pointer followed while multi-touch is off
};

InputState& S() {
    static InputState state;
    return state;
}

Pointer* Find(std::vector<Pointer>& pointers, int id) {
    for (Pointer& p : pointers)
        if (p.id == id) return &p;
    return nullptr;
}

bool Contains(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

}  // namespace

void Input::Queue(const InputEvent& event) { S().queued.push_back(event); }
void Input::QueuePointerDown(int id, glm::vec2 position) {
    Queue({InputEventType::PointerDown, id, position, Key::Other, {}});
}
void Input::QueuePointerMove(int id, glm::vec2 position) {
    Queue({InputEventType::PointerMove, id, position, Key::Other, {}});
}
void Input::QueuePointerUp(int id, glm::vec2 position) {
    Queue({InputEventType::PointerUp, id, position, Key::Other, {}});
}
void Input::QueueKey(Key key) { Queue({InputEventType::KeyDown, 0, {}, key, {}}); }

const std::vector<InputEvent>& Input::FrameEvents() { return S().frame; }

void Input::BeginFrame() {
    InputState& s = S();
    // Pointers released last frame leave; the rest become stationary until they move.
    std::erase_if(s.pointers, [](const Pointer& p) {
        return p.phase == PointerPhase::Ended || p.phase == PointerPhase::Canceled;
    });
    for (Pointer& p : s.pointers) {
        p.phase = PointerPhase::Stationary;
        p.deltaPosition = {0.0f, 0.0f};
    }
    s.downThisFrame.clear();
    s.upThisFrame.clear();
    s.keysThisFrame.clear();
    // Swapping hands the two vectors back and forth, so their storage is reused. Anything queued
    // after this point waits for the next frame.
    s.frame.swap(s.queued);
    s.queued.clear();
    if (!s.multiTouch) {
        // followed outlives the frame, so a drag stays with its pointer. Say pointers 1 and 2 go
        // down, 1 goes up, then 2 moves: 1's down and up are kept, everything from 2 is dropped,
        // and 2 is ignored until it goes down anew.
        std::erase_if(s.frame, [&s](const InputEvent& e) {
            bool pointer = e.type == InputEventType::PointerDown || e.type == InputEventType::PointerMove ||
                           e.type == InputEventType::PointerUp;
            if (!pointer) return false;
            if (s.followed < 0 && e.type == InputEventType::PointerDown) s.followed = e.pointerId;
            if (e.pointerId != s.followed) return true;
            if (e.type == InputEventType::PointerUp) s.followed = -1;
            return false;
        });
    }

    for (const InputEvent& e : s.frame) {
        switch (e.type) {
            case InputEventType::PointerDown: {
                Pointer* p = Find(s.pointers, e.pointerId);
                // A second down for a known id reuses its entry, so an id occurs once in pointers.
                // Up and down again within one frame ends as Began, with the id in both lists.
                if (!p) {
                    s.pointers.push_back({});
                    p = &s.pointers.back();
                }
                *p = Pointer{e.pointerId, e.position, {0.0f, 0.0f}, PointerPhase::Began};
                s.downThisFrame.push_back(e.pointerId);
                break;
            }
            case InputEventType::PointerMove: {
                if (Pointer* p = Find(s.pointers, e.pointerId)) {
                    // Summed, since several moves can arrive in one frame: x going from 10 to 14
                    // and then 20 gives 4 + 6 = 10.
                    p->deltaPosition += e.position - p->position;
                    p->position = e.position;
                    // Began outlasts moves in the same frame, so a reader going by phase still
                    // sees the new touch.
                    if (p->phase != PointerPhase::Began) p->phase = PointerPhase::Moved;
                }
                break;
            }
            case InputEventType::PointerUp: {
                if (Pointer* p = Find(s.pointers, e.pointerId)) {
                    p->deltaPosition += e.position - p->position;
                    p->position = e.position;
                    p->phase = PointerPhase::Ended;
                    s.upThisFrame.push_back(e.pointerId);
                }
                break;
            }
            case InputEventType::KeyDown: s.keysThisFrame.push_back(e.key); break;
            case InputEventType::Press: break;  // resolved by the UI layer from FrameEvents()
        }
    }
}

int Input::pointerCount() { return static_cast<int>(S().pointers.size()); }

const Pointer& Input::GetPointer(int index) {
    static const Pointer none{};
    auto& p = S().pointers;
    // An index out of range yields a shared default whose phase is Began, so check pointerCount()
    // first. A reference to a real entry lasts only until the next BeginFrame or Reset, which may
    // alter or remove it.
    return index >= 0 && index < static_cast<int>(p.size()) ? p[static_cast<std::size_t>(index)] : none;
}

const Pointer* Input::FindPointer(int id) { return Find(S().pointers, id); }
bool Input::GetPointerDown(int id) { return Contains(S().downThisFrame, id); }
bool Input::GetPointerUp(int id) { return Contains(S().upThisFrame, id); }
bool Input::GetPointerHeld(int id) {
    const Pointer* p = FindPointer(id);
    return p && p->phase != PointerPhase::Ended && p->phase != PointerPhase::Canceled;
}
bool Input::GetKeyDown(Key key) {
    auto& k = S().keysThisFrame;
    return std::find(k.begin(), k.end(), key) != k.end();
}
bool Input::backKeyDown() { return GetKeyDown(Key::Back) || GetKeyDown(Key::Escape); }
bool Input::anyKeyDown() { return !S().keysThisFrame.empty() || !S().downThisFrame.empty(); }

void Input::SetMultiTouchEnabled(bool enabled) {
    S().multiTouch = enabled;
    S().followed = -1;
}
bool Input::multiTouchEnabled() { return S().multiTouch; }

void Input::Reset() { S() = InputState{}; }

}  // namespace engine
