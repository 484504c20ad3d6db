/*
 * Routes a weapon-skill row to the set-up function for its weapon type and tier, and works out the
 * lucky rifle's gold. The set-up functions live in the tables beside each weapon's components;
 * this code checks the range, parses SKILL_VALUE and bundles the arguments.
 */
#include "world/skills/WeaponSkillInit.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "playerdata/GameDataManager.h"
#include "world/skills/SkillCompTypes.h"

namespace {

// The set-up tables by WeaponType value; 0 (None) has none.
const WeaponSkillSetupTable* const SetupByWeapon[] = {
    nullptr,
    &WeaponSkill_Pistol_Setup,
    &WeaponSkill_Katana_Setup,
    &WeaponSkill_Rifle_Setup,
    &WeaponSkill_ShotGun_Setup,
    &WeaponSkill_Spear_Setup,
    &WeaponSkill_LuckyRifle_Setup,
    &WeaponSkill_LaserBow_Setup,
    &WeaponSkill_RailGun_Setup,
    &WeaponSkill_Gatling_Setup,
    &WeaponSkill_DragonGun_Setup,
};

}  // namespace

int WeaponSkillInit::LuckyRifleGoldAmount(const GameDataManager* data, int itemIndex) {
    if (data == nullptr) return 0;
    const Ostra79::TableItem* item = data->GetItemRow(itemIndex);
    if (item == nullptr) return 0;
    const Ostra79::TableStage* stage = data->GetCurrentStageRow();
    const float goldVar = stage ? stage->GOLD_VAR : 1.0f;
    return RoundUpGold(item->ITEM_COUNT, goldVar);
}

int WeaponSkillInit::RoundUpGold(int count, float goldVar) {
    // 10 × 1.25 = 12.5 becomes 13; a negative product rounds towards zero, so -12.5 becomes -12.
    const float amount = std::ceil(static_cast<float>(count) * goldVar);
    // Tested first because NaN fails both range comparisons below and would reach the cast, which
    // is undefined for it.
    if (std::isnan(amount)) return 0;
    // 2^31 is the first float past the int range; the lowest int is exactly a float.
    if (amount >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (amount <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(amount);
}

void WeaponSkillInit::Apply(engine::EntityCommandBuffer& ecb, WeaponType type, int tier, int level,
                            const Ostra79::TableWeaponSkill& row, engine::Entity target, bool isInstantiate,
                            const GameDataManager* data) {
    const int t = static_cast<int>(type);
    // Must precede the lookup: it keeps the null slot 0 from being dereferenced and both indices
    // in bounds. Lucky rifle (6) at tier 2 calls SetupByWeapon[6][1].
    if (tier < 1 || tier > 3 || t < 1 || t >= static_cast<int>(std::size(SetupByWeapon))) return;
    const SkillValueList values(row.SKILL_VALUE);
    // Holds references to this call's locals and parameters, so a set-up function must not keep
    // it.
    const WeaponSkillSetupArgs args{ecb, row, values, target, isInstantiate, level, data};
    (*SetupByWeapon[t])[static_cast<size_t>(tier - 1)](args);
}
