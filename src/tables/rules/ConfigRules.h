#pragma once
// Values the configuration row gives by grade.
#include "tables/TableConfig.h"

namespace Ostra79 {

class ConfigRules {
public:
    // Entry grade-1 of MAX_LV_WEAPON; a grade without an entry has cap 1.
    static int MaxWeaponLevel(const TableConfig& config, int grade);
    // The same lookup in MAX_LV_EQUIPMENT.
    static int MaxEquipmentLevel(const TableConfig& config, int grade);
};

}  // namespace Ostra79
