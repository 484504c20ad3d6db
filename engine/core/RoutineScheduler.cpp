#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineState.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct SchedulerState {
    std::vector<std::unique_ptr<RoutineState>> routines;  // start order
    std::uint64_t nextId = 1;
    // Routines still suspended at exit give their frames back (nested frames go with their callers).
    ~SchedulerState() {
        for (auto& r : routines)
            if (r->top && !r->running) {
                Routine::Handle top = r->top;
                r->top = {};
                top.destroy();
            }
    }
};

SchedulerState& S() {
    static SchedulerState state;
    return state;
}

// Routines stay in start order, so ids are sorted.
RoutineState* FindState(std::uint64_t id) {
    auto& list = S().routines;
    auto it = std::lower_bound(list.begin(), list.end(), id,
                               [](const std::unique_ptr<RoutineState>& r, std::uint64_t v) { return r->id < v; });
    return (it != list.end() && (*it)->id == id) ? it->get() : nullptr;
}

bool WaitOver(const RoutineWait& w) {
    if (Time::frameCount() <= w.frame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::ScaledUntil: return Time::timeAsDouble() >= w.until;
        case RoutineWait::Kind::RealtimeUntil: return Time::realtimeAsDouble() >= w.until;
        case RoutineWait::Kind::Until: return !w.predicate || w.predicate();
        case RoutineWait::Kind::While: return !w.predicate || !w.predicate();
        case RoutineWait::Kind::Async: return !w.operation || w.operation->isDone();
    }
    return true;
}

// Destroys the frames of finished or stopped routines that are not executing. A frame's locals may stop
// other routines while being destroyed, so a nested call only asks the outer sweep to go again.
void Sweep() {
    static bool sweeping = false;
    static bool again = false;
    if (sweeping) {
        again = true;
        return;
    }
    sweeping = true;
    auto& list = S().routines;
    do {
        again = false;
        for (std::size_t i = 0; i < list.size(); ++i) {
            RoutineState* r = list[i].get();
            if (!r->running && (r->done || r->stopRequested) && r->top) {
                Routine::Handle top = r->top;
                r->top = {};
                r->done = true;
                top.destroy();  // nested frames go with their callers' frames
            }
        }
    } while (again);
    std::erase_if(list, [](const std::unique_ptr<RoutineState>& r) { return !r->top && !r->running; });
    sweeping = false;
}

// The failure that ended the routine in this step, if one did.
std::exception_ptr ResumeOne(RoutineState& r) {
    r.wait = RoutineWait{};
    r.running = true;
    r.leaf.resume();
    r.running = false;
    return std::exchange(r.failure, nullptr);
}

void RequestStop(RoutineState& r) {
    r.stopRequested = true;
    if (!r.running) Sweep();
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Routine routine, GameObject* hostObject, Component* hostComponent) {
    if (!routine.valid()) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = S().nextId++;
    state->top = routine.Release();
    state->leaf = state->top;
    state->hostObject = hostObject;
    state->hostComponent = hostComponent;
    state->top.promise().state = state.get();
    RoutineState* raw = state.get();
    S().routines.push_back(std::move(state));
    std::exception_ptr failure = ResumeOne(*raw);
    RoutineHandle handle{raw->id};
    bool ended = raw->done || raw->stopRequested;
    if (ended) Sweep();
    if (failure) std::rethrow_exception(failure);
    return ended ? RoutineHandle{} : handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (RoutineState* r = FindState(handle.id)) RequestStop(*r);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    RoutineState* r = FindState(handle.id);
    return r && !r->done && !r->stopRequested;
}

void RoutineScheduler::StopAllOf(const Component* host) {
    if (!host) return;
    for (auto& r : S().routines)
        if (r->hostComponent == host) r->stopRequested = true;
    Sweep();
}

void RoutineScheduler::StopAllOf(const GameObject* host) {
    if (!host) return;
    for (auto& r : S().routines)
        if (r->hostObject == host) r->stopRequested = true;
    Sweep();
}

void RoutineScheduler::StopAll() {
    for (auto& r : S().routines) r->stopRequested = true;
    Sweep();
}

std::size_t RoutineScheduler::Count() {
    std::size_t n = 0;
    for (auto& r : S().routines)
        if (!r->done && !r->stopRequested) ++n;
    return n;
}

void RoutineScheduler::ResumeDue() {
    // Routines started during this pass wait for the next one; ids only grow, so walk by id.
    static std::vector<std::uint64_t> ids;  // reused: no allocation per frame
    ids.clear();
    for (auto& r : S().routines) ids.push_back(r->id);
    // The other routines still get their step; the first failure goes on once the step is over.
    std::exception_ptr failure;
    for (std::uint64_t id : ids) {
        RoutineState* r = FindState(id);
        if (!r || r->done || r->stopRequested || r->running) continue;
        if (!WaitOver(r->wait)) continue;
        std::exception_ptr ended = ResumeOne(*r);
        if (ended && !failure) failure = ended;
    }
    Sweep();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
