#pragma once
// Turns a TablePetSkill row into the component of its pet-skill slot, on a new entity. A resumed
// battle continues the saved ultimate charge and keeps a spent revival spent.
#include "engine/ecs/EntityCommandBuffer.h"
#include "playerdata/StageRunRecord.h"
#include "tables/TableEnums.h"
#include "tables/TablePetSkill.h"

class PetSkillInit {
public:
    // saveData: the battle-resume record of a resumed battle, else null.
    static void Apply(engine::EntityCommandBuffer& ecb, const Ostra79::TablePetSkill& row, PetSkillType skillType,
                      const StageRunRecord* saveData);
};
