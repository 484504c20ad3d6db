#pragma once
// The game's one entity world (the default world), owned by a scene object for the whole run: made
// with the game's systems in their frame order, run by the engine's frame and reachable through
// DefaultWorld. The entity scene with the templates is loaded into it at start-up (EntitySubScene).
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class World;
}

class GameEntityWorld : public engine::Component {
public:
    static constexpr int MaxWorkers = 8;

    GameEntityWorld();
    ~GameEntityWorld() override;
    GameEntityWorld(const GameEntityWorld&) = delete;

    engine::World* World() const { return world_.get(); }
    // The worker count a world made from now on gets (the command line's); 0: the machine's cores,
    // up to MaxWorkers.
    static void SetRequestedWorkers(int workers) { requestedWorkers_ = workers; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<engine::World> world_;
    bool attached_ = false;
    static inline int requestedWorkers_ = 0;
};
