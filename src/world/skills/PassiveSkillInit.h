#pragma once
// Turns a TablePassiveSkill row into its kind's component; a rewrite replaces all six fields.
#include "engine/ecs/EntityCommandBuffer.h"
#include "tables/TablePassiveSkill.h"

class PassiveSkillInit {
public:
    // A kind outside 1 to 7 does nothing.
    static void Apply(engine::EntityCommandBuffer& ecb, const Ostra79::TablePassiveSkill& row, engine::Entity target,
                      bool isActive, bool isInstantiate);
};
