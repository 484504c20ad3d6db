#pragma once
// The base of the active-skill systems: the copy of the resource singleton that hit boxes and
// requests are built from, the checks of the singletons every skill needs, and the passive
// cool-down reduction read at each firing. Each skill's system runs its own frame on top of these,
// in the order that skill needs; what a system changes outside its own state singleton goes
// through the begin-simulation command buffer of its frame.
#include "engine/ecs/SystemBase.h"
#include "world/PlayerCompData.h"
#include "world/ResourceCompData.h"
#include "world/WeaponCompData.h"

class ActiveSkillSystemBase : public engine::SystemBase {
public:
    ResourceCompData ResMng;

    // 0 without the ActSkillCool passive or while it is not held, else its value.
    float GetPassiveCoolReduceRate();

protected:
    // The player's and the resource singletons exist, and the weapon's where the skill needs it;
    // then ResMng is refreshed while it is not ready. A missing one stops the frame with no change.
    bool HasRequiredSingletons(bool needsWeapon);
    // This frame's copies (valid once HasRequiredSingletons said yes).
    PlayerCompData Player();
    WeaponCompData Weapon();

    template <class S>
    bool HasSkill() {
        return GetEntityManager().HasSingleton<S>();
    }
    template <class S>
    S& Skill() {
        return GetEntityManager().GetSingletonRW<S>();
    }
};
