#pragma once
// Turns a TableActiveSkill row into its kind's state component. Creating fills the run-time fields
// with their starting values; rewriting (a level-up) keeps the running cycle of the current
// component and takes only the row's numbers.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityManager.h"
#include "tables/TableActiveSkill.h"

class ActiveSkillInit {
public:
    // `target` is the new entity (creating) or the kind's existing entity (rewriting). A kind outside
    // 1 to 8 does nothing.
    static void Apply(engine::EntityCommandBuffer& ecb, engine::EntityManager& manager, const Ostra79::TableActiveSkill& row,
                      engine::Entity target, bool isActive, bool isInstantiate);
};
