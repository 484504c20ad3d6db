#pragma once
// The pet's revival: once per stage the character is revived with a share of its maximum HP.
#include "engine/ecs/Entity.h"

struct PetRevivalCompData {
    engine::Entity EntSelf;
    float ReviveHpRate = 0.0f;
    float InvincibleTime = 0.0f;
    bool IsUsed = false;

    bool CanRevive() const { return !EntSelf.IsNull() && !IsUsed; }
};
