#pragma once
// The frame loop. Tick(realDt) runs one frame:
//   1 time; 2 input (queued events applied, then input hooks: the UI event system);
//   3 scene lifecycle (pending Awake/OnEnable, Start); 4 fixed steps: scene FixedUpdate, then the
//   scene colliders' trigger entry;
//   5 scene Update, after-update hooks (tweens), routines, after-routine hooks (web requests);
//   6 the entity-world hook(deltaTime, fixedSteps); 7 scene LateUpdate, destroyed objects removed;
//   8 the present hook (renderer).
// Other modules register hooks; the engine core knows none of them.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Engine {
public:
    static constexpr int MaxFixedStepsPerFrame = 3;

    static Engine& Instance();

    void Tick(float realDt);

    // Hooks. Add* return an id for RemoveHook; Set* replace the single hook (null clears it).
    void SetEntityWorldHook(std::function<void(float deltaTime, int fixedSteps)> hook);
    int AddInputHook(std::function<void()> hook);
    int AddAfterUpdateHook(std::function<void()> hook);
    int AddAfterRoutinesHook(std::function<void()> hook);
    void SetPresentHook(std::function<void()> hook);
    void RemoveHook(int id);

    int fixedStepsThisFrame() const { return fixedSteps_; }

    // OnApplicationQuit to every component, then the scene is cleared.
    void Shutdown();
    // Tests: scene cleared, routines stopped, time, input and the fixed-step accumulator reset.
    // Hooks are kept.
    void ResetState();

private:
    Engine() = default;
    struct Hook {
        int id;
        std::shared_ptr<std::function<void()>> fn;  // shared: a hook may add or remove hooks while it runs
    };
    static void RunHooks(const std::vector<Hook>& hooks);

    std::function<void(float, int)> worldHook_;
    std::function<void()> presentHook_;
    std::vector<Hook> inputHooks_;
    std::vector<Hook> afterUpdateHooks_;
    std::vector<Hook> afterRoutinesHooks_;
    int nextHookId_ = 1;
    double fixedAccumulator_ = 0.0;
    int fixedSteps_ = 0;
};

}  // namespace engine
