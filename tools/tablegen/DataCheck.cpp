#include "DataCheck.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "SheetCell.h"
#include "tables/TableEnums.h"

namespace tablegen {
namespace {

using namespace Ostra79;

// The entries of a "/" list cell; the empty cell is the empty list.
std::vector<std::string_view> SplitList(std::string_view cell) {
    std::vector<std::string_view> entries;
    if (cell.empty()) {
        return entries;
    }
    std::size_t start = 0;
    while (true) {
        auto slash = cell.find('/', start);
        entries.push_back(cell.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) {
            return entries;
        }
        start = slash + 1;
    }
}

class Checker {
public:
    Checker(const LoadedTables& loaded, Diagnostics& diagnostics) : loaded_(loaded), diagnostics_(diagnostics) {}

    template <class T>
    const DataTable<T>& Table() const {
        return loaded_.Tables.Get<T>();
    }

    // Starts the checks of one row; later faults name its sheet and line.
    template <class T>
    void At(const T& row) {
        sheet_ = SheetNameOf<T>();
        line_ = loaded_.LineOf(sheet_, row.GetKey());
        index_ = row.GetKey();
        fields_.clear();
        ForEachField<T>([&](const auto& field) { fields_.push_back(field.Name); });
    }

    void Fault(std::string_view field, const std::string& message) {
        int column = 0;
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (fields_[i] == field) {
                column = static_cast<int>(i) + 1;
            }
        }
        diagnostics_.Add(sheet_, line_, column, field, "row " + std::to_string(index_) + ": " + message);
    }

    // A row reference; 0 or less names no row.
    template <class Target>
    void Ref(std::string_view field, int value) {
        if (value > 0 && !Table<Target>().Contains(value)) {
            Fault(field, std::to_string(value) + " is not a row of " + std::string(TableTraits<Target>::Name));
        }
    }

    template <class Target>
    void RefRequired(std::string_view field, int value) {
        if (value <= 0) {
            Fault(field, "names no row of " + std::string(TableTraits<Target>::Name));
        } else {
            Ref<Target>(field, value);
        }
    }

    // A text index: 0 or less is no text; any other must be in every language.
    void Text(std::string_view field, int value) {
        if (value <= 0) {
            return;
        }
        std::string lacking;
        TextTableTypes::ForEach([&]<class L>() {
            if (!Table<L>().Contains(value)) {
                lacking += (lacking.empty() ? "" : ", ") + std::string(TableTraits<L>::Name);
            }
        });
        if (!lacking.empty()) {
            Fault(field, "text " + std::to_string(value) + " is missing from " + lacking);
        }
    }

    // Ints of a list cell; every entry must read, and ids must be above 0.
    std::vector<int> IntList(std::string_view field, const std::string& cell, bool positive) {
        std::vector<int> values;
        for (std::string_view entry : SplitList(cell)) {
            auto value = entry.empty() ? std::nullopt : SheetCell::ParseInt(entry);
            if (!value || (positive && *value <= 0)) {
                Fault(field, "entry '" + std::string(entry) + "' of '" + cell + "' is not " +
                                 (positive ? "an int above 0" : "an int"));
                continue;
            }
            values.push_back(*value);
        }
        return values;
    }

    std::vector<float> FloatList(std::string_view field, const std::string& cell) {
        std::vector<float> values;
        for (std::string_view entry : SplitList(cell)) {
            auto value = entry.empty() ? std::nullopt : SheetCell::ParseFloat(entry);
            if (!value) {
                Fault(field, "entry '" + std::string(entry) + "' of '" + cell + "' is not a number");
                continue;
            }
            values.push_back(*value);
        }
        return values;
    }

    template <class Target>
    void RefList(std::string_view field, const std::string& cell) {
        for (int id : IntList(field, cell, true)) {
            Ref<Target>(field, id);
        }
    }

    // An id list and its count or weight list, read by position.
    template <class Target>
    void PairedLists(std::string_view idField, const std::string& ids, std::string_view countField, const std::string& counts) {
        RefList<Target>(idField, ids);
        const auto idCount = SplitList(ids).size();
        const auto countCount = IntList(countField, counts, true).size();
        if (idCount != countCount) {
            Fault(countField, "has " + std::to_string(countCount) + " entries above 0 for the " + std::to_string(idCount) +
                                  " of " + std::string(idField));
        }
    }

    // A row of a level chain that is not its last level has its next level at index + 1.
    template <class T>
    void NextLevel(const T& row, int connType) {
        if (connType != static_cast<int>(SkillLevelStep::Last) && !Table<T>().Contains(row.GetKey() + 1)) {
            Fault("CONN_TYPE", "is not Last (2), but the next level's row " + std::to_string(row.GetKey() + 1) + " does not exist");
        }
    }

    // A pet skill of the slot a pet field fills: the thousands digit of its index.
    void PetSkillSlot(std::string_view field, int skill, PetSkillSlotType slot) {
        if (skill > 0 && skill / 1000 % 10 != static_cast<int>(slot)) {
            Fault(field, "pet skill " + std::to_string(skill) + " is not of slot " + std::to_string(static_cast<int>(slot)));
        }
    }

    void Flag(std::string_view field, int value) {
        if (value != 0 && value != 1) {
            Fault(field, std::to_string(value) + " is not a flag (0 or 1)");
        }
    }

    void Range(std::string_view field, int value, int low, int high) {
        if (value < low || value > high) {
            Fault(field, std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
        }
    }

    // An equipment box's value names a reward set of equipment.
    void EquipBox(std::string_view field, int rewardType, int value) {
        if (rewardType != static_cast<int>(RewardType::EquipBox)) {
            return;
        }
        RefRequired<TableReward>(field, value);
        if (const TableReward* reward = Table<TableReward>().Find(value);
            reward && reward->REWARD_CATEGORY != static_cast<int>(RewardCategory::Equipment)) {
            Fault(field, "reward set " + std::to_string(value) + " of an equipment box is not of category Equipment");
        }
    }

    void GradeChances(std::string_view field, int rewardType, const std::string& cell) {
        const auto chances = FloatList(field, cell);
        if (rewardType == static_cast<int>(RewardType::EquipBox) && chances.size() < 6) {
            Fault(field, "an equipment box needs six grade chances, '" + cell + "' has " + std::to_string(chances.size()));
        }
    }

private:
    const LoadedTables& loaded_;
    Diagnostics& diagnostics_;
    std::string sheet_;
    int line_ = 0;
    int index_ = 0;
    std::vector<std::string_view> fields_;
};

void CheckStages(Checker& c) {
    for (const auto& row : c.Table<TableStage>()) {
        c.At(row);
        c.Text("STAGE_NAME_IDX", row.STAGE_NAME_IDX);
        c.IntList("INITIAL_MAP_BLOCK", row.INITIAL_MAP_BLOCK, false);
        c.IntList("ADD_MAP_BLOCK_LIST", row.ADD_MAP_BLOCK_LIST, false);
        c.Ref<TableReward>("TIME_CLEAR_4M", row.TIME_CLEAR_4M);
        c.Ref<TableReward>("TIME_CLEAR_7M", row.TIME_CLEAR_7M);
        c.Ref<TableReward>("TIME_CLEAR_LAST", row.TIME_CLEAR_LAST);
        c.Ref<TableReward>("RE_CLEAR_REWARD_IDX", row.RE_CLEAR_REWARD_IDX);
        c.Ref<TableReward>("HARD_TIME_CLEAR_4M", row.HARD_TIME_CLEAR_4M);
        c.Ref<TableReward>("HARD_TIME_CLEAR_7M", row.HARD_TIME_CLEAR_7M);
        c.Ref<TableReward>("HARD_TIME_CLEAR_LAST", row.HARD_TIME_CLEAR_LAST);
        c.Ref<TableReward>("HARD_RE_CLEAR_REWARD_IDX", row.HARD_RE_CLEAR_REWARD_IDX);
        if (row.SPAWN_PERIOD_LIST.empty()) {
            c.Fault("SPAWN_PERIOD_LIST", "the stage has no spawn periods");
        }
        c.RefList<TableSpawnPeriod>("SPAWN_PERIOD_LIST", row.SPAWN_PERIOD_LIST);
    }
}

void CheckSpawnPeriods(Checker& c) {
    for (const auto& row : c.Table<TableSpawnPeriod>()) {
        c.At(row);
        c.Ref<TableReward>("REWARD_BOX_IDX", row.REWARD_BOX_IDX);
        c.Flag("IS_BOSS_PERIOD", row.IS_BOSS_PERIOD);
        c.Ref<TableEnemy>("BOSS_ENEMY_IDX", row.BOSS_ENEMY_IDX);
        c.PairedLists<TableEnemy>("SPAWN_ENEMY_LIST", row.SPAWN_ENEMY_LIST, "SPAWN_ENEMY_CNT", row.SPAWN_ENEMY_CNT);
        c.PairedLists<TableEnemy>("START_SPAWN_ENEMY_LIST", row.START_SPAWN_ENEMY_LIST, "START_SPAWN_ENEMY_CNT",
                                  row.START_SPAWN_ENEMY_CNT);
    }
}

void CheckEnemies(Checker& c) {
    for (const auto& row : c.Table<TableEnemy>()) {
        c.At(row);
        if (row.PREFAB_NAME.empty()) {
            c.Fault("PREFAB_NAME", "names no template");
        }
        c.Range("GRADE", row.GRADE, 1, 3);
        c.Range("ATTACK_TYPE", row.ATTACK_TYPE, 1, 5);
        c.Range("EXP_TYPE", row.EXP_TYPE, 0, 3);
        c.Range("BULLET_TYPE", row.BULLET_TYPE, 0, 3);
        c.Ref<TableReward>("REWARD_IDX", row.REWARD_IDX);
        const auto pattern = c.IntList("BOSS_PATTERN", row.BOSS_PATTERN, true);
        c.FloatList("BOSS_PATTERN_COOL", row.BOSS_PATTERN_COOL);
        if (row.ATTACK_TYPE == static_cast<int>(EnemyAttackType::Pattern)) {
            if (pattern.empty()) {
                c.Fault("BOSS_PATTERN", "a pattern boss needs a pattern");
            }
            for (int step : pattern) {
                if (step < 1 || step > 4) {
                    c.Fault("BOSS_PATTERN", "step " + std::to_string(step) + " is not an attack kind (1 to 4)");
                }
            }
        }
    }
}

void CheckRewardsAndItems(Checker& c) {
    for (const auto& row : c.Table<TableReward>()) {
        c.At(row);
        c.Text("REWARD_NAME_IDX", row.REWARD_NAME_IDX);
        c.Text("REWARD_DESC_IDX", row.REWARD_DESC_IDX);
        c.Range("REWARD_BOX_TYPE", row.REWARD_BOX_TYPE, 0, 4);
        if (row.MIN_PICK_CNT > row.MAX_PICK_CNT) {
            c.Fault("MIN_PICK_CNT", "is above MAX_PICK_CNT");
        }
        const bool items = row.REWARD_CATEGORY == static_cast<int>(RewardCategory::Item);
        const bool equipment = row.REWARD_CATEGORY == static_cast<int>(RewardCategory::Equipment);
        if (!items && !equipment) {
            c.Fault("REWARD_CATEGORY", std::to_string(row.REWARD_CATEGORY) + " is neither Item (1) nor Equipment (3)");
        }
        if (items) {
            c.RefList<TableItem>("FIXED_ITEM_IDX", row.FIXED_ITEM_IDX);
            c.PairedLists<TableItem>("PICK_ITEM_IDX", row.PICK_ITEM_IDX, "PICK_ITEM_CHANCE", row.PICK_ITEM_CHANCE);
        } else if (equipment) {
            c.RefList<TableEquipment>("FIXED_ITEM_IDX", row.FIXED_ITEM_IDX);
            c.PairedLists<TableEquipment>("PICK_ITEM_IDX", row.PICK_ITEM_IDX, "PICK_ITEM_CHANCE", row.PICK_ITEM_CHANCE);
        }
    }
    for (const auto& row : c.Table<TableItem>()) {
        c.At(row);
        c.Range("ITEM_TYPE", row.ITEM_TYPE, 1, 5);
        c.Text("ITEM_NAME_IDX", row.ITEM_NAME_IDX);
        c.Text("ITEM_DESC_IDX", row.ITEM_DESC_IDX);
    }
}

void CheckConfig(Checker& c) {
    const auto& table = c.Table<TableConfig>();
    if (table.Count() != 1) {
        if (const TableConfig* row = table.Find(1)) {
            c.At(*row);
        }
        c.Fault("CONFIG_INDEX", "the configuration has " + std::to_string(table.Count()) + " rows; it has exactly one, index 1");
    }
    for (const auto& row : table) {
        c.At(row);
        c.IntList("MAX_LV_WEAPON", row.MAX_LV_WEAPON, true);
        c.IntList("MAX_LV_EQUIPMENT", row.MAX_LV_EQUIPMENT, true);
    }
}

void CheckCharactersAndPets(Checker& c) {
    for (const auto& row : c.Table<TablePlayer>()) {
        c.At(row);
        c.Text("NICKNAME_IDX", row.NICKNAME_IDX);
        c.Text("DESC_IDX", row.DESC_IDX);
    }
    for (const auto& row : c.Table<TablePet>()) {
        c.At(row);
        c.Text("NICKNAME_IDX", row.NICKNAME_IDX);
        c.Text("DESC_IDX", row.DESC_IDX);
        c.Ref<TableProduct>("PRODUCT_ID", row.PRODUCT_ID);
        c.RefRequired<TablePetSkill>("ATK_SKILL_IDX", row.ATK_SKILL_IDX);
        c.RefRequired<TablePetSkill>("MAG_SKILL_IDX", row.MAG_SKILL_IDX);
        c.RefRequired<TablePetSkill>("ULT_SKILL_IDX", row.ULT_SKILL_IDX);
        c.RefRequired<TablePetSkill>("REVIVE_SKILL_IDX", row.REVIVE_SKILL_IDX);
        c.PetSkillSlot("ATK_SKILL_IDX", row.ATK_SKILL_IDX, PetSkillSlotType::BaseAtk);
        c.PetSkillSlot("MAG_SKILL_IDX", row.MAG_SKILL_IDX, PetSkillSlotType::Magnetic);
        c.PetSkillSlot("ULT_SKILL_IDX", row.ULT_SKILL_IDX, PetSkillSlotType::Ultimate);
        c.PetSkillSlot("REVIVE_SKILL_IDX", row.REVIVE_SKILL_IDX, PetSkillSlotType::Revival);
    }
    for (const auto& row : c.Table<TablePetSkill>()) {
        c.At(row);
        c.Text("SKILL_NAME_IDX", row.SKILL_NAME_IDX);
        c.Text("UI_DESC_IDX", row.UI_DESC_IDX);
        c.FloatList("SKILL_VALUE", row.SKILL_VALUE);
    }
}

void CheckWeaponsAndSkills(Checker& c) {
    for (const auto& row : c.Table<TableWeapon>()) {
        c.At(row);
        c.Text("WEAPON_NAME", row.WEAPON_NAME);
        c.Range("WEAPON_TYPE", row.WEAPON_TYPE, 1, 10);
        c.Range("CONN_TYPE", row.CONN_TYPE, 0, 2);
        c.Range("UNLOCK_TYPE", row.UNLOCK_TYPE, 1, 2);
        if (row.UNLOCK_TYPE == 1) {
            c.Ref<TableStage>("UNLOCK_PRICE", row.UNLOCK_PRICE);
        }
        if (row.WEAPON_INDEX != 100000 + row.WEAPON_TYPE * 1000 + row.LEVEL) {
            c.Fault("WEAPON_INDEX", "is not 100000 + WEAPON_TYPE x 1000 + LEVEL");
        }
    }
    for (const auto& row : c.Table<TableWeaponSkill>()) {
        c.At(row);
        c.NextLevel(row, row.CONN_TYPE);
        c.Range("WEAPON_TYPE", row.WEAPON_TYPE, 1, 10);
        c.Range("CONN_TYPE", row.CONN_TYPE, 0, 2);
        c.Range("SKILL_GRADE", row.SKILL_GRADE, 1, 3);
        c.Text("SKILL_NAME_IDX", row.SKILL_NAME_IDX);
        c.Text("SKILL_DESC_IDX", row.SKILL_DESC_IDX);
        c.Text("UI_DESC_IDX", row.UI_DESC_IDX);
        c.FloatList("SKILL_VALUE", row.SKILL_VALUE);
        if (row.WEAPON_SKILL_INDEX != 100000 + row.WEAPON_TYPE * 1000 + row.SKILL_GRADE * 100 + row.SKILL_LEVEL) {
            c.Fault("WEAPON_SKILL_INDEX", "is not 100000 + WEAPON_TYPE x 1000 + SKILL_GRADE x 100 + SKILL_LEVEL");
        }
    }
    for (const auto& row : c.Table<TableActiveSkill>()) {
        c.At(row);
        c.NextLevel(row, row.CONN_TYPE);
        c.Range("CONN_TYPE", row.CONN_TYPE, 0, 2);
        c.Text("SKILL_NAME_IDX", row.SKILL_NAME_IDX);
        c.Text("SKILL_DESC_IDX", row.SKILL_DESC_IDX);
        c.Text("UI_DESC_IDX", row.UI_DESC_IDX);
        c.FloatList("SKILL_VALUE", row.SKILL_VALUE);
        if (row.ACTIVE_SKILL_INDEX / 1000 - 100 < 1 || row.ACTIVE_SKILL_INDEX / 1000 - 100 > 8 ||
            row.ACTIVE_SKILL_INDEX % 1000 != row.SKILL_LEVEL) {
            c.Fault("ACTIVE_SKILL_INDEX", "is not 100000 + kind (1 to 8) x 1000 + SKILL_LEVEL");
        }
    }
    for (const auto& row : c.Table<TablePassiveSkill>()) {
        c.At(row);
        c.NextLevel(row, row.CONN_TYPE);
        c.Range("CONN_TYPE", row.CONN_TYPE, 0, 2);
        c.Text("SKILL_NAME_IDX", row.SKILL_NAME_IDX);
        c.Text("SKILL_DESC_IDX", row.SKILL_DESC_IDX);
        if (row.PASSIVE_SKILL_INDEX / 1000 - 200 < 1 || row.PASSIVE_SKILL_INDEX / 1000 - 200 > 7 ||
            row.PASSIVE_SKILL_INDEX % 1000 != row.SKILL_LEVEL) {
            c.Fault("PASSIVE_SKILL_INDEX", "is not 200000 + kind (1 to 7) x 1000 + SKILL_LEVEL");
        }
    }
}

void CheckEquipment(Checker& c) {
    for (const auto& row : c.Table<TableEquipment>()) {
        c.At(row);
        c.NextLevel(row, row.CONN_TYPE);
        c.Text("EQ_NAME_IDX", row.EQ_NAME_IDX);
        c.Text("EQ_DESC_IDX", row.EQ_DESC_IDX);
        c.Range("CONN_TYPE", row.CONN_TYPE, 0, 2);
        const int part = row.EQ_INDEX / 1000000;
        const int set = (row.EQ_INDEX % 10000) / 1000;
        if (part < 1 || part > 5 || set < 1 || set > 5 || row.EQ_INDEX % 1000 != row.LEVEL) {
            c.Fault("EQ_INDEX", "does not encode a part (1 to 5), a set class (1 to 5) and LEVEL");
        }
        c.Range("STAT_TYPE_1", row.STAT_TYPE_1, 0, 10);
        c.Range("STAT_TYPE_2", row.STAT_TYPE_2, 0, 10);
        c.Range("STAT_TYPE_3", row.STAT_TYPE_3, 0, 10);
    }
    for (const auto& row : c.Table<TableEquipmentSpcStat>()) {
        c.At(row);
        c.Range("EQ_GRADE", row.EQ_GRADE, 1, 6);
        c.Text("DESC_LEATHER", row.DESC_LEATHER);
        c.Text("DESC_METAL", row.DESC_METAL);
        c.Text("DESC_BIO", row.DESC_BIO);
        c.Text("DESC_ARMY", row.DESC_ARMY);
        c.Text("DESC_SNIPER", row.DESC_SNIPER);
    }
}

void CheckShop(Checker& c) {
    for (const auto& row : c.Table<TableProduct>()) {
        c.At(row);
        c.Ref<TableWeapon>("RWeaponIndex", row.RWeaponIndex);
        c.Ref<TablePet>("RPetIndex", row.RPetIndex);
        c.Range("ProductType", row.ProductType, 1, 7);
        c.Range("PriceType", row.PriceType, 1, 5);
        c.Text("NameIndex", row.NameIndex);
        c.Text("GradeDescIndex", row.GradeDescIndex);
        c.Text("DescIndex", row.DescIndex);
        c.Ref<TableReward>("RewardIndex", row.RewardIndex);
        if (row.ProductType == static_cast<int>(RewardType::WChipBox)) {
            c.RefRequired<TableReward>("RewardIndex", row.RewardIndex);
        }
        c.EquipBox("RewardIndex", row.ProductType, row.RewardIndex);
        c.GradeChances("GradeChance", row.ProductType, row.GradeChance);
    }
}

void CheckMissionsAndAttendance(Checker& c) {
    for (const auto& row : c.Table<TableMission>()) {
        c.At(row);
        c.Range("MISSION_PERIOD", row.MISSION_PERIOD, 1, 2);
        c.Range("MISSION_TYPE", row.MISSION_TYPE, 1, 10);
        c.Range("REWARD_TYPE", row.REWARD_TYPE, 1, 7);
        c.Text("MISSION_DESC", row.MISSION_DESC);
        c.EquipBox("REWARD_CNT", row.REWARD_TYPE, row.REWARD_CNT);
    }
    for (const auto& row : c.Table<TableMissionPointReward>()) {
        c.At(row);
        c.Range("MISSION_PERIOD", row.MISSION_PERIOD, 1, 2);
        c.Range("NEED_POINT", row.NEED_POINT, 1, 5);
        c.Range("REWARD_TYPE", row.REWARD_TYPE, 1, 7);
        c.Flag("IS_PREMIUM_BOX", row.IS_PREMIUM_BOX);
        c.EquipBox("REWARD_VALUE", row.REWARD_TYPE, row.REWARD_VALUE);
        c.GradeChances("EQ_GRADE_CHANCE", row.REWARD_TYPE, row.EQ_GRADE_CHANCE);
    }
    for (const auto& row : c.Table<TableAttendance>()) {
        c.At(row);
        c.Range("REWARD_TYPE", row.REWARD_TYPE, 1, 7);
        c.Flag("IS_PREMIUM_BOX", row.IS_PREMIUM_BOX);
        c.EquipBox("REWARD_VALUE", row.REWARD_TYPE, row.REWARD_VALUE);
        c.GradeChances("EQ_GRADE_CHANCE", row.REWARD_TYPE, row.EQ_GRADE_CHANCE);
    }
}

void CheckSaveKeysAndMigration(Checker& c) {
    std::set<std::string> keys;
    for (const auto& row : c.Table<TableSaveKey>()) {
        c.At(row);
        if (row.KEY.empty()) {
            c.Fault("KEY", "is empty");
        } else if (!keys.insert(row.KEY).second) {
            c.Fault("KEY", "'" + row.KEY + "' is the key of another row too");
        }
    }
    for (const auto& row : c.Table<TableMigration>()) {
        c.At(row);
        if (row.MGR_URL.empty()) {
            c.Fault("MGR_URL", "is empty");
        }
    }
}

// The text tables are translations of one set: every index of one language is in all.
void CheckTextTables(Checker& c) {
    std::set<int> all;
    TextTableTypes::ForEach([&]<class L>() {
        for (const auto& row : c.Table<L>()) {
            all.insert(row.TXT_INDEX);
        }
    });
    for (int index : all) {
        bool reported = false;
        TextTableTypes::ForEach([&]<class L>() {
            if (!reported && c.Table<L>().Contains(index)) {
                c.At(*c.Table<L>().Find(index));
                c.Text("TXT_INDEX", index);
                reported = true;
            }
        });
    }
}

}  // namespace

bool DataCheck::Run(const LoadedTables& tables, Diagnostics& diagnostics) {
    const std::size_t before = diagnostics.Count();
    Checker c(tables, diagnostics);
    CheckStages(c);
    CheckSpawnPeriods(c);
    CheckEnemies(c);
    CheckRewardsAndItems(c);
    CheckConfig(c);
    CheckCharactersAndPets(c);
    CheckWeaponsAndSkills(c);
    CheckEquipment(c);
    CheckShop(c);
    CheckMissionsAndAttendance(c);
    CheckSaveKeysAndMigration(c);
    CheckTextTables(c);
    return diagnostics.Count() == before;
}

}  // namespace tablegen
