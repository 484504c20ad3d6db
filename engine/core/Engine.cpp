/*
 * Drives the game one frame at a time: Tick calls the engine's systems in a fixed order and lets
 * other code in through hooks at set points between them. Input, after-update and after-routines
 * hooks form lists, while the entity world and presentation hooks hold one function each. Scaled
 * time gathers in an accumulator that lasts across frames and decides how many fixed steps run.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>

#include "engine/core/FrameTimingManager.h"
#include "engine/core/Input.h"
#include "engine/core/NavMesh.h"
#include "engine/core/Physics.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneTriggers.h"
#include "engine/core/Time.h"

namespace engine {

Engine& Engine::Instance() {
    static Engine engine;
    return engine;
}

void Engine::RunHooks(const std::vector<Hook>& hooks) {
    // Hooks added while running wait for the next frame; removed ones finish their current call.
    // Walked by id: a hook that removes itself or another must not make the next one miss its turn.
    std::vector<int> ids;
    ids.reserve(hooks.size());
    for (const Hook& h : hooks) ids.push_back(h.id);
    for (int id : ids) {
        auto it = std::find_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks.end()) continue;
        // The shared pointer keeps the function alive during its call, even if the hook removes
        // itself or adds another and the vector moves its entries.
        std::shared_ptr<std::function<void()>> fn = it->fn;
        if (fn && *fn) (*fn)();
    }
}

namespace {
double MillisecondsBetween(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}
}  // namespace

void Engine::Tick(float realDt) {
    const auto frameStart = std::chrono::steady_clock::now();
    // 1. time
    Time::BeginFrame(realDt);
    // 2. input
    Input::BeginFrame();
    RunHooks(inputHooks_);
    // 3. lifecycle
    Scene::RunStartPhase();
    // 4. fixed steps from accumulated scaled time
    fixedSteps_ = 0;
    double fixedDt = static_cast<double>(Time::fixedDeltaTime());
    // At time scale zero nothing is added and no fixed step runs, though the later phases still
    // do. Time already gathered is kept.
    if (Time::timeScale() > 0.0f) {
        fixedAccumulator_ += static_cast<double>(Time::deltaTime());
        // The small tolerance lets a step run when rounding leaves the sum a hair short. With a
        // step of 0.02 s and a frame of 0.05 s, two steps run and about 0.01 s is left for the
        // next frame.
        while (fixedAccumulator_ + 1e-9 >= fixedDt && fixedSteps_ < MaxFixedStepsPerFrame) {
            fixedAccumulator_ -= fixedDt;
            ++fixedSteps_;
        }
        // A long frame drops what the cap could not run rather than piling it up.
        if (fixedAccumulator_ >= fixedDt) fixedAccumulator_ = 0.0;
        // The tolerance can leave a tiny negative remainder, which is dropped here.
        if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
    }
    for (int i = 0; i < fixedSteps_; ++i) {
        Time::BeginFixedStep();
        Scene::RunFixedUpdate();
        SceneTriggers::Step();
        Time::EndFixedStep();
    }
    // 5. update, tweens, routines, web requests
    Scene::RunUpdate();
    // These hooks run before routines resume, so an operation that one of them completes can
    // release its waiting routine in the same frame.
    RunHooks(afterUpdateHooks_);
    RoutineScheduler::ResumeDue();
    RunHooks(afterRoutinesHooks_);
    // 6. entity world
    if (worldHook_) worldHook_(Time::deltaTime(), fixedSteps_);
    // 7. late update and removal
    Scene::RunLateUpdate();
    Scene::RunDestroyPhase();
    // 8. presentation
    const auto presentStart = std::chrono::steady_clock::now();
    if (presentHook_) presentHook_();
    const auto frameEnd = std::chrono::steady_clock::now();
    FrameTiming timing;
    timing.cpuFrameTime = MillisecondsBetween(frameStart, frameEnd);
    // The two parts share the boundary at presentStart and add up to the whole: a 10 ms frame with
    // 3 ms in the present hook reports 10, 7 and 3.
    timing.cpuMainThreadFrameTime = MillisecondsBetween(frameStart, presentStart);
    timing.cpuRenderThreadFrameTime = MillisecondsBetween(presentStart, frameEnd);
    FrameTimingManager::Report(timing);
}

void Engine::SetEntityWorldHook(std::function<void(float, int)> hook) { worldHook_ = std::move(hook); }

int Engine::AddInputHook(std::function<void()> hook) {
    // All three lists draw ids from one counter, so an id names one hook across them and
    // RemoveHook needs no list name.
    int id = nextHookId_++;
    inputHooks_.push_back({id, std::make_shared<std::function<void()>>(std::move(hook))});
    return id;
}

int Engine::AddAfterUpdateHook(std::function<void()> hook) {
    int id = nextHookId_++;
    afterUpdateHooks_.push_back({id, std::make_shared<std::function<void()>>(std::move(hook))});
    return id;
}

int Engine::AddAfterRoutinesHook(std::function<void()> hook) {
    int id = nextHookId_++;
    afterRoutinesHooks_.push_back({id, std::make_shared<std::function<void()>>(std::move(hook))});
    return id;
}

void Engine::SetPresentHook(std::function<void()> hook) { presentHook_ = std::move(hook); }

void Engine::RemoveHook(int id) {
    // An id that matches nothing leaves the lists as they are. The entity world and present hooks
    // have no id and are replaced through their setters.
    auto drop = [id](const Hook& h) { return h.id == id; };
    std::erase_if(inputHooks_, drop);
    std::erase_if(afterUpdateHooks_, drop);
    std::erase_if(afterRoutinesHooks_, drop);
}

void Engine::Shutdown() {
    // The quit callbacks have to go out before Clear, while the scene still has its components.
    Scene::BroadcastApplicationQuit();
    Scene::Clear();
    RoutineScheduler::StopAll();
}

// Unlike Shutdown, this sends no quit callback. Installed hooks and the id counter are left as
// they are, so ids handed out earlier stay valid.
void Engine::ResetState() {
    Scene::Clear();
    RoutineScheduler::StopAll();
    Time::Reset();
    Input::Reset();
    NavMesh::Reset();
    Physics::Reset();
    SceneTriggers::Reset();
    FrameTimingManager::Reset();
    // Leftover time would otherwise carry into the first frame after the reset and could add a
    // fixed step there.
    fixedAccumulator_ = 0.0;
    fixedSteps_ = 0;
}

}  // namespace engine
