/*
 * Checks the loaded tables against the rules the game relies on and reports breaches as
 * diagnostics. Run builds one Checker and passes it through the check functions, which walk their
 * tables, call At for a row and then apply rules to its fields; the rules report through Fault,
 * which uses the sheet, line and field names that At stored. At must therefore come before the
 * rules of a row. CheckCodeTexts works without a Checker and looks up the text indices named by
 * the code and by the language settings. Both entry points judge success by whether the number of
 * diagnostics grew, so a fault does not stop the checks after it.
 */
#include "DataCheck.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "SheetCell.h"
#include "engine/core/Format.h"
#include "framework/CommonExtensionUtil.h"
#include "framework/EquipmentGradeDraw.h"
#include "tables/LanguageTextIds.h"
#include "tables/TableEnums.h"

namespace tablegen {
namespace {

using namespace Ostra79;

// The entries of a "/" list cell; the empty cell is the empty list.
std::vector<std::string_view> SplitList(std::string_view cell) {
    // Empty entries are kept, so positions and counts match the cell as written: "1//2" gives "1",
    // "" and "2", and "1/2/" ends with an empty entry. The entries are views into the cell and
    // must not outlive it.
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

// The text tables (by name) that lack the index, comma-separated; empty when all eight hold it.
std::string LackingLanguages(const TableSet& tables, int index) {
    // The templated lambda runs once for each text table type, so a language added to
    // TextTableTypes is covered here without a change.
    std::string lacking;
    TextTableTypes::ForEach([&]<class L>() {
        if (!tables.Get<L>().Contains(index)) {
            lacking += (lacking.empty() ? "" : ", ") + std::string(TableTraits<L>::Name);
        }
    });
    return lacking;
}

// The shortest text that reads back as the value.
std::string Number(float value) {
    // to_chars writes no terminating zero, so the string's length comes from result.ptr. The
    // buffer is ample for the shortest form of a float; 0.1f reads "0.1" in a message and not
    // "0.100000".
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

// Holds the row under check and the rules shared by the table checks. The rules take the field's
// name and value separately, so the caller must keep the two in step; the name serves only for the
// report.
class Checker {
public:
    // Both arguments are kept as references and must outlive the checker.
    Checker(const LoadedTables& loaded, Diagnostics& diagnostics) : loaded_(loaded), diagnostics_(diagnostics) {}

    template <class T>
    const DataTable<T>& Table() const {
        return loaded_.Tables.Get<T>();
    }

    // Starts the checks of one row; later faults name its sheet and line.
    template <class T>
    void At(const T& row) {
        // The sheet name is set first because the line lookup uses it. The field names are
        // collected anew for each row, in the order ForEachField visits them, and Fault derives
        // the column from that order.
        sheet_ = SheetNameOf<T>();
        line_ = loaded_.LineOf(sheet_, row.GetKey());
        index_ = row.GetKey();
        fields_.clear();
        ForEachField<T>([&](const auto& field) { fields_.push_back(field.Name); });
    }

    void Fault(std::string_view field, const std::string& message) {
        // The column is the 1-based position of the field, so the third field gives 3. A name that
        // is not among the row's fields leaves it at 0, and since names are plain text the
        // compiler does not notice a misspelling.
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
        // One value gets at most one fault: either it names nothing, or Ref looks for the row.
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
        // A text missing from several languages makes one fault that lists them all.
        if (const std::string lacking = LackingLanguages(loaded_.Tables, value); !lacking.empty()) {
            Fault(field, "text " + std::to_string(value) + " is missing from " + lacking);
        }
    }

    // Ints of a list cell; every entry must read, and ids must be above 0.
    std::vector<int> IntList(std::string_view field, const std::string& cell, bool positive) {
        // Bad entries are reported and left out, so the result can be shorter than the cell and
        // its positions can shift: "1/x/3" gives 1 and 3 with one fault. An empty cell gives an
        // empty list without a fault, so a caller that needs entries must test for them itself.
        std::vector<int> values;
        for (std::string_view entry : SplitList(cell)) {
            // An empty entry counts as unreadable without being handed to the parser.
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
        // Drops bad entries just as IntList does, so a size taken from the result counts only the
        // readable numbers. Signs and limits are left to the caller.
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
        // Entries that are no ints above 0 are reported by IntList and never reach Ref, so each
        // entry is faulted once.
        for (int id : IntList(field, cell, true)) {
            Ref<Target>(field, id);
        }
    }

    // An id list and its count or weight list, read by position.
    template <class Target>
    void PairedLists(std::string_view idField, const std::string& ids, std::string_view countField, const std::string& counts) {
        RefList<Target>(idField, ids);
        // The ids are counted as written, the counts only where they read as ints above 0. With
        // ids "11/12/13" and counts "5/0/2" the 0 is reported first, and then 2 entries against 3.
        // Two empty cells match and pass.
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
        // The level after a row is found by adding 1 to the key, so this suits only tables whose
        // index ends in the level. Row 103104 that is not Last needs row 103105. The 2 in the
        // message is written out and must follow SkillLevelStep::Last.
        if (connType != static_cast<int>(SkillLevelStep::Last) && !Table<T>().Contains(row.GetKey() + 1)) {
            Fault("CONN_TYPE", "is not Last (2), but the next level's row " + std::to_string(row.GetKey() + 1) + " does not exist");
        }
    }

    // A pet skill of the slot a pet field fills: the thousands digit of its index.
    void PetSkillSlot(std::string_view field, int skill, PetSkillSlotType slot) {
        // For skill 12345, 12345 / 1000 is 12 and 12 % 10 is 2, so it belongs to slot 2. A value
        // of 0 or less is passed over here because RefRequired reports it.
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
        // Both ends are allowed values.
        if (value < low || value > high) {
            Fault(field, std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
        }
    }

    // An equipment box's value names a reward set of equipment.
    void EquipBox(std::string_view field, int rewardType, int value) {
        if (rewardType != static_cast<int>(RewardType::EquipBox)) {
            return;
        }
        // Another reward type gives the value another meaning, so the rule applies to boxes only.
        // A missing row is reported here; Find then returns null and the category test is skipped,
        // which leaves one fault for one mistake.
        RefRequired<TableReward>(field, value);
        if (const TableReward* reward = Table<TableReward>().Find(value);
            reward && reward->REWARD_CATEGORY != static_cast<int>(RewardCategory::Equipment)) {
            Fault(field, "reward set " + std::to_string(value) + " of an equipment box is not of category Equipment");
        }
    }

    // An equipment box draws each piece's grade from six weights, C to Apex: a seventh would name
    // no grade, a negative one is no chance, and all zero hand out nothing.
    void GradeChances(std::string_view field, int rewardType, const std::string& cell) {
        // The list is read before the type is tested, so an entry that is no number is reported on
        // rows of other types too. Only the rules on count, sign and sum are limited to equipment
        // boxes.
        const auto chances = FloatList(field, cell);
        if (rewardType != static_cast<int>(RewardType::EquipBox)) {
            return;
        }
        // FloatList has dropped unreadable entries, so a cell with six entries of which one is bad
        // also fails here. Without the return, the sign and sum rules would judge weights that no
        // longer line up with their grades.
        if (chances.size() != static_cast<std::size_t>(EquipmentGradeDraw::GradeCount)) {
            Fault(field, "an equipment box needs six grade chances, '" + cell + "' has " + std::to_string(chances.size()));
            return;
        }
        // A weight of 0 is allowed and simply rules the grade out. The message numbers the grades
        // from 1, so the first entry is grade 1.
        for (std::size_t grade = 0; grade < chances.size(); ++grade) {
            if (chances[grade] < 0.0f) {
                Fault(field, "the chance " + Number(chances[grade]) + " of grade " + std::to_string(grade + 1) + " is negative");
            }
        }
        // The sum comes from the same class that supplies GradeCount for the draw, so check and
        // draw agree on what counts as an empty box.
        if (EquipmentGradeDraw::Total(chances) <= 0.0) {
            Fault(field, "the grade chances '" + cell + "' sum to 0, so the box hands out no piece");
        }
    }

    // A value that the game divides by or counts down from must be above 0.
    void Positive(std::string_view field, float value, std::string_view why) {
        // Written as a negated comparison so that NaN, for which every ordering test is false, is
        // reported as well.
        if (!(value > 0.0f)) {
            Fault(field, "is " + Number(value) + "; " + std::string(why));
        }
    }

    // A fault of a whole sheet, not of one row.
    template <class T>
    void SheetFault(const std::string& message) {
        diagnostics_.Add(SheetNameOf<T>(), 0, 0, {}, message);
    }

    // A reward an enemy drops as a box: items of which at least one always comes, a fixed one or
    // a pick that cannot fail, as the game's reward roll draws them.
    void RewardNeverEmpty(std::string_view field, int rewardIndex) {
        const TableReward* reward = Table<TableReward>().Find(rewardIndex);
        // A row that does not exist is reported by the caller's Ref, so there is nothing to add
        // here.
        if (reward == nullptr) {
            return;
        }
        const std::string set = "reward set " + std::to_string(rewardIndex);
        if (reward->REWARD_CATEGORY != static_cast<int>(RewardCategory::Item)) {
            Fault(field, set + " is not of category Item (1), so the enemy's box holds nothing");
            return;
        }
        const auto& items = Table<TableItem>();
        // One fixed id that is a row of the item table is enough to fill the box. An empty list
        // makes any_of false, and the picks must then carry the guarantee.
        const auto fixed = CommonExtensionUtil::SplitToIntList(reward->FIXED_ITEM_IDX, '/', true);
        const bool fixedItem = std::any_of(fixed.begin(), fixed.end(), [&](int id) { return items.Contains(id); });
        const auto picks = CommonExtensionUtil::SplitToIntList(reward->PICK_ITEM_IDX, '/', true);
        // A pick is certain only if three things hold: at least one pick is made, the game's own
        // weighted pick gives an id and not -1 for a fixed roll of 1, and every id in the list is
        // an item. One unknown id is enough to fail, since the draw could land on it.
        const bool pickAlways = reward->MIN_PICK_CNT >= 1 &&
                                CommonExtensionUtil::PickWeightedId(reward->PICK_ITEM_IDX, reward->PICK_ITEM_CHANCE,
                                                                    [](int) { return 1; }) != -1 &&
                                std::all_of(picks.begin(), picks.end(), [&](int id) { return items.Contains(id); });
        // Either guarantee suffices. A set with no fixed item and a MIN_PICK_CNT of 0 is reported
        // even if its pick list is sound.
        if (!fixedItem && !pickAlways) {
            Fault(field, set + " can roll empty: it has no fixed item and no pick that always draws one");
        }
    }

private:
    const LoadedTables& loaded_;
    Diagnostics& diagnostics_;
    // The place of the row under check, written by At and read by Fault. It stays in force until
    // the next At, so a Fault called after a loop still names the loop's last row.
    std::string sheet_;
    int line_ = 0;
    int index_ = 0;
    std::vector<std::string_view> fields_;
};

// The gold item with the smallest count: what a stage's gold factor must not round away.
const TableItem* SmallestGold(const DataTable<TableItem>& items) {
    // The result points into the table and is null when there is no gold item. On equal counts the
    // first one found stays, because the comparison is strict.
    const TableItem* smallest = nullptr;
    for (const auto& item : items) {
        if (item.ITEM_TYPE == static_cast<int>(GoodsType::Gold) && (smallest == nullptr || item.ITEM_COUNT < smallest->ITEM_COUNT)) {
            smallest = &item;
        }
    }
    return smallest;
}

void CheckStages(Checker& c) {
    // Looked up once, since it is the same for all stages. If the smallest count still rounds to
    // at least 1 under a stage's factor, larger counts do too.
    const TableItem* gold = SmallestGold(c.Table<TableItem>());
    for (const auto& row : c.Table<TableStage>()) {
        c.At(row);
        c.Text("STAGE_NAME_IDX", row.STAGE_NAME_IDX);
        c.IntList("INITIAL_MAP_BLOCK", row.INITIAL_MAP_BLOCK, false);
        // The entries are counted as written, so an unreadable block is reported by IntList but
        // still counts toward the four. An empty cell has 0 entries and is reported here.
        if (const auto blocks = SplitList(row.INITIAL_MAP_BLOCK).size(); blocks != 4) {
            c.Fault("INITIAL_MAP_BLOCK", "has " + std::to_string(blocks) + " entries; the first map is laid from exactly four blocks");
        }
        // Gold is scaled in single precision and rounded half to even, as the rewards do.
        if (gold != nullptr) {
            // A count of 2 with a factor of 0.25 gives 0.5, which rounds to the even 0 and is
            // reported; with 0.5 it gives 1 and passes. Multiplying in double instead could settle
            // a value near the half differently from the game.
            const float scaled = static_cast<float>(gold->ITEM_COUNT) * row.GOLD_VAR;
            if (engine::Format::RoundToInt(static_cast<double>(scaled)) < 1) {
                c.Fault("GOLD_VAR", Number(row.GOLD_VAR) + " x the smallest gold count " + std::to_string(gold->ITEM_COUNT) + " (item " +
                                        std::to_string(gold->ITEM_INDEX) + ") is " + Number(scaled) + ", which rounds to no gold");
            }
        }
        c.IntList("ADD_MAP_BLOCK_LIST", row.ADD_MAP_BLOCK_LIST, false);
        // The clear rewards are optional: 0 means none, and only a number above 0 must be a reward
        // row.
        c.Ref<TableReward>("TIME_CLEAR_4M", row.TIME_CLEAR_4M);
        c.Ref<TableReward>("TIME_CLEAR_7M", row.TIME_CLEAR_7M);
        c.Ref<TableReward>("TIME_CLEAR_LAST", row.TIME_CLEAR_LAST);
        c.Ref<TableReward>("RE_CLEAR_REWARD_IDX", row.RE_CLEAR_REWARD_IDX);
        c.Ref<TableReward>("HARD_TIME_CLEAR_4M", row.HARD_TIME_CLEAR_4M);
        c.Ref<TableReward>("HARD_TIME_CLEAR_7M", row.HARD_TIME_CLEAR_7M);
        c.Ref<TableReward>("HARD_TIME_CLEAR_LAST", row.HARD_TIME_CLEAR_LAST);
        c.Ref<TableReward>("HARD_RE_CLEAR_REWARD_IDX", row.HARD_RE_CLEAR_REWARD_IDX);
        // RefList accepts an empty cell without a fault, so a stage without periods has to be
        // caught separately.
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
        // An enemy list and its counts are read by position, so a missing count would shift or
        // drop a group. A period may leave both cells empty.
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
        // Ref reports a reward row that does not exist; whether an existing one can come up empty
        // is tested at the end of the loop.
        c.Ref<TableReward>("REWARD_IDX", row.REWARD_IDX);
        // Read for all enemies so that bad entries are always reported, but the steps themselves
        // matter only when the attack type is Pattern.
        const auto pattern = c.IntList("BOSS_PATTERN", row.BOSS_PATTERN, true);
        c.FloatList("BOSS_PATTERN_COOL", row.BOSS_PATTERN_COOL);
        const bool patterned = row.ATTACK_TYPE == static_cast<int>(EnemyAttackType::Pattern);
        if (patterned) {
            // IntList returns an empty list both for an empty cell and for one without a usable
            // entry; either leaves the boss without a step.
            if (pattern.empty()) {
                c.Fault("BOSS_PATTERN", "a pattern boss needs a pattern");
            }
            for (int step : pattern) {
                // IntList has already dropped entries of 0 or less, so in practice the upper limit
                // is what reports here, for example a step of 5.
                if (step < 1 || step > 4) {
                    c.Fault("BOSS_PATTERN", "step " + std::to_string(step) + " is not an attack kind (1 to 4)");
                }
            }
        }
        // An enemy uses a kind of attack either as its own type or as a step of its pattern. The
        // fields of an attack are therefore required of a pattern boss that includes it, just as
        // of an enemy that does nothing else.
        auto attacksBy = [&](EnemyAttackType kind) {
            return row.ATTACK_TYPE == static_cast<int>(kind) ||
                   (patterned && std::find(pattern.begin(), pattern.end(), static_cast<int>(kind)) != pattern.end());
        };
        if (attacksBy(EnemyAttackType::Rush)) {
            c.Positive("RUSH_SPEED", row.RUSH_SPEED, "a rush covers its distance at a speed above 0");
        }
        if (attacksBy(EnemyAttackType::Bomb)) {
            c.Positive("BOMB_CNTDOWN", row.BOMB_CNTDOWN, "a bomb goes off after a countdown above 0");
        }
        // A reward of 0 means the enemy drops no box, so the rule against empty boxes does not
        // apply.
        if (row.REWARD_IDX > 0) {
            c.RewardNeverEmpty("REWARD_IDX", row.REWARD_IDX);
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
        // The category decides which table the item lists refer to: ids are rows of TableItem for
        // Item and rows of TableEquipment for Equipment.
        const bool items = row.REWARD_CATEGORY == static_cast<int>(RewardCategory::Item);
        const bool equipment = row.REWARD_CATEGORY == static_cast<int>(RewardCategory::Equipment);
        if (!items && !equipment) {
            c.Fault("REWARD_CATEGORY", std::to_string(row.REWARD_CATEGORY) + " is neither Item (1) nor Equipment (3)");
        }
        if (!row.PICK_ITEM_IDX.empty()) {
            // Summed in long long so that large entries cannot overflow. "50/30/20" gives 100 and
            // passes; "50/30/10" gives 90 and is reported. A row without a pick list needs no
            // chances and is skipped.
            long long sum = 0;
            for (int chance : CommonExtensionUtil::SplitToIntList(row.PICK_ITEM_CHANCE, '/', true)) {
                sum += chance;
            }
            if (sum != 100) {
                c.Fault("PICK_ITEM_CHANCE", "the chances '" + row.PICK_ITEM_CHANCE + "' sum to " + std::to_string(sum) +
                                                "; the chances of a pick list are percentages that sum to 100");
            }
        }
        // The sum does not show whether there is a chance for each id, so PairedLists compares the
        // counts as well. With an unknown category there is no table to look in, and the fault on
        // the category has to do.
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
        // Fault names the row that At saw last, so row 1 is made current before the fault on the
        // number of rows is raised.
        if (const TableConfig* row = table.Find(1)) {
            c.At(*row);
        }
        c.Fault("CONFIG_INDEX", "the configuration has " + std::to_string(table.Count()) + " rows; it has exactly one, index 1");
    }
    // The fields are checked in all rows present, even when their number is already wrong.
    for (const auto& row : table) {
        c.At(row);
        // Level caps are read as ints above 0; an entry of 0 is reported.
        c.IntList("MAX_LV_WEAPON", row.MAX_LV_WEAPON, true);
        c.IntList("MAX_LV_EQUIPMENT", row.MAX_LV_EQUIPMENT, true);
        if (row.LEAK_CHIP_PRICE <= 0) {
            c.Fault("LEAK_CHIP_PRICE", "is " + std::to_string(row.LEAK_CHIP_PRICE) + "; missing chips are bought at a price above 0");
        }
        c.Positive("DOT_DAMAGE_INTERVAL", row.DOT_DAMAGE_INTERVAL, "damage over time ticks at an interval above 0");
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
        // The product is optional, while the four skills below must each name a row.
        c.Ref<TableProduct>("PRODUCT_ID", row.PRODUCT_ID);
        c.RefRequired<TablePetSkill>("ATK_SKILL_IDX", row.ATK_SKILL_IDX);
        c.RefRequired<TablePetSkill>("MAG_SKILL_IDX", row.MAG_SKILL_IDX);
        c.RefRequired<TablePetSkill>("ULT_SKILL_IDX", row.ULT_SKILL_IDX);
        c.RefRequired<TablePetSkill>("REVIVE_SKILL_IDX", row.REVIVE_SKILL_IDX);
        // RefRequired proves that a row exists, not that it fits. A magnetic skill entered in the
        // attack field passes the first test and fails this one.
        c.PetSkillSlot("ATK_SKILL_IDX", row.ATK_SKILL_IDX, PetSkillSlotType::BaseAtk);
        c.PetSkillSlot("MAG_SKILL_IDX", row.MAG_SKILL_IDX, PetSkillSlotType::Magnetic);
        c.PetSkillSlot("ULT_SKILL_IDX", row.ULT_SKILL_IDX, PetSkillSlotType::Ultimate);
        c.PetSkillSlot("REVIVE_SKILL_IDX", row.REVIVE_SKILL_IDX, PetSkillSlotType::Revival);
    }
    for (const auto& row : c.Table<TablePetSkill>()) {
        c.At(row);
        c.Text("SKILL_NAME_IDX", row.SKILL_NAME_IDX);
        c.Text("UI_DESC_IDX", row.UI_DESC_IDX);
        // Kept because a revival skill's first value is judged further down.
        const std::vector<float> values = c.FloatList("SKILL_VALUE", row.SKILL_VALUE);
        // The slot is the thousands digit of the skill's own index, the same reading that
        // PetSkillSlot applies to the pet's fields.
        if (row.PET_SKILL_INDEX / 1000 % 10 == static_cast<int>(PetSkillSlotType::Ultimate)) {
            c.Positive("COOLTIME", row.COOLTIME, "a pet ultimate charges over a cool-down above 0");
        }
        if (row.PET_SKILL_INDEX / 1000 % 10 == static_cast<int>(PetSkillSlotType::Revival)) {
            // An empty list is treated as 0 and so reported. "0.5/3" is judged by its 0.5, and the
            // later values are left alone.
            c.Positive("SKILL_VALUE", values.empty() ? 0.0f : values.front(),
                       "a revival's first value is the share of maximum HP the player comes back with, and a revival "
                       "to no HP is a death");
        }
    }
}

// How many SKILL_VALUE entries the weapon-skill set-up of the player-data system reads, by weapon
// type (Pistol 1 … DragonGun 10) and tier; -1: the whole cell is read as one number.
constexpr std::array<std::array<int, 3>, 10> kSkillValuesRead{{
    {2, 2, 2},   // Pistol
    {-1, 2, 2},  // Katana
    {2, 2, 2},   // Rifle
    {2, 3, 4},   // ShotGun
    {4, 3, 3},   // Spear
    {3, 2, 2},   // LuckyRifle
    {3, -1, 3},  // LaserBow
    {2, 2, 3},   // RailGun
    {4, 6, 2},   // Gatling
    {2, 5, 4},   // DragonGun
}};

void SkillValuesRead(Checker& c, const TableWeaponSkill& row) {
    // The type and the tier index the table above, so values outside it must stop here.
    // CheckWeaponsAndSkills reports them through its Range rules.
    if (row.WEAPON_TYPE < 1 || row.WEAPON_TYPE > 10 || row.SKILL_GRADE < 1 || row.SKILL_GRADE > 3) {
        return;
    }
    // Both numbers start at 1 and the array at 0: a ShotGun (4) of tier 3 reads row 3, column 2,
    // which is 4 values.
    const int read = kSkillValuesRead[static_cast<std::size_t>(row.WEAPON_TYPE - 1)][static_cast<std::size_t>(row.SKILL_GRADE - 1)];
    const std::size_t entries = SplitList(row.SKILL_VALUE).size();
    // A skill that reads the whole cell as one number needs exactly one entry, so "2/3" and the
    // empty cell both fail. For the others the count is a minimum and further entries pass. The
    // sign of read is tested before its cast, since a negative count would turn into a huge one.
    if (read < 0 && entries != 1) {
        c.Fault("SKILL_VALUE", "'" + row.SKILL_VALUE + "' has " + std::to_string(entries) + " entries; this skill reads the cell as one number");
    } else if (read > 0 && entries < static_cast<std::size_t>(read)) {
        c.Fault("SKILL_VALUE", "'" + row.SKILL_VALUE + "' has " + std::to_string(entries) + " entries; this skill reads " + std::to_string(read));
    }
}

// Every weapon's skill slots start from its tier-1 level-1 row.
void FirstWeaponSkills(Checker& c) {
    // A weapon type has many rows, one for each level, so the set limits the report to one fault
    // for each type.
    std::set<int> reported;
    for (const auto& row : c.Table<TableWeapon>()) {
        // Type 3 needs row 103101: 100000, then 3 x 1000, then tier 1 x 100, then level 1.
        const int first = 100000 + row.WEAPON_TYPE * 1000 + 100 + 1;
        // The order of the two tests matters little for the result, but the insert runs only when
        // the row is missing, so the set holds just the types already reported.
        if (!c.Table<TableWeaponSkill>().Contains(first) && reported.insert(row.WEAPON_TYPE).second) {
            c.At(row);
            c.Fault("WEAPON_TYPE", "weapon type " + std::to_string(row.WEAPON_TYPE) + " has no tier-1 level-1 weapon skill (row " +
                                       std::to_string(first) + " of TableWeaponSkill)");
        }
    }
}

void CheckWeaponsAndSkills(Checker& c) {
    FirstWeaponSkills(c);
    for (const auto& row : c.Table<TableWeapon>()) {
        c.At(row);
        // Despite its name the field holds a text index, not the text.
        c.Text("WEAPON_NAME", row.WEAPON_NAME);
        c.Range("WEAPON_TYPE", row.WEAPON_TYPE, 1, 10);
        c.Range("CONN_TYPE", row.CONN_TYPE, 0, 2);
        c.Range("UNLOCK_TYPE", row.UNLOCK_TYPE, 1, 2);
        // Only with unlock type 1 does the price field hold a stage's index; otherwise it is not
        // looked up as a reference.
        if (row.UNLOCK_TYPE == 1) {
            c.Ref<TableStage>("UNLOCK_PRICE", row.UNLOCK_PRICE);
        }
        // Type 3 at level 12 must be row 103012. Code that computes an index from type and level
        // finds its row only if this holds.
        if (row.WEAPON_INDEX != 100000 + row.WEAPON_TYPE * 1000 + row.LEVEL) {
            c.Fault("WEAPON_INDEX", "is not 100000 + WEAPON_TYPE x 1000 + LEVEL");
        }
    }
    for (const auto& row : c.Table<TableWeaponSkill>()) {
        c.At(row);
        // Adding 1 to the index moves to the next level of the same type and tier, as the index
        // rule at the end of this loop lays down.
        c.NextLevel(row, row.CONN_TYPE);
        c.Range("WEAPON_TYPE", row.WEAPON_TYPE, 1, 10);
        c.Range("CONN_TYPE", row.CONN_TYPE, 0, 2);
        c.Range("SKILL_GRADE", row.SKILL_GRADE, 1, 3);
        c.Text("SKILL_NAME_IDX", row.SKILL_NAME_IDX);
        c.Text("SKILL_DESC_IDX", row.SKILL_DESC_IDX);
        c.Text("UI_DESC_IDX", row.UI_DESC_IDX);
        // FloatList tests that the entries are numbers, SkillValuesRead that there are enough of
        // them; neither covers the other.
        c.FloatList("SKILL_VALUE", row.SKILL_VALUE);
        SkillValuesRead(c, row);
        // Type 4, tier 2, level 5 must be row 104205. The tier takes the hundreds digit, which
        // leaves two digits for the level.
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
        // Index 103004 gives 103 - 100 = 3 as the kind and 4 as the level. The kind has no column
        // of its own, so its range is tested on the index.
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
        // The same scheme with a base of 200000: 207002 is kind 7 at level 2, and 208001 is
        // reported because the kinds end at 7.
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
        // Index 2013007 gives part 2 from the millions, set class 3 from the thousands digit (3007
        // / 1000) and level 7 from the last three digits.
        const int part = row.EQ_INDEX / 1000000;
        const int set = (row.EQ_INDEX % 10000) / 1000;
        if (part < 1 || part > 5 || set < 1 || set > 5 || row.EQ_INDEX % 1000 != row.LEVEL) {
            c.Fault("EQ_INDEX", "does not encode a part (1 to 5), a set class (1 to 5) and LEVEL");
        }
        // A stat type of 0 is allowed, so a piece need not fill all three stats.
        c.Range("STAT_TYPE_1", row.STAT_TYPE_1, 0, 10);
        c.Range("STAT_TYPE_2", row.STAT_TYPE_2, 0, 10);
        c.Range("STAT_TYPE_3", row.STAT_TYPE_3, 0, 10);
    }
    for (const auto& row : c.Table<TableEquipmentSpcStat>()) {
        c.At(row);
        // The grades 1 to 6 are the same six that an equipment box's chances cover, in the same
        // order from the lowest.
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
        // For most products 0 is an allowed reward index; a chip box must name a reward row.
        if (row.ProductType == static_cast<int>(RewardType::WChipBox)) {
            c.RefRequired<TableReward>("RewardIndex", row.RewardIndex);
        }
        // The product type is compared with RewardType values here, so shop products, mission
        // tiers and attendance days share the rules for equipment boxes. A change to either
        // numbering has to keep them equal.
        c.EquipBox("RewardIndex", row.ProductType, row.RewardIndex);
        c.GradeChances("GradeChance", row.ProductType, row.GradeChance);
    }
}

// Slot 0 of both arrays is a filler, so that the period and NEED_POINT can be used as indexes
// directly. Callers must check the range first.
constexpr std::array<std::string_view, 3> kPeriodNames{"", "daily", "weekly"};
constexpr std::array<std::string_view, 6> kTierNames{"", "Per20", "Per40", "Per60", "Per80", "Per100"};

// How the game counts missions: each type's progress comes from its events (stage ends, draws,
// level-ups, log-ins …), none of which runs dry within a period, except that weapons have a grade
// and a level to reach, and that nothing advances a DailyMissionClear mission: it only shows the
// day's claimed daily missions, so it never becomes Complete.
class MissionReach {
public:
    // The weapon totals have to be complete before the missions are counted, because Unreachable
    // compares against them.
    explicit MissionReach(const Checker& c) {
        std::map<int, int> topLevel;  // weapon type -> highest level row
        for (const auto& weapon : c.Table<TableWeapon>()) {
            // The map starts a new type at 0, so the larger of the stored and the current level is
            // the highest one seen, whatever the order of the rows.
            topLevel[weapon.WEAPON_TYPE] = std::max(topLevel[weapon.WEAPON_TYPE], weapon.LEVEL);
        }
        weaponTypes_ = static_cast<int>(topLevel.size());
        for (const auto& [type, level] : topLevel) {
            // Reaching level n from level 1 takes n - 1 level-ups: two types with top levels 10
            // and 5 allow 9 + 4 = 13 in all. The max keeps a top level below 1 from lowering the
            // total.
            levelUps_ += std::max(0, level - 1);
        }
        for (const auto& mission : c.Table<TableMission>()) {
            // Missions of type DailyMissionClear are left out since they never complete. That test
            // comes before the call, so Unreachable never reads the count while it is still being
            // built.
            if (mission.MISSION_PERIOD == static_cast<int>(MissionPeriodType::Daily) &&
                mission.MISSION_TYPE != static_cast<int>(MissionType::DailyMissionClear) && !Unreachable(mission)) {
                ++dailyClaimable_;
            }
        }
    }

    // Why the mission's goal is out of reach, with the field that says so; nothing when it is not.
    std::optional<std::pair<std::string_view, std::string>> Unreachable(const TableMission& row) const {
        const std::string goal = std::to_string(row.MISSION_CNT);
        // Tested before the type, so a goal of 0 or less is out of reach for any mission,
        // including types the switch does not name.
        if (row.MISSION_CNT < 1) {
            return std::pair{"MISSION_CNT", "the goal " + goal + " is never reached: progress counts toward a goal of 1 or more"};
        }
        switch (static_cast<MissionType>(row.MISSION_TYPE)) {
            case MissionType::DailyMissionClear:
                return std::pair{"MISSION_TYPE", "a DailyMissionClear mission never completes: nothing advances it, it only shows the "
                                                 "day's claimed daily missions (at most " +
                                                     std::to_string(dailyClaimable_) + " here, against a goal of " + goal + ")"};
            case MissionType::WeaponGradeUp:
                // With ten weapon types 20 grade-ups are possible, so a goal of 20 passes and 21
                // does not.
                if (row.MISSION_CNT > 2 * weaponTypes_) {
                    return std::pair{"MISSION_CNT", "the goal " + goal + " is above the " + std::to_string(2 * weaponTypes_) +
                                                        " grade-ups the weapon table has (2 for each weapon type, from grade 1 to 3)"};
                }
                return std::nullopt;
            case MissionType::WeaponLvUp:
                // The total runs over all weapon types together, so a goal above one weapon's
                // levels can still be reached.
                if (row.MISSION_CNT > levelUps_) {
                    return std::pair{"MISSION_CNT", "the goal " + goal + " is above the " + std::to_string(levelUps_) +
                                                        " level-ups of the weapon table"};
                }
                return std::nullopt;
            // A type outside the enum ends up here as well and counts as reachable; the Range rule
            // on MISSION_TYPE reports it.
            default:
                return std::nullopt;
        }
    }

private:
    int weaponTypes_ = 0;
    int levelUps_ = 0;
    int dailyClaimable_ = 0;
};

// Missions pay goods, and each must be able to reach its goal; the points of the missions that can
// complete must reach every tier of their period, and every tier has one reward row.
void CheckMissions(Checker& c) {
    // Built before the loop because its totals need the whole weapon and mission tables, not just
    // the current row.
    const MissionReach reach(c);
    // Slot 0 stays unused so that periods 1 and 2 index the array directly.
    std::array<int, 3> points{};  // by period
    for (const auto& row : c.Table<TableMission>()) {
        c.At(row);
        c.Range("MISSION_PERIOD", row.MISSION_PERIOD, 1, 2);
        c.Range("MISSION_TYPE", row.MISSION_TYPE, 1, 10);
        c.Text("MISSION_DESC", row.MISSION_DESC);
        const auto goods = static_cast<RewardType>(row.REWARD_TYPE);
        if (goods != RewardType::Gem && goods != RewardType::Gold && goods != RewardType::WChip) {
            c.Fault("REWARD_TYPE", std::to_string(row.REWARD_TYPE) + " is not Gem (3), Gold (4) or WChip (6), the goods a mission pays");
        }
        // A mission is either reported or adds its points, never both, so the totals hold only
        // points a player can earn. The test on the period also keeps the index inside the array,
        // and a negative point value counts as 0.
        if (const auto why = reach.Unreachable(row)) {
            c.Fault(why->first, why->second);
        } else if (row.MISSION_PERIOD == 1 || row.MISSION_PERIOD == 2) {
            points[static_cast<std::size_t>(row.MISSION_PERIOD)] += std::max(0, row.MISSION_POINT);
        }
    }
    // This loop needs the finished totals, so it must stay after the one over the missions.
    std::map<std::pair<int, int>, int> tiers;  // (period, tier) -> row
    for (const auto& row : c.Table<TableMissionPointReward>()) {
        c.At(row);
        c.Range("MISSION_PERIOD", row.MISSION_PERIOD, 1, 2);
        c.Range("NEED_POINT", row.NEED_POINT, 1, 5);
        c.Range("REWARD_TYPE", row.REWARD_TYPE, 1, 7);
        c.Flag("IS_PREMIUM_BOX", row.IS_PREMIUM_BOX);
        c.EquipBox("REWARD_VALUE", row.REWARD_TYPE, row.REWARD_VALUE);
        c.GradeChances("EQ_GRADE_CHANCE", row.REWARD_TYPE, row.EQ_GRADE_CHANCE);
        // Range has reported these values already; going on would index the name arrays and the
        // totals out of bounds.
        if (row.MISSION_PERIOD < 1 || row.MISSION_PERIOD > 2 || row.NEED_POINT < 1 || row.NEED_POINT > 5) {
            continue;
        }
        const std::string tier = std::string(kPeriodNames[static_cast<std::size_t>(row.MISSION_PERIOD)]) + " tier " +
                                 std::string(kTierNames[static_cast<std::size_t>(row.NEED_POINT)]);
        // emplace keeps the first row of a tier and hands it back, so the fault on a second row
        // can name the first. The duplicate is then skipped, as its points would only repeat the
        // same finding.
        if (auto [at, added] = tiers.emplace(std::pair{row.MISSION_PERIOD, row.NEED_POINT}, row.GetKey()); !added) {
            c.Fault("NEED_POINT", "the " + tier + " has a reward row already (row " + std::to_string(at->second) + ")");
            continue;
        }
        // A step is worth 20 points, in line with the tier names: NEED_POINT 3 is Per60 and needs
        // 60. If the daily missions that can complete give 50 points, the tiers 60, 80 and 100 are
        // each reported.
        const int need = 20 * row.NEED_POINT;
        const int reachable = points[static_cast<std::size_t>(row.MISSION_PERIOD)];
        if (reachable < need) {
            c.Fault("NEED_POINT", "the " + tier + " needs " + std::to_string(need) + " points; the " +
                                      std::string(kPeriodNames[static_cast<std::size_t>(row.MISSION_PERIOD)]) +
                                      " missions that can complete give " + std::to_string(reachable));
        }
    }
    for (int period = 1; period <= 2; ++period) {
        for (int step = 1; step <= 5; ++step) {
            // A missing tier has no row to point at, so the fault goes to the sheet. Rows outside
            // the ranges were never entered in the map and cannot fill a gap.
            if (tiers.count({period, step}) == 0) {
                c.SheetFault<TableMissionPointReward>("the " + std::string(kPeriodNames[static_cast<std::size_t>(period)]) + " tier " +
                                                      std::string(kTierNames[static_cast<std::size_t>(step)]) + " (NEED_POINT " +
                                                      std::to_string(step) + ") has no reward row");
            }
        }
    }
}

// The board shows the seven days of one of four weeks; a week of other length shows nothing.
void CheckAttendance(Checker& c) {
    // Weeks 1 to 4 are used as indexes and slot 0 stays empty.
    std::array<int, 5> days{};  // by week
    for (const auto& row : c.Table<TableAttendance>()) {
        c.At(row);
        c.Range("WEEK", row.WEEK, 1, 4);
        c.Range("REWARD_TYPE", row.REWARD_TYPE, 1, 7);
        c.Flag("IS_PREMIUM_BOX", row.IS_PREMIUM_BOX);
        c.EquipBox("REWARD_VALUE", row.REWARD_TYPE, row.REWARD_VALUE);
        c.GradeChances("EQ_GRADE_CHANCE", row.REWARD_TYPE, row.EQ_GRADE_CHANCE);
        // Guards the index; a week outside 1 to 4 has been reported by Range and counts toward
        // none.
        if (row.WEEK >= 1 && row.WEEK <= 4) {
            ++days[static_cast<std::size_t>(row.WEEK)];
        }
    }
    for (int week = 1; week <= 4; ++week) {
        // Six rows, eight rows or none at all are reported alike. The fault concerns the week as a
        // whole, so it goes to the sheet.
        if (days[static_cast<std::size_t>(week)] != 7) {
            c.SheetFault<TableAttendance>("week " + std::to_string(week) + " has " + std::to_string(days[static_cast<std::size_t>(week)]) +
                                          " rows; each of the weeks 1 to 4 has seven");
        }
    }
}

void CheckSaveKeysAndMigration(Checker& c) {
    std::set<std::string> keys;
    for (const auto& row : c.Table<TableSaveKey>()) {
        c.At(row);
        if (row.KEY.empty()) {
            c.Fault("KEY", "is empty");
        } else if (!keys.insert(row.KEY).second) {
            // insert fails when the key is already in the set, so the second and later rows with a
            // key are reported and the first is not. Empty keys never enter the set and so do not
            // count as duplicates of each other.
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
    // The union of the indices of all languages. No language serves as the model, so a text
    // present in just one table is still found missing from the others.
    std::set<int> all;
    TextTableTypes::ForEach([&]<class L>() {
        for (const auto& row : c.Table<L>()) {
            all.insert(row.TXT_INDEX);
        }
    });
    // A placeholder of the translator's tool left in a text is shown to the player as it stands.
    TextTableTypes::ForEach([&]<class L>() {
        for (const auto& row : c.Table<L>()) {
            const std::size_t at = row.TXT_STR.find("$v");
            // A digit must follow: "Deals $v1 damage" is reported, "$value" is not. The length is
            // tested first, so a text that ends in "$v" is not read past its end.
            if (at != std::string::npos && at + 2 < row.TXT_STR.size() && row.TXT_STR[at + 2] >= '0' && row.TXT_STR[at + 2] <= '9') {
                c.At(row);
                // Three characters are quoted, so "$v12" appears as '$v1'.
                c.Fault("TXT_STR", "holds the unfilled placeholder '" + row.TXT_STR.substr(at, 3) + "'");
            }
        }
    });
    for (int index : all) {
        // ForEach cannot be left early, so this flag turns the remaining languages into no-ops. An
        // index missing from three languages gives one fault, placed on the first table that has
        // it, and not one for each table that does.
        bool reported = false;
        TextTableTypes::ForEach([&]<class L>() {
            if (!reported && c.Table<L>().Contains(index)) {
                // Find may be dereferenced here because Contains has just confirmed the row.
                c.At(*c.Table<L>().Find(index));
                c.Text("TXT_INDEX", index);
                reported = true;
            }
        });
    }
}

}  // namespace

bool DataCheck::Run(const LoadedTables& tables, Diagnostics& diagnostics) {
    // The diagnostics may hold entries from earlier steps; comparing with the count at the start
    // makes the result speak for this run alone.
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
    CheckMissions(c);
    CheckAttendance(c);
    CheckSaveKeysAndMigration(c);
    CheckTextTables(c);
    return diagnostics.Count() == before;
}

bool DataCheck::CheckCodeTexts(const LoadedTables& tables, const std::vector<CodeTextUse>& uses, Diagnostics& diagnostics) {
    const std::size_t before = diagnostics.Count();
    for (const CodeTextUse& use : uses) {
        // The lookup is made directly and not through Checker::Text, so an index of 0 would be
        // reported as missing. ScanText yields only indices above 0.
        if (const std::string lacking = LackingLanguages(tables.Tables, use.Index); !lacking.empty()) {
            // The fault is placed in the source file and line of the use, not in a sheet; column 0
            // and the empty field say that there is no cell.
            diagnostics.Add(use.File, use.Line, 0, {}, use.How + ": text " + std::to_string(use.Index) + " is missing from " + lacking);
        }
    }
    // The position in the list is cast to LanguageType below, so the names must stay in the order
    // of that enum. A list longer than LanguageCount does not compile, but a shorter one leaves
    // empty names at the end.
    constexpr std::array<std::string_view, LanguageTextIds::LanguageCount> languages{
        "English", "Korean", "Japanese", "Arabic", "Thai", "Vietnamese", "Turkish", "Hindi"};
    for (std::size_t language = 0; language < languages.size(); ++language) {
        const LanguageTextIds ids = LanguageTextIds::Of(static_cast<LanguageType>(language));
        // The four texts of the language change are looked up in every text table and not just in
        // the table of their own language.
        const std::pair<int, std::string_view> texts[] = {
            {ids.Message, "change confirmation"}, {ids.Yes, "yes button"}, {ids.No, "no button"}, {ids.Name, "name"}};
        for (const auto& [index, what] : texts) {
            if (const std::string lacking = LackingLanguages(tables.Tables, index); !lacking.empty()) {
                // These indices come from the program's language settings, so there is no sheet or
                // source line to name and the message has to say which text it means.
                diagnostics.AddPlain("language texts of " + std::string(languages[language]) + ": the " + std::string(what) + ", text " +
                                     std::to_string(index) + ", is missing from " + lacking);
            }
        }
    }
    return diagnostics.Count() == before;
}

}  // namespace tablegen
