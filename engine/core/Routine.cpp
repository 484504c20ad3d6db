/*
 * Links nested coroutines into a chain and records what the running one waits for. All routines of
 * a chain share one RoutineState: awaiting a Routine hands the state to the child and makes it the
 * leaf, and the child's end makes the caller the leaf again. The wait types write a RoutineWait
 * into that state, from which the scheduler learns when to resume.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineState.h"
#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& p = self.promise();
    // An exception has already set done by the time this runs, which is why the caller is not
    // resumed then.
    if (p.continuation && p.state && !p.state->done) {
        p.state->leaf = p.continuation;
        return p.continuation;
    }
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // The scheduler passes the failure on to whoever started or resumed the routine: a routine that
    // cannot go on must not leave the game carrying on as if its work were done.
    if (state && !state->failure) state->failure = std::current_exception();
    // Rethrowing is only a way to get at the exception's type for the log; both handlers end here.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine", std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine", "routine stopped by an unknown exception");
    }
    // The whole chain ends: callers are not resumed.
    if (state) state->done = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The old frame is destroyed before the new handle is taken, and clearing the other side
        // keeps a frame from having two owners.
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->leaf = handle_;
    // Returning the handle starts the child at once, without a trip through the scheduler.
    return handle_;
}

namespace {

RoutineWait& WaitOf(Routine::Handle h) {
    static RoutineWait orphan;  // awaited outside a scheduled routine: nothing resumes it
    RoutineState* s = h.promise().state;
    if (!s) {
        Log::Error("Routine", "a wait was awaited outside a started routine");
        return orphan;
    }
    return s->wait;
}

RoutineWait Begin(RoutineWait::Kind kind) {
    RoutineWait w;
    w.kind = kind;
    w.frame = Time::frameCount();
    return w;
}

}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept { WaitOf(h) = Begin(RoutineWait::Kind::NextFrame); }

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineWait w = Begin(RoutineWait::Kind::ScaledUntil);
    // The deadline is fixed at the moment of the await; the object keeps just the duration, so it
    // can be awaited again.
    w.until = Time::timeAsDouble() + static_cast<double>(seconds_);
    WaitOf(h) = std::move(w);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    RoutineWait w = Begin(RoutineWait::Kind::RealtimeUntil);
    w.until = Time::realtimeAsDouble() + static_cast<double>(seconds_);
    WaitOf(h) = std::move(w);
}

void WaitUntil::await_suspend(Routine::Handle h) const noexcept {
    RoutineWait w = Begin(RoutineWait::Kind::Until);
    // Copied, not moved, so that the same object can be awaited again.
    w.predicate = predicate_;
    WaitOf(h) = std::move(w);
}

void WaitWhile::await_suspend(Routine::Handle h) const noexcept {
    RoutineWait w = Begin(RoutineWait::Kind::While);
    w.predicate = predicate_;
    WaitOf(h) = std::move(w);
}

void WaitFor::await_suspend(Routine::Handle h) const noexcept {
    RoutineWait w = Begin(RoutineWait::Kind::Async);
    w.operation = operation_;
    WaitOf(h) = std::move(w);
}

}  // namespace engine
