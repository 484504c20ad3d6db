/*
 * Builds the entity world in Awake, publishes it, fills it with the game's systems and only then
 * attaches it to the engine's frame; OnDestroy takes back both links.
 */
#include "flow/GameEntityWorld.h"

#include <algorithm>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/ecs/EngineBridge.h"
#include "engine/ecs/World.h"
#include "flow/GameWorldSystems.h"
#include "world/DefaultWorld.h"

GameEntityWorld::GameEntityWorld() = default;
// Defined here, where World is a complete type, as the unique_ptr needs to delete it.
GameEntityWorld::~GameEntityWorld() = default;

void GameEntityWorld::Awake() {
    if (world_) return;
    world_ = std::make_unique<engine::World>();
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // A requested count is used as it is; otherwise 16 cores give 8 workers, and an unknown core
    // count, reported as 0, gives 1.
    world_->SetWorkerCount(requestedWorkers_ > 0 ? requestedWorkers_ : std::clamp(cores, 1, MaxWorkers));
    DefaultWorld::Set(world_.get());
    GameWorldSystems::Create(*world_);
    engine::AttachWorldToEngine(*world_, engine::Engine::Instance());
    attached_ = true;
}

void GameEntityWorld::OnDestroy() {
    if (attached_) engine::Engine::Instance().SetEntityWorldHook(nullptr);
    attached_ = false;
    if (DefaultWorld::Get() == world_.get()) DefaultWorld::Set(nullptr);
}
