#pragma once
// Everything of a game scene gone, as when the game is closed: no tween, object, routine, entity
// world, loaded resource or open stored setting of this run reaches the next one. The save stays.
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "world/DefaultWorld.h"

namespace game_test {

inline void EndGameScene() {
    // Tweens outlive the scene; none of this run may go on into the next.
    engine::TweenManager::Main().KillAll();
    engine::Engine::Instance().ResetState();
    engine::Engine::Instance().SetEntityWorldHook(nullptr);
    DefaultWorld::Set(nullptr);
    engine::Resources::Clear();
    engine::PlayerPrefs::Close();
}

}  // namespace game_test
