/*
 * Builds the whole summary as one string, reading the tables without changing or checking them.
 * Each section makes its own pass over the tables it needs, so sections can be moved or dropped
 * independently.
 */
#include "TableStats.h"

#include <map>
#include <sstream>

namespace tablegen {

using namespace Ostra79;

std::string TableStats::Describe(const TableSet& tables) {
    std::ostringstream out;
    out << "rows per table:\n";
    AllTableTypes::ForEach([&]<class T>() { out << "  " << TableTraits<T>::Name << ": " << tables.Get<T>().Count() << "\n"; });

    int bossPeriods = 0;
    for (const auto& period : tables.Get<TableSpawnPeriod>()) {
        bossPeriods += period.IS_BOSS_PERIOD == 1 ? 1 : 0;
    }
    out << "stages: " << tables.Get<TableStage>().Count() << ", spawn periods: " << tables.Get<TableSpawnPeriod>().Count()
        << " (" << bossPeriods << " boss periods)\n";

    std::map<int, int> grades;
    // Any other grade still counts in the total, so the three figures may add up to less than it.
    // A grade with no enemy prints 0, as the map creates the missing entry.
    for (const auto& enemy : tables.Get<TableEnemy>()) {
        ++grades[enemy.GRADE];
    }
    out << "enemies: " << tables.Get<TableEnemy>().Count() << " (normal " << grades[1] << ", elite " << grades[2] << ", boss "
        << grades[3] << ")\n";

    std::map<int, std::pair<int, int>> levels;  // weapon type -> (rows, highest level)
    for (const auto& weapon : tables.Get<TableWeapon>()) {
        auto& [rows, highest] = levels[weapon.WEAPON_TYPE];
        // Counts rows, not distinct levels: rows of one type with levels 1, 2 and 5 print "3
        // levels (up to 5)", which shows the gap.
        ++rows;
        highest = std::max(highest, weapon.LEVEL);
    }
    out << "weapons: " << tables.Get<TableWeapon>().Count() << " rows;";
    for (const auto& [type, info] : levels) {
        out << " type " << type << ": " << info.first << " levels (up to " << info.second << ");";
    }
    out << "\n";

    out << "skills: weapon " << tables.Get<TableWeaponSkill>().Count() << ", active " << tables.Get<TableActiveSkill>().Count()
        << ", passive " << tables.Get<TablePassiveSkill>().Count() << ", pet " << tables.Get<TablePetSkill>().Count() << "\n";

    out << "texts:";
    TextTableTypes::ForEach([&]<class L>() { out << " " << TableTraits<L>::Name.substr(9) << " " << tables.Get<L>().Count() << ";"; });
    out << "\n";
    return out.str();
}

}  // namespace tablegen
