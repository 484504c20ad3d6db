/*
 * Adds up what a player's stats come to: the player row, the equipped weapon and the bonuses of
 * worn equipment. Bonuses travel as a StatMap, an optional map in which no value means no bonus;
 * each piece's row is turned into one, GetEquippedStatBonuses merges them, and GetPlayerBaseStat
 * adds the sum to the row. Combat power weighs the same stats into a single number. Set bonuses
 * take a separate path by set and grade and do not enter these sums.
 */
#include "engine/core/Format.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"

namespace {

float PlayerRowStat(const Ostra79::TablePlayer& row, StatType type) {
    switch (type) {
        case StatType::Atk: return row.ATK;
        case StatType::Hp: return row.HP;
        case StatType::MoveSpeed: return row.SPEED;
        case StatType::Critical: return row.CRI;
        case StatType::CriticalRate: return row.CRI_RATE;
        case StatType::Recovery: return row.RECOVERY;
        case StatType::MeleeAtkBonus: return row.MELEE_ATK_BONUS;
        case StatType::RangeAtkBonus: return row.RANGE_ATK_BONUS;
        case StatType::SeEff: return row.STATUS_EFF;
        case StatType::SeResist: return row.RESIST_STATUS_EFF;
        default: return 0.0f;
    }
}

// Turns a rate into whole percent for texts: 0.25 gives 25.
int Percent(float rate) { return engine::Format::RoundToInt(static_cast<double>(rate * 100.0f)); }

}  // namespace

StatMap GameDataManager::GetEquipmentStatMap(const Ostra79::TableEquipment* row) const {
    if (row == nullptr) return std::nullopt;
    StatMap map;
    // The three columns may name the same stat, and AddStatBonus then adds the values up; a column
    // of type None adds nothing. With all three None the result stays without a value.
    AddStatBonus(map, static_cast<StatType>(row->STAT_TYPE_1), row->STAT_VALUE_1);
    AddStatBonus(map, static_cast<StatType>(row->STAT_TYPE_2), row->STAT_VALUE_2);
    AddStatBonus(map, static_cast<StatType>(row->STAT_TYPE_3), row->STAT_VALUE_3);
    return map;
}

StatMap GameDataManager::GetEquipmentStatMapById(int tableId) const { return GetEquipmentStatMap(GetEquipmentRow(tableId)); }

void GameDataManager::AddStatBonus(StatMap& map, StatType type, float value) {
    if (type == StatType::None) return;
    if (!map) map.emplace();
    (*map)[type] += value;
}

void GameDataManager::MergeStatBonuses(StatMap& target, const StatMap& source) {
    if (!source || source->empty()) return;
    for (const auto& [type, value] : *source) {
        // Zero entries are left out, so a piece with only zero values does not create the target
        // map.
        if (type == StatType::None || value == 0.0f) continue;
        if (!target) target.emplace();
        (*target)[type] += value;
    }
}

StatMap GameDataManager::GetEquippedStatBonuses() const {
    StatMap map;
    // Walks the parts by number, so the parts from Head to Shoes must stay consecutive in the
    // enum.
    for (int part = static_cast<int>(EquipPartType::Head); part <= static_cast<int>(EquipPartType::Shoes); ++part) {
        if (auto piece = FindEquippedByPart(static_cast<EquipPartType>(part))) {
            MergeStatBonuses(map, GetEquipmentStatMap(GetEquipmentRow(piece->TableId)));
        }
    }
    if (map && map->empty()) return std::nullopt;
    return map;
}

float GameDataManager::GetStatBonus(const StatMap& map, StatType type) {
    if (!map) return 0.0f;
    auto it = map->find(type);
    return it == map->end() ? 0.0f : it->second;
}

float GameDataManager::GetPlayerBaseStat(StatType type, const Ostra79::TablePlayer* row, const StatMap& map) const {
    if (row == nullptr) return 0.0f;
    if (type == StatType::Atk) {
        const Ostra79::TableWeapon* weapon = GetEquippedWeaponRow();
        // Without an equipped weapon row the attack is 0, and the player's own attack and the
        // bonus are dropped too. Otherwise 10 from the player, 25 from the weapon and 5 from
        // equipment give 40.
        if (weapon == nullptr) return 0.0f;
        return row->ATK + weapon->ATK + GetStatBonus(map, StatType::Atk);
    }
    // This is a range test on the enum: a new stat placed between Hp and SeResist also needs a
    // case in PlayerRowStat, or its base reads as 0.
    if (type >= StatType::Hp && type <= StatType::SeResist) return PlayerRowStat(*row, type) + GetStatBonus(map, type);
    return 0.0f;
}

float GameDataManager::GetSelectedPlayerStat(StatType type) const {
    return GetPlayerBaseStat(type, GetSelectedPlayerRow(), GetEquippedStatBonuses());
}

// The weapon id only tests that the weapon exists; the attack always takes the equipped weapon.
float GameDataManager::GetCombatPower(int playerIndex, int weaponId) const {
    const Ostra79::TablePlayer* row = GetPlayerRow(playerIndex);
    if (row == nullptr || GetWeaponTableRow(weaponId) == nullptr) return 0.0f;
    const StatMap map = GetEquippedStatBonuses();
    auto stat = [&](StatType s) { return PlayerRowStat(*row, s) + GetStatBonus(map, s); };
    // Attack goes through GetPlayerBaseStat because the stat lambda would leave out the weapon.
    const float atk = GetPlayerBaseStat(StatType::Atk, row, map);
    const float offence = 54.0f * stat(StatType::Critical) * stat(StatType::CriticalRate) +
                          6.0f * stat(StatType::MeleeAtkBonus) + 6.0f * stat(StatType::RangeAtkBonus) +
                          6.0f * stat(StatType::SeEff);
    const float defence = 12.0f * stat(StatType::Recovery) + 0.1f * stat(StatType::MoveSpeed) +
                          8.0f * stat(StatType::SeResist);
    // With attack 40, critical 0.1, critical rate 2, hp 100, recovery 1 and the rest 0, offence is
    // 10.8 and defence 12, so the power is 864 + 240 = 1104.
    return 2.0f * atk * offence + 0.2f * stat(StatType::Hp) * defence;
}

float GameDataManager::GetEquipClassStat(EquipSetType set) const {
    float sum = 0.0f;
    for (const auto& piece : OwnedEquipList) {
        if (!piece->IsValid() || !piece->Equipped || piece->SetClass != static_cast<int>(set)) continue;
        // Each worn piece adds the value for its own grade, so pieces of one set with different
        // grades may add different amounts.
        const Ostra79::TableEquipmentSpcStat* row = GetEquipSpcStatRow(piece->Grade);
        if (row == nullptr) continue;
        switch (set) {
            case EquipSetType::Leather: sum += row->STAT_LEATHER; break;
            case EquipSetType::Metal: sum += row->STAT_METAL; break;
            case EquipSetType::Bio: sum += row->STAT_BIO; break;
            case EquipSetType::Army: sum += row->STAT_ARMY; break;
            case EquipSetType::Sniper: sum += row->STAT_SNIPER; break;
            default: break;
        }
    }
    return sum;
}

std::string GameDataManager::GetEquipClassStatText(EquipSetType set, int grade) const {
    const Ostra79::TableEquipmentSpcStat* row = GetEquipSpcStatRow(grade);
    if (row == nullptr) return {};
    switch (set) {
        case EquipSetType::Leather:
            return engine::Format::String(GetText(row->DESC_LEATHER), GameTuningConstants::LeatherBuffDuration,
                                          Percent(row->STAT_LEATHER));
        case EquipSetType::Metal:
            return engine::Format::String(GetText(row->DESC_METAL), Percent(GameTuningConstants::MetalHpRatio),
                                          Percent(row->STAT_METAL));
        // The Bio value goes into the text as it is, not as a percentage like the other sets.
        case EquipSetType::Bio: return engine::Format::String(GetText(row->DESC_BIO), row->STAT_BIO);
        case EquipSetType::Army: return engine::Format::String(GetText(row->DESC_ARMY), Percent(row->STAT_ARMY));
        case EquipSetType::Sniper: return engine::Format::String(GetText(row->DESC_SNIPER), Percent(row->STAT_SNIPER));
        default: return {};
    }
}
