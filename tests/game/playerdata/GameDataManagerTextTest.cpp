// Text lookup: escapes, shaping, colour tags, formatting, missing texts; the daily notice.
#include "GameDataTestFixture.h"
#include "engine/text/ArabicShaper.h"

using playerdata_test::GameDataTest;

namespace {
// Checks how text goes from a language table to its shown form: line-break escapes, colour tags,
// arguments and Arabic shaping, and how the daily notice picks its entry and its day. Expected
// Arabic results come from calling the shaper directly, so the tests pin where shaping is applied
// rather than what its glyphs are. This constant holds the same unshaped letters as the fixture's
// texts 401, 404 and Arabic 6.
const std::string kArabic = "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a";
}

TEST_F(GameDataTest, GetTextTurnsBothEscapesIntoLineBreaks) {
    GameDataManager* data = Create();
    EXPECT_EQ(data->GetText(1), "Line\nbreak");
    // The fixture also writes the escape reversed, as n then backslash; the space before it stays.
    EXPECT_EQ(data->GetText(2), "Line \nbreak");
}

TEST_F(GameDataTest, GetTextFormatsOnlyWithArguments) {
    GameDataManager* data = Create();
    EXPECT_EQ(data->GetText(3, {3}), "Kills 3");
    EXPECT_EQ(data->GetText(3), "Kills {0}");
    // The fixture closes the colour tag with the slash after the word; the result has it in front.
    EXPECT_EQ(data->GetText(4), "Red <color=#ff0000>text</color>");
}

TEST_F(GameDataTest, MissingTextIsEmptyInEveryLanguage) {
    GameDataManager* data = Create();
    EXPECT_EQ(data->GetText(99999), "");
    EXPECT_EQ(data->GetText(99999, {1}), "");
    data->SetLanguage(1);
    EXPECT_EQ(data->GetText(1), "");  // only English has it
    EXPECT_EQ(data->GetText(3, {7}), "\xed\x82\xac 7");
    data->Language = 9;  // outside the tables
    EXPECT_EQ(data->GetText(3), "");
}

TEST_F(GameDataTest, AlwaysShapedIndicesAreShapedInEveryLanguageOthersOnlyInArabic) {
    GameDataManager* data = Create();
    const std::string shaped = engine::ArabicShaper::Shape(kArabic);
    // Without this guard the checks below would also pass with a shaper that changes nothing.
    ASSERT_NE(shaped, kArabic);
    EXPECT_EQ(data->GetText(401), shaped);
    EXPECT_EQ(data->GetText(404), kArabic);
    data->SetLanguage(3);
    EXPECT_EQ(data->GetText(6), shaped);
    EXPECT_EQ(data->GetText(5), "Plain latin");
}

// Numbers set into an Arabic text keep their order: "level 12 of 20" is not drawn as "20/12".
TEST_F(GameDataTest, ArabicTextsKeepTheOrderOfJoinedNumbers) {
    Ostra79::TableSet set = playerdata_test::MakeFixtureTables();
    Ostra79::TableTxt_AR row;
    row.TXT_INDEX = 1033;
    row.TXT_STR = kArabic + " {0}/{1}";
    set.Get<Ostra79::TableTxt_AR>().Add(1033, row);
    WriteTables(set);
    GameDataManager* data = Create();
    data->SetLanguage(3);
    const std::string level = data->GetText(1033, {12, 20});
    EXPECT_NE(level.find("12/20"), std::string::npos) << level;
    // Shaped text is stored in drawing order, so the number typed last comes first, its own digits
    // unreversed.
    EXPECT_EQ(level, "12/20 " + engine::ArabicShaper::Shape(kArabic));
}

TEST_F(GameDataTest, StatNamesComeFromTheirFixedTexts) {
    Ostra79::TableSet set = playerdata_test::MakeFixtureTables();
    Ostra79::TableTxt_EN row;
    row.TXT_INDEX = 1073;
    row.TXT_STR = "Attack";
    set.Get<Ostra79::TableTxt_EN>().Add(1073, row);
    WriteTables(set);
    GameDataManager* data = Create();
    EXPECT_EQ(data->GetStatName(StatType::Atk), "Attack");
    EXPECT_EQ(data->GetStatName(StatType::None), "");
}

TEST_F(GameDataTest, NoticeGivesTheEntryOfTheLanguage) {
    GameDataManager* data = Create();
    data->SetNoticeStr(R"([{"lang":1,"msg":"first\\nsecond"}])");
    // JSON decoding leaves a backslash and an n, which the notice then turns into a line break.
    EXPECT_EQ(data->GetNoticeStr(1), "first\nsecond");
    EXPECT_EQ(data->GetNoticeStr(0), "");
    data->SetNoticeStr("not json");
    EXPECT_EQ(data->GetNoticeStr(1), "");
    data->SetNoticeStr(R"([{"lang":1}])");
    EXPECT_EQ(data->GetNoticeStr(1), "");
    // A language number beyond 32 bits is no language, not the one it wraps to.
    data->SetNoticeStr(R"([{"lang":4294967297,"msg":"wrapped"},{"lang":1,"msg":"one"}])");
    EXPECT_EQ(data->GetNoticeStr(1), "one");
}

TEST_F(GameDataTest, NoticeDayIsTheUniversalDay) {
    // Local time is already 11 March while the universal date is still 10 March (day 69).
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 22, 0, 0), 4 * 3600);
    GameDataManager* data = Create();
    // 31 + 28 + 10 = 69; at four hours ahead the local clock reads 02:00 on day 70.
    data->SetLastNoticeRecv(69);
    EXPECT_TRUE(data->IsNoticeSeenToday());
    data->SetLastNoticeRecv(70);
    EXPECT_FALSE(data->IsNoticeSeenToday());
}
