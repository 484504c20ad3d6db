#pragma once
// Turns the TableWeaponSkill row of one tier at one level into that tier's weapon-skill component of
// the equipped weapon type. Every field is set afresh, so counters and timers restart.
#include "engine/ecs/EntityCommandBuffer.h"
#include "tables/TableEnums.h"
#include "tables/TableWeaponSkill.h"

class GameDataManager;

class WeaponSkillInit {
public:
    // level 0: the tier is not held (IsActive clear). A type outside 1 to 10 or a tier outside 1 to 3
    // does nothing. `data` serves the lucky rifle's gold amount (0 without it).
    static void Apply(engine::EntityCommandBuffer& ecb, WeaponType type, int tier, int level,
                      const Ostra79::TableWeaponSkill& row, engine::Entity target, bool isInstantiate,
                      const GameDataManager* data);
    // ITEM_COUNT of the item row times the current stage's GOLD_VAR (1 without a stage row), rounded up.
    static int LuckyRifleGoldAmount(const GameDataManager* data, int itemIndex);
    // count × goldVar rounded up; a product that is not a number gives 0, one beyond the int range
    // the nearest end of it.
    static int RoundUpGold(int count, float goldVar);
};
