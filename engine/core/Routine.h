#pragma once
// Routines: C++20 coroutines that run across frames, started on a host (Component::StartRoutine or
// GameObject::StartRoutine) and stopped with it (host disabled in the hierarchy or destroyed).
//
//   engine::Routine Blink(Image* image) {
//       static engine::WaitForSeconds half(0.5f);   // wait objects are reusable
//       while (true) {
//           image->SetEnabled(!image->enabled());
//           co_await half;                          // scaled: does not advance at time scale 0
//       }
//   }
//   handle = StartRoutine(Blink(img));
//
// Waits: NextFrame{}, WaitForSeconds (scaled), WaitForSecondsRealtime, WaitUntil(pred),
// WaitWhile(pred), WaitFor(asyncOperation), and `co_await OtherRoutine()` which runs the nested routine
// at once and resumes the caller when it ends. Every wait lasts at least until the next frame's routine
// step. A routine that throws is logged and ends, its callers with it, and the exception goes on from
// StartRoutine or from the frame's routine step: a failure the routine did not handle reaches the game.
// Name a wait that holds a predicate or an operation (`const WaitFor done(op); co_await done;`):
// GCC 12 can destroy such a temporary inside a co_await expression twice.
// Write routines as functions or capture-less lambdas and pass what they need as parameters (taken by
// value, or pointers that outlive the routine): a lambda's captures live in the lambda object, which is
// usually gone by the time the routine resumes.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"

namespace engine {

struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine from inside a routine runs it nested.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Identifies a started routine; a default handle is "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for; written by the awaitables, read by the scheduler.
struct RoutineWait {
    enum class Kind { None, NextFrame, ScaledUntil, RealtimeUntil, Until, While, Async };
    Kind kind = Kind::None;
    int frame = 0;         // frame in which the wait began
    double until = 0.0;    // ScaledUntil / RealtimeUntil
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
};

// Awaitables. Each writes the wait into the running routine; they only work inside an engine::Routine.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
};

class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
};

class WaitFor {
public:
    explicit WaitFor(std::shared_ptr<AsyncOperation> operation) : operation_(std::move(operation)) {}
    bool await_ready() const noexcept { return !operation_ || operation_->isDone(); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<AsyncOperation> operation_;
};

}  // namespace engine
