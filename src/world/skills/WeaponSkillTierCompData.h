#pragma once
// Anchors of the three weapon-skill tiers; each sits on the entity that also carries that tier's
// weapon-skill component. IsDirty asks the player-data system to rebuild the weapon component.
#include <cstdint>

#include "engine/ecs/Entity.h"

struct WeaponSkillTier1CompData {
    engine::Entity EntSelf;
    std::int32_t Level = 0;
    bool IsDirty = false;
};

struct WeaponSkillTier2CompData {
    engine::Entity EntSelf;
    std::int32_t Level = 0;
    bool IsDirty = false;
};

struct WeaponSkillTier3CompData {
    engine::Entity EntSelf;
    std::int32_t Level = 0;
    bool IsDirty = false;
};
