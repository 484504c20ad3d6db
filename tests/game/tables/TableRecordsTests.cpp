// The record types: their fields, their twins and their JSON form.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>

#include "tables/AllTables.h"
#include "tables/TableRowJson.h"

using namespace Ostra79;

// The expected map is kept by hand as a second source beside the traits. Adding a table, or adding
// or removing a field, means changing it too.
TEST(TableRecords, EveryTableHasItsKeyFieldFirstAndItsFieldCount) {
    // Record type -> (key field, number of fields), as the table list sets them.
    const std::map<std::string, std::pair<std::string, std::size_t>> expected = {
        {"TableStage", {"STAGE_INDEX", 17}},
        {"TableSpawnPeriod", {"SPAWN_PERIOD_INDEX", 13}},
        {"TableEnemy", {"ENEMY_INDEX", 28}},
        {"TableReward", {"REWARD_INDEX", 10}},
        {"TableItem", {"ITEM_INDEX", 6}},
        {"TableConfig", {"CONFIG_INDEX", 16}},
        {"TablePlayer", {"PLAYER_INDEX", 15}},
        {"TablePet", {"PET_INDEX", 9}},
        {"TablePetSkill", {"PET_SKILL_INDEX", 12}},
        {"TableWeapon", {"WEAPON_INDEX", 20}},
        {"TableWeaponSkill", {"WEAPON_SKILL_INDEX", 11}},
        {"TableActiveSkill", {"ACTIVE_SKILL_INDEX", 9}},
        {"TablePassiveSkill", {"PASSIVE_SKILL_INDEX", 6}},
        {"TableLevel", {"LEVEL_INDEX", 2}},
        {"TableEquipment", {"EQ_INDEX", 13}},
        {"TableEquipmentSpcStat", {"EQ_STAT_INDEX", 12}},
        {"TableProduct", {"ProductIndex", 17}},
        {"TableProductBonus", {"ProductBonusIndex", 5}},
        {"TableMission", {"MISSION_INDEX", 8}},
        {"TableMissionPointReward", {"MISSION_PT_REWARD_INDEX", 7}},
        {"TableAttendance", {"ATTENDANCE_INDEX", 7}},
        {"TableMigration", {"MIGRATION_INDEX", 2}},
        {"TableSaveKey", {"SAVE_KEY_INDEX", 2}},
        {"TableTxt_EN", {"TXT_INDEX", 2}},
        {"TableTxt_KR", {"TXT_INDEX", 2}},
        {"TableTxt_JP", {"TXT_INDEX", 2}},
        {"TableTxt_AR", {"TXT_INDEX", 2}},
        {"TableTxt_TH", {"TXT_INDEX", 2}},
        {"TableTxt_VI", {"TXT_INDEX", 2}},
        {"TableTxt_TR", {"TXT_INDEX", 2}},
        {"TableTxt_HI", {"TXT_INDEX", 2}},
    };
    std::size_t seen = 0;
    AllTableTypes::ForEach([&]<class T>() {
        const std::string name(TableTraits<T>::Name);
        SCOPED_TRACE(name);
        // ASSERT returns from the lambda only, so the remaining tables are still checked. The
        // unknown table is then not counted in seen.
        ASSERT_TRUE(expected.contains(name));
        EXPECT_EQ(std::get<0>(TableTraits<T>::Fields).Name, expected.at(name).first);
        // The first field must be an int because it serves as the row's index, and the table file
        // stores its keys as ints.
        EXPECT_EQ(std::get<0>(TableTraits<T>::Fields).Kind, FieldKind::Int);
        EXPECT_EQ(FieldCount<T>(), expected.at(name).second);
        EXPECT_EQ(std::string(TableTraits<T>::FullName), "Ostra79." + name);
        ++seen;
    });
    // The lambda proves that each record type is in the map; this proves the reverse, that no map
    // entry is left without a record type.
    EXPECT_EQ(seen, expected.size());
    EXPECT_EQ(AllTableTypes::Count, 31u);
}

// Positions here count from 0, while sheet messages count columns from 1: fields[15], GOLD_VAR, is
// column 16 of TableStage.tsv.
TEST(TableRecords, FieldOrderAndTypesOfAStage) {
    std::vector<std::pair<std::string, FieldKind>> fields;
    ForEachField<TableStage>([&](const auto& field) { fields.emplace_back(std::string(field.Name), field.Kind); });
    ASSERT_EQ(fields.size(), 17u);
    EXPECT_EQ(fields[3], std::make_pair(std::string("INITIAL_MAP_BLOCK"), FieldKind::String));
    EXPECT_EQ(fields[12], std::make_pair(std::string("HARD_RE_CLEAR_REWARD_IDX"), FieldKind::Int));
    EXPECT_EQ(fields[15], std::make_pair(std::string("GOLD_VAR"), FieldKind::Float));
    EXPECT_EQ(fields[16], std::make_pair(std::string("SPAWN_PERIOD_LIST"), FieldKind::String));
}

TEST(TableRecords, FixedStringLimitsOfTheEnemy) {
    std::map<std::string, std::size_t> limits;
    ForEachField<TableEnemy>([&](const auto& field) {
        // A MaxBytes of 0 means that the field has no length limit, so only limited strings are
        // collected.
        if (field.MaxBytes > 0) {
            limits[std::string(field.Name)] = field.MaxBytes;
        }
    });
    // The whole map is compared, so a limit lost, changed or added on another field shows as well.
    EXPECT_EQ(limits, (std::map<std::string, std::size_t>{{"PREFAB_NAME", 61}, {"BOSS_PATTERN", 29}, {"BOSS_PATTERN_COOL", 61}}));
}

TEST(TableRecords, SetDataCopiesEveryFieldAndGetKeyIsTheFirst) {
    // Every field of the twin holds a value of its own, so a field that SetData skips or copies from
    // a neighbour shows.
    TableEnemyJson twin;
    int n = 0;
    // n is the field's position from 1 and is worked into its value: the first field gets 101, the
    // second "text 2", the third 3.25.
    ForEachField<TableEnemyJson>([&](const auto& field) {
        using V = typename std::remove_cvref_t<decltype(field)>::Value;
        ++n;
        // MemberOf gives a pointer to the member in the class named; the reference then lets the
        // loop write to the twin without knowing the field's name.
        V& member = twin.*(field.template MemberOf<TableEnemyJson>());
        // if constexpr compiles only the branch that fits V; with a plain if, assigning text to an
        // int member would not compile.
        if constexpr (std::is_same_v<V, int>) {
            member = 100 + n;
        } else if constexpr (std::is_same_v<V, float>) {
            // The added quarter is exact in binary, so the values survive copying and compare
            // equal without a tolerance.
            member = static_cast<float>(n) + 0.25f;
        } else {
            member = "text " + std::to_string(n);
        }
    });
    // An ASSERT, since the fixed expectations below, such as "text 28" for the last field, rest on
    // there being 28 fields.
    ASSERT_EQ(n, 28);
    TableEnemy row;
    row.SetData(twin);
    EXPECT_EQ(row.GetKey(), 101);
    int checked = 0;
    ForEachField<TableEnemy>([&](const auto& field) {
        SCOPED_TRACE(std::string(field.Name));
        // One field descriptor can address the member in either class, which lets the row and its
        // twin be compared field by field.
        EXPECT_EQ(row.*(field.template MemberOf<TableEnemy>()), twin.*(field.template MemberOf<TableEnemyJson>()));
        ++checked;
    });
    // Both record types must list equally many fields; otherwise the loop above would have left
    // some of the twin's unchecked.
    EXPECT_EQ(checked, n);
    EXPECT_EQ(row.PREFAB_NAME, "text 2");
    EXPECT_EQ(row.ENEMY_SIZE, 3.25f);
    EXPECT_EQ(row.BOSS_PATTERN_COOL, "text 28");
    EXPECT_EQ(RowToJson(row), RowToJson(twin));

    // Members that are not named keep their defaults, so the key can only come from ProductIndex.
    TableProduct product{.ProductIndex = 5003, .Price = 300, .GradeChance = "1/2"};
    EXPECT_EQ(product.GetKey(), 5003);
}

TEST(TableRecords, JsonRoundTripKeepsEveryValueExactly) {
    // 0.1f and one third have no exact binary form, so they show any digits lost on the way
    // through JSON text.
    TableConfig config{.CONFIG_INDEX = 1, .DROP_COLLECT_DIST = 0.1f, .MAX_LV_WEAPON = "10/20/30", .LEAK_CHIP_PRICE = 15,
                       .MUL_HARD_ATK = 1.0f / 3.0f};
    nlohmann::json json = RowToJson(config);
    // Only five members are set, yet all 16 fields are written; strict reading needs this because
    // it refuses a missing field.
    EXPECT_EQ(json.size(), 16u);
    EXPECT_EQ(json["MAX_LV_WEAPON"], "10/20/30");
    TableConfig back;
    std::string error;
    // The JSON is dumped and parsed again so that the number formatting is tested, not just the
    // values held in memory.
    ASSERT_TRUE(RowFromJson(nlohmann::json::parse(json.dump()), back, error)) << error;
    EXPECT_EQ(back.DROP_COLLECT_DIST, 0.1f);
    EXPECT_EQ(back.MUL_HARD_ATK, 1.0f / 3.0f);
    EXPECT_EQ(back.LEAK_CHIP_PRICE, 15);
    // The library's own get conversion must work for records too.
    EXPECT_EQ(json.get<TableConfig>().MAX_LV_WEAPON, "10/20/30");
}

TEST(TableRecords, StrictReadingRefusesWhatARowCannotHold) {
    // Each bad value below departs from this shape, a LEVEL_INDEX and an EXP_FOR_LVUP and nothing
    // else.
    const nlohmann::json good = {{"LEVEL_INDEX", 3}, {"EXP_FOR_LVUP", 12.5}};
    struct Case {
        const char* what;
        nlohmann::json value;
        const char* message;
    };
    const Case cases[] = {
        {"missing field", {{"LEVEL_INDEX", 3}}, "field EXP_FOR_LVUP is missing"},
        {"unknown field", {{"LEVEL_INDEX", 3}, {"EXP_FOR_LVUP", 1}, {"EXTRA", 1}}, "unknown field EXTRA"},
        {"text in an int", {{"LEVEL_INDEX", "3"}, {"EXP_FOR_LVUP", 1}}, "field LEVEL_INDEX is not an int"},
        {"fraction in an int", {{"LEVEL_INDEX", 3.5}, {"EXP_FOR_LVUP", 1}}, "field LEVEL_INDEX is not an int"},
        {"int beyond 32 bits", {{"LEVEL_INDEX", 4294967296LL}, {"EXP_FOR_LVUP", 1}}, "field LEVEL_INDEX is not an int"},
        {"text in a float", {{"LEVEL_INDEX", 3}, {"EXP_FOR_LVUP", "x"}}, "field EXP_FOR_LVUP is not a float"},
        {"not an object", nlohmann::json::array({3, 1}), "a row is not a JSON object"},
    };
    TableLevel row;
    std::string error;
    // The good row has to pass first; without it, a reader that refused everything would satisfy
    // all the cases below.
    ASSERT_TRUE(RowFromJson(good, row, error)) << error;
    EXPECT_EQ(row.EXP_FOR_LVUP, 12.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that a message left from the previous case cannot satisfy the search in this
        // one.
        error.clear();
        EXPECT_FALSE(RowFromJson(c.value, row, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    TableSaveKey key;
    // Strict mode also refuses a number where a text belongs; lenient mode converts it.
    EXPECT_FALSE(RowFromJson(nlohmann::json{{"SAVE_KEY_INDEX", 1}, {"KEY", 5}}, key, error));
}

TEST(TableRecords, LenientReadingKeepsDefaultsAndTakesNumbersAsText) {
    TableStage row;
    std::string error;
    // Lenient mode ignores the unknown field OTHER, turns the number 3 into the text "3" and
    // leaves the absent GOLD_VAR at its default of 0.
    ASSERT_TRUE(RowFromJson(nlohmann::json{{"STAGE_INDEX", 2}, {"SPAWN_PERIOD_LIST", 3}, {"OTHER", true}}, row, error,
                            RowReadMode::Lenient))
        << error;
    EXPECT_EQ(row.STAGE_INDEX, 2);
    EXPECT_EQ(row.SPAWN_PERIOD_LIST, "3");
    EXPECT_EQ(row.GOLD_VAR, 0.0f);
    // get has no error string to fill, so a value that cannot be converted, even in this form,
    // surfaces as an exception.
    EXPECT_THROW((void)nlohmann::json({{"STAGE_INDEX", "two"}}).get<TableStage>(), nlohmann::json::exception);
}
