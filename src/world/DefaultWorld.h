#pragma once
// The entity world that the scene side talks to (the game's one world). The application sets it
// when it creates the world; tests set their own. Null when none is set.
namespace engine {
class World;
class EntityManager;
class JobScheduler;
}  // namespace engine

class DefaultWorld {
public:
    static engine::World* Get() { return world_; }
    static void Set(engine::World* world) { world_ = world; }
    // The default world's entity manager, or null.
    static engine::EntityManager* Manager();
    // The workers the default world runs on (start-up work borrows them), or null.
    static engine::JobScheduler* Jobs();

private:
    static inline engine::World* world_ = nullptr;
};
