#pragma once
// Runs the pattern job in parallel over every pattern boss once a frame and waits for it, so the
// state machine sees the pattern fields as this update left them.
#include "engine/ecs/SystemBase.h"

class EnemyAttackPatternSystem : public engine::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::EntityQuery bosses_;
};
