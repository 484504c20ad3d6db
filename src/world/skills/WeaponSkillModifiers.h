#pragma once
// The five rates that the weapon skills of a weapon type add to the equipped weapon. Only five
// weapon types have a skill that changes weapon values; each of those is read by one small job that
// runs at once on the calling thread over the entities carrying its component.
#include "engine/ecs/EntityManager.h"
#include "tables/TableEnums.h"

struct WeaponSkillModifiers {
    float AddAtk = 0.0f;
    float AddAtkRange = 0.0f;
    float AddAtkDist = 0.0f;
    float AddAtkDelay = 0.0f;
    float AddFireRange = 0.0f;

    // Inactive or missing components leave every rate at 0; a skill rate r adds r - 1.
    static WeaponSkillModifiers Compute(engine::EntityManager& manager, WeaponType type);
};
