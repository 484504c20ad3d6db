#pragma once
// Runs an entity world inside the engine's frame: at the entity-world step the world updates with
// the frame's scaled time and fixed-step count, using the engine's fixed step; the world's log goes
// to the engine log under the tag "ECS". Header only, so engine_ecs itself needs no engine core.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ecs/EcsLog.h"
#include "engine/ecs/World.h"

namespace engine {

inline LogLevel ToLogLevel(EcsLogLevel level) {
    switch (level) {
        case EcsLogLevel::Debug: return LogLevel::Debug;
        case EcsLogLevel::Info: return LogLevel::Info;
        case EcsLogLevel::Warning: return LogLevel::Warning;
        case EcsLogLevel::Error: return LogLevel::Error;
    }
    return LogLevel::Info;
}

inline void RouteEcsLogToEngineLog() {
    EcsLog::SetSink([](EcsLogLevel level, std::string_view tag, std::string_view message) {
        Log::Write(ToLogLevel(level), tag, message);
    });
}

// The world must outlive the hook (detach with engine.SetEntityWorldHook(nullptr)).
inline void AttachWorldToEngine(World& world, Engine& engine) {
    RouteEcsLogToEngineLog();
    engine.SetEntityWorldHook([&world](float deltaTime, int fixedSteps) {
        world.SetFixedDeltaTime(Time::fixedDeltaTime());
        world.Update(deltaTime, fixedSteps);
    });
}

}  // namespace engine
