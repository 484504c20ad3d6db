/*
 * Looks up level caps by grade in "/" list cells of the configuration row.
 */
#include "tables/rules/ConfigRules.h"

#include "tables/rules/SlashList.h"

namespace Ostra79 {
namespace {

int CapOf(const std::string& cell, int grade) {
    const auto caps = SlashList::Ints(cell);
    // With "10/20/30", grade 2 gives 20, while grades 0 and 4 give 1.
    if (grade < 1 || static_cast<std::size_t>(grade) > caps.size()) {
        return 1;
    }
    return caps[static_cast<std::size_t>(grade) - 1];
}

}  // namespace

int ConfigRules::MaxWeaponLevel(const TableConfig& config, int grade) { return CapOf(config.MAX_LV_WEAPON, grade); }

int ConfigRules::MaxEquipmentLevel(const TableConfig& config, int grade) { return CapOf(config.MAX_LV_EQUIPMENT, grade); }

}  // namespace Ostra79
