/*
 * Checks the path from sheet or JSON text to typed rows and back. TsvToJson turns tab-separated
 * lines into a JSON array of objects, the key converters rename keys within JSON text, and
 * JsonToArray combines such steps before filling SheetRow objects. ArrayToJson and ObjectToJson go
 * the other way. SheetRow stands for a table row, and its two conversion functions connect it to
 * nlohmann::json.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/JsonTextUtil.h"

namespace {

struct SheetRow {
    int ID = 0;
    std::string NAME;
    float VALUE = -1.0f;
};

// The library finds this and from_json by argument-dependent look-up, so both must stay in the
// namespace of SheetRow.
void to_json(nlohmann::json& j, const SheetRow& r) {
    j = nlohmann::json{{"ID", r.ID}, {"NAME", r.NAME}, {"VALUE", r.VALUE}};
}

// Empty sheet cells produce no key, so each field is read with a default; a strict look-up would
// throw on such rows.
void from_json(const nlohmann::json& j, SheetRow& r) {
    r.ID = j.value("ID", 0);
    r.NAME = j.value("NAME", std::string());
    r.VALUE = j.value("VALUE", -1.0f);
}

TEST(TsvToJson, TypeLineHeaderAndRecords) {
    // Mixes both line endings, a blank line and outer spaces. The leading line of type names is
    // skipped, the next line gives the keys, and two records remain.
    const std::string sheet = "int\tstring\r\nID\tNAME\n1\tabc\n\n  2\tTRUE  \n";
    const auto json = nlohmann::json::parse(JsonTextUtil::TsvToJson(sheet));
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[0]["ID"], 1);
    EXPECT_EQ(json[0]["NAME"], "abc");
    EXPECT_EQ(json[1]["ID"], 2);
    EXPECT_EQ(json[1]["NAME"], 1);  // a boolean cell is written as 1 or 0
}

// Type names are skipped only ahead of the header; here "int" becomes an ordinary cell text.
TEST(TsvToJson, TypeLineAfterTheHeaderIsARecord) {
    const auto json = nlohmann::json::parse(JsonTextUtil::TsvToJson("ID\tNAME\nint\tstring\n3\tx"));
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[0]["ID"], "int");
    EXPECT_EQ(json[1]["ID"], 3);
}

TEST(TsvToJson, EmptyCellsKeepTheirColumn) {
    // The empty NAME stays in its column: VALUE is not shifted under NAME.
    const auto json = nlohmann::json::parse(JsonTextUtil::TsvToJson("ID\tNAME\tVALUE\n5\t\t2.50\n6\tb\t\n"));
    ASSERT_EQ(json.size(), 2u);
    EXPECT_FALSE(json[0].contains("NAME"));
    EXPECT_EQ(json[0]["VALUE"], 2.5);
    EXPECT_EQ(json[1]["NAME"], "b");
    EXPECT_FALSE(json[1].contains("VALUE"));
    // The leading tab marks an empty ID and must survive trimming, or "z" would move under ID. The
    // line of blanks adds no record.
    const auto leading = nlohmann::json::parse(JsonTextUtil::TsvToJson("ID\tNAME\n\tz\r\n \t \n"));
    ASSERT_EQ(leading.size(), 1u);
    EXPECT_FALSE(leading[0].contains("ID"));
    EXPECT_EQ(leading[0]["NAME"], "z");
}

TEST(TsvToJson, NumbersTextsAndEscapes) {
    // Compares raw text because parsing would hide the details: 1.50 is shortened to 1.5, and both
    // quote and slash are escaped.
    EXPECT_EQ(JsonTextUtil::TsvToJson("A\tB\tC\n1.50\ta\"b/c\t-3\n"), "[{\"A\":1.5,\"B\":\"a\\\"b\\/c\",\"C\":-3}]");
    EXPECT_EQ(JsonTextUtil::TsvToJson(""), "[]");
    EXPECT_EQ(JsonTextUtil::TsvToJson("int\tstring\nID\tNAME\n"), "[]");
    // Cells beyond the last key are ignored.
    EXPECT_EQ(JsonTextUtil::TsvToJson("A\n1\t2\n"), "[{\"A\":1}]");
}

TEST(JsonKeys, ConversionsRenameKeysOnly) {
    EXPECT_EQ(JsonTextUtil::ConvertKeysSnakeToCamel("{\"NAME_IDX\":\"A_B\",\"STAGE_INDEX\":1}"),
              "{\"nameIdx\":\"A_B\",\"stageIndex\":1}");
    // A leading capital also gets an underscore, so StageIndex becomes _stage_index, but the run
    // of capitals in HP is not split.
    EXPECT_EQ(JsonTextUtil::ConvertKeysCamelToSnakeLower("{\"stageIndex\":1,\"StageIndex\":2,\"HP\":\"aB\"}"),
              "{\"stage_index\":1,\"_stage_index\":2,\"hp\":\"aB\"}");
    // The escaped quote inside the value must not be taken for its end.
    EXPECT_EQ(JsonTextUtil::ConvertKeysCamelToSnakeUpper("{\"stageIndex\":\"x\\\"y\"}"),
              "{\"STAGE_INDEX\":\"x\\\"y\"}");
    // A text followed by a space before its colon is not a key.
    EXPECT_EQ(JsonTextUtil::ConvertKeysSnakeToCamel("{\"A_B\" :1}"), "{\"A_B\" :1}");
}

TEST(JsonToArray, ReadsSheetsBareArraysAndWrappers) {
    const auto fromSheet = JsonTextUtil::JsonToArray<SheetRow>("ID\tNAME\tVALUE\n1\tabc\t0.5\n2\t\t3\n",
                                                               TableTextFormat::TAB_DELIMITED, KeyCaseConversion::NONE);
    ASSERT_EQ(fromSheet.size(), 2u);
    EXPECT_EQ(fromSheet[0].NAME, "abc");
    EXPECT_FLOAT_EQ(fromSheet[0].VALUE, 0.5f);
    // The empty cell left no NAME key, so the default from from_json appears.
    EXPECT_EQ(fromSheet[1].NAME, "");
    EXPECT_FLOAT_EQ(fromSheet[1].VALUE, 3.0f);

    const auto fromCamel = JsonTextUtil::JsonToArray<SheetRow>("[{\"id\":4,\"name\":\"q\"}]", TableTextFormat::JSON,
                                                               KeyCaseConversion::CAMEL_TO_SNAKE_UPPER);
    ASSERT_EQ(fromCamel.size(), 1u);
    EXPECT_EQ(fromCamel[0].ID, 4);

    // An object holding its rows under "Items" is read like a bare array.
    const auto wrapped = JsonTextUtil::JsonToArray<SheetRow>("{\"Items\":[{\"ID\":9}]}", TableTextFormat::JSON,
                                                             KeyCaseConversion::NONE);
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_EQ(wrapped[0].ID, 9);
}

TEST(JsonToArray, UnreadableTextIsLoggedAndFails) {
    std::vector<std::string> errors;
    const int id = engine::Log::Subscribe([&](const engine::LogMessage& m) {
        if (m.level == engine::LogLevel::Error) errors.push_back(m.text);
    });
    // Three ways to fail: text that is cut off, "Items" without an array, and no "Items" at all.
    // Each one logs a single error and throws.
    EXPECT_THROW(JsonTextUtil::JsonToArray<SheetRow>("[{\"ID\":", TableTextFormat::JSON, KeyCaseConversion::NONE),
                 std::runtime_error);
    EXPECT_THROW(JsonTextUtil::JsonToArray<SheetRow>("{\"Items\":null}", TableTextFormat::JSON, KeyCaseConversion::NONE),
                 std::runtime_error);
    EXPECT_THROW(JsonTextUtil::JsonToArray<SheetRow>("{\"Rows\":[]}", TableTextFormat::JSON, KeyCaseConversion::NONE),
                 std::runtime_error);
    // The subscriber holds a reference to the local errors list, so it is removed before the
    // ASSERT below can leave the test early.
    engine::Log::Unsubscribe(id);
    ASSERT_EQ(errors.size(), 3u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(errors[0].rfind("Exception : ", 0), 0u);
}

TEST(JsonToArray, ArrayToJsonRoundTrips) {
    const std::vector<SheetRow> rows{{1, "a", 0.5f}, {2, "b", 2.0f}};
    const std::string text = JsonTextUtil::ArrayToJson(rows);
    EXPECT_EQ(text.front(), '[');
    EXPECT_EQ(text.back(), ']');
    const auto back = JsonTextUtil::JsonToArray<SheetRow>(text, TableTextFormat::JSON, KeyCaseConversion::NONE);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].NAME, "b");
    // nlohmann::json sorts object keys by name, which fixes their order here, and 0.5 is exact as
    // a float, so it prints without extra digits.
    EXPECT_EQ(JsonTextUtil::ObjectToJson(rows[0]), "{\"ID\":1,\"NAME\":\"a\",\"VALUE\":0.5}");
}

}  // namespace
