#pragma once
// Runs the enemy animation job in parallel over every enemy with an animator once a frame and waits
// for it, so no other system sees a half-written animator.
#include "engine/ecs/SystemBase.h"

class EnemyAnimationSystem : public engine::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::EntityQuery animated_;
};
