/*
 * Turns a stage run into its one-line '/'-separated text and back, then checks how the data
 * manager captures, saves and clears such a run. The first tests work on StageRunRecord alone: a
 * filled sample goes through ToText and Parse and is compared with what comes out. The later ones
 * run GameDataManager on the fixture, where a capture joins values from the scene's running stage
 * with those passed as arguments. The map and the skill arrays sit behind shared pointers, so
 * several checks ask whether two holders have the same object or only equal contents.
 */
#include <gtest/gtest.h>

#include "GameDataTestFixture.h"

#include <string>
#include <vector>

#include "engine/io/SaveFile.h"
#include "playerdata/PlayerSaveStore.h"
#include "engine/math/MathTypes.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/RecordText.h"
#include "playerdata/StageRunRecord.h"

namespace {

// Each field gets a value other than its default, so a field lost on the way through the text
// shows up as a difference. Negative numbers and fractions are mixed in, and two map entries make
// the '|' between blocks appear.
StageRunRecord SampleRecord() {
    StageRunRecord r;
    r.StageIndex = 3;
    r.Difficulty = 2;
    r.SpawnPeriodIndex = 305;
    r.RemainPeriodTime = 12.5f;
    r.ElapsedPlayTime = 187.25f;
    r.PlayerPosition = glm::vec3(-12.75f, 0.0f, 40.1f);
    r.HorizontalBlock = -1;
    r.VerticalBlock = 2;
    // The obstacle pair is written after the passive skills, as pieces 29 and 30, and not beside
    // the block pair. That is why a text of 28 pieces has no obstacles.
    r.HorizontalObstacle = 4;
    r.VerticalObstacle = -3;
    (*r.MapBlockDataDict)[{-1, 2}] = MapBlockEntry{"MAP_T1_2", 90.0f};
    (*r.MapBlockDataDict)[{0, 2}] = MapBlockEntry{"MAP_T1_5", 270.0f};
    r.PlayerLevel = 7;
    r.PlayerExp = 33.3f;
    r.PlayerHp = 812.5f;
    r.KillCount = 250;
    r.GainGold = 1200;
    r.GainGem = 3;
    r.GainChip = 14;
    *r.WeaponSkillLevels = {2, 1, 0};
    *r.ActiveSkills = {101002, 103001, 0, 0};
    *r.PassiveSkills = {202001, 0, 0, 0};
    r.PetUltimateGauge = 4.75f;
    r.PetRevivalLeft = 1;
    return r;
}

// The text comparison covers the written fields at once; the single fields after it let a failure
// name what differs. The map and the arrays are dereferenced because a parsed record has objects
// of its own, so comparing the pointers would fail even for equal contents.
void ExpectSameRecord(const StageRunRecord& a, const StageRunRecord& b) {
    EXPECT_EQ(StageRunRecord::ToText(a), StageRunRecord::ToText(b));
    EXPECT_EQ(a.StageIndex, b.StageIndex);
    EXPECT_EQ(a.Difficulty, b.Difficulty);
    EXPECT_EQ(a.PlayerPosition, b.PlayerPosition);
    EXPECT_EQ(*a.MapBlockDataDict, *b.MapBlockDataDict);
    EXPECT_EQ(*a.WeaponSkillLevels, *b.WeaponSkillLevels);
    EXPECT_EQ(*a.ActiveSkills, *b.ActiveSkills);
    EXPECT_EQ(*a.PassiveSkills, *b.PassiveSkills);
    EXPECT_EQ(a.PlayerExp, b.PlayerExp);
    EXPECT_EQ(a.PetUltimateGauge, b.PetUltimateGauge);
    EXPECT_EQ(a.PetRevivalLeft, b.PetRevivalLeft);
}

TEST(StageRunRecordTest, FullTextHas33PiecesAndRoundTrips) {
    const StageRunRecord record = SampleRecord();
    const std::string text = StageRunRecord::ToText(record);
    // The literal fixes the order of the pieces: 10 up to and including the map, 7 player values,
    // 3 weapon levels, 4 active and 4 passive skills, 2 obstacles, then difficulty, gauge and
    // revivals, which makes 33. Whole floats carry no decimal point, so 90.0f is written as 90.
    EXPECT_EQ(text,
              "3/305/12.5/187.25/-12.75/0/40.1/-1/2/-1,2,MAP_T1_2,90|0,2,MAP_T1_5,270/7/33.3/812.5/250/1200/3/14/"
              "2/1/0/101002/103001/0/0/202001/0/0/0/4/-3/2/4.75/1/");
    const auto pieces = RecordText::Split(text, '/');
    // ASSERT rather than EXPECT, as back() below must not run on an empty list.
    ASSERT_EQ(pieces.size(), 34u);  // 33 pieces and the empty one after the last '/'
    EXPECT_TRUE(pieces.back().empty());

    const StageRunRecord back = StageRunRecord::Parse(text);
    ExpectSameRecord(record, back);
    EXPECT_TRUE(back.IsValid());
}

// The comparison is exact, without a tolerance, so the text has to carry enough digits to give
// back the same float. 1/3 has no short decimal form, and 3.4028235e38 is the largest finite
// float.
TEST(StageRunRecordTest, FloatsReadBackExactly) {
    StageRunRecord record = SampleRecord();
    const std::vector<float> values = {0.1f, 1.0f / 3.0f, 123456.789f, -0.0004f, 3.4028235e38f, 1e-7f};
    for (float v : values) {
        record.ElapsedPlayTime = v;
        // The negated copy sends each value through with the opposite sign as well; for -0.0004
        // the position is the positive one.
        record.PlayerPosition.x = -v;
        const StageRunRecord back = StageRunRecord::Parse(StageRunRecord::ToText(record));
        EXPECT_EQ(back.ElapsedPlayTime, v);
        EXPECT_EQ(back.PlayerPosition.x, -v);
    }
}

TEST(StageRunRecordTest, EmptyMapIsAnEmptyPiece) {
    StageRunRecord record = SampleRecord();
    record.MapBlockDataDict->clear();
    const std::string text = StageRunRecord::ToText(record);
    // The pieces around the map are VerticalBlock 2, an empty piece and PlayerLevel 7. An empty
    // map still takes up its place, so the pieces behind it keep their positions.
    EXPECT_NE(text.find("/-1/2//7/"), std::string::npos) << text;
    const StageRunRecord back = StageRunRecord::Parse(text);
    // An empty piece must still give a dictionary object, not a null pointer; the next check
    // dereferences it.
    ASSERT_TRUE(back.MapBlockDataDict);
    EXPECT_TRUE(back.MapBlockDataDict->empty());

    record.MapBlockDataDict.reset();  // no dictionary at all writes the same
    EXPECT_EQ(StageRunRecord::ToText(record), text);
}

TEST(StageRunRecordTest, MapPieceIgnoresEmptyEntries) {
    const StageRunRecord full = SampleRecord();
    std::string text = StageRunRecord::ToText(full);
    const std::string blocks = "-1,2,MAP_T1_2,90|0,2,MAP_T1_5,270";
    // One '|' in front and two behind give the form "|A|B||", which splits into an empty entry, A,
    // B and two more empty ones. Only A and B may end up in the map.
    text.replace(text.find(blocks), blocks.size(), "|" + blocks + "||");
    ExpectSameRecord(full, StageRunRecord::Parse(text));
}

// Texts of 30 and 28 pieces are accepted and their missing tail is filled with defaults. Writing
// such a record gives the full 33 pieces again, so a short text becomes a full one at its next
// save.
TEST(StageRunRecordTest, ShorterFormsReadWithDefaultsAndWriteBackFull) {
    const StageRunRecord full = SampleRecord();
    const std::string fullText = StageRunRecord::ToText(full);
    const auto pieces = RecordText::Split(fullText, '/');
    // Joins the first n pieces, each followed by its '/', so the result ends in a separator as a
    // full text does. The list holds 34 pieces, so n must not exceed that.
    auto firstPieces = [&](std::size_t n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text += std::string(pieces[i]) + "/";
        return text;
    };

    // 30 pieces with the final '/': obstacles kept; difficulty Normal, no gauge, no revival.
    const StageRunRecord thirty = StageRunRecord::Parse(firstPieces(30));
    EXPECT_EQ(thirty.HorizontalObstacle, 4);
    EXPECT_EQ(thirty.VerticalObstacle, -3);
    // The sample has difficulty 2, gauge 4.75 and one revival, so the values here can only come
    // from the defaults.
    EXPECT_EQ(thirty.Difficulty, 1);
    EXPECT_EQ(thirty.PetUltimateGauge, -1.0f);
    EXPECT_EQ(thirty.PetRevivalLeft, 0);
    EXPECT_EQ(thirty.StageIndex, 3);
    EXPECT_EQ(*thirty.MapBlockDataDict, *full.MapBlockDataDict);
    const std::string written = StageRunRecord::ToText(thirty);
    EXPECT_EQ(RecordText::Split(written, '/').size(), 34u);
    // These 13 characters are the obstacles 4 and -3 taken from the short text, followed by the
    // three filled-in pieces: difficulty 1, gauge -1 and revivals 0.
    EXPECT_EQ(written.substr(written.size() - 13), "/4/-3/1/-1/0/");

    // 28 pieces: no obstacles either.
    const StageRunRecord twentyEight = StageRunRecord::Parse(firstPieces(28));
    EXPECT_EQ(twentyEight.HorizontalObstacle, 0);
    EXPECT_EQ(twentyEight.VerticalObstacle, 0);
    EXPECT_EQ(twentyEight.Difficulty, 1);
    EXPECT_EQ(*twentyEight.PassiveSkills, *full.PassiveSkills);
    // Without the final '/' as well.
    std::string bare = firstPieces(28);
    // With the final '/' a split gives an empty 29th piece, without it just 28. Both forms must
    // read as the same record.
    bare.pop_back();
    EXPECT_EQ(StageRunRecord::ToText(StageRunRecord::Parse(bare)), StageRunRecord::ToText(twentyEight));
}

// Only 1 and 2 come back as they were; 0, 3 and -2 come back as 1. Having 2 in the list shows that
// the fallback is not applied to each value.
TEST(StageRunRecordTest, DifficultyOutsideNormalAndHardReadsNormal) {
    for (int stored : {0, 3, -2, 1, 2}) {
        StageRunRecord record = SampleRecord();
        record.Difficulty = stored;
        const StageRunRecord back = StageRunRecord::Parse(StageRunRecord::ToText(record));
        EXPECT_EQ(back.Difficulty, (stored == 1 || stored == 2) ? stored : 1) << stored;
    }
}

TEST(StageRunRecordTest, EmptyOrDamagedTextGivesAnEmptyInvalidRecord) {
    const std::string good = StageRunRecord::ToText(SampleRecord());
    std::string badNumber = good;
    // The text starts with the stage number 3, which becomes "x", so the first piece is no longer
    // a number.
    badNumber.replace(0, 1, "x");
    std::string badBlock = good;
    // Cuts ",90" off the first block, which leaves it with three of its four comma-separated
    // parts.
    badBlock.replace(badBlock.find("MAP_T1_2,90"), 11, "MAP_T1_2");
    const std::vector<std::string> texts = {"", "1/2/3/", badNumber, badBlock, "garbage"};
    for (const std::string& text : texts) {
        const StageRunRecord record = StageRunRecord::Parse(text);
        EXPECT_FALSE(record.IsValid()) << text;
        // The text has to equal that of a default record, so one bad piece discards the good ones
        // too: in badBlock the stage 3 stands before the damage and still must not survive.
        EXPECT_EQ(StageRunRecord::ToText(record), StageRunRecord::ToText(StageRunRecord())) << text;
    }
}

TEST(StageRunRecordTest, ResetGivesDefaultsAndNewSharedObjects) {
    StageRunRecord record = SampleRecord();
    // These copies keep the old objects alive across Reset, so that their contents can be checked
    // afterwards.
    const auto oldMap = record.MapBlockDataDict;
    const auto oldActive = record.ActiveSkills;
    record.Reset();
    EXPECT_FALSE(record.IsValid());
    EXPECT_EQ(record.StageIndex, 0);
    EXPECT_EQ(record.Difficulty, 1);
    EXPECT_EQ(record.RemainPeriodTime, -1.0f);
    EXPECT_EQ(record.PlayerHp, 1000.0f);
    EXPECT_EQ(*record.WeaponSkillLevels, (WeaponSkillLevelArray{1, 0, 0}));
    EXPECT_EQ(*record.ActiveSkills, (SkillIdArray{0, 0, 0, 0}));
    // Whoever still holds the old objects keeps their contents.
    EXPECT_NE(record.MapBlockDataDict, oldMap);
    EXPECT_EQ(oldMap->size(), 2u);
    EXPECT_EQ((*oldActive)[0], 101002);
    // The "//" is the empty map. After it come level 1, experience 0 and 1000 HP, then four zero
    // counters, weapon levels 1/0/0, eight empty skill slots, two obstacles, and at the end
    // difficulty 1, gauge -1 and revivals 0.
    EXPECT_EQ(StageRunRecord::ToText(StageRunRecord()), "0/0/-1/0/0/0/0/0/0//1/0/1000/0/0/0/0/1/0/0/0/0/0/0/0/0/0/0/0/0/1/-1/0/");
}

TEST(StageRunRecordTest, ValidityNeedsStagePeriodAndDifficulty) {
    StageRunRecord record = SampleRecord();
    EXPECT_TRUE(record.IsValid());
    record.SpawnPeriodIndex = 0;  // taken after the last period left the queue
    EXPECT_FALSE(record.IsValid());
    // Restores the period first, so that the zero stage alone makes the record invalid.
    record = SampleRecord();
    record.StageIndex = 0;
    EXPECT_FALSE(record.IsValid());
}

TEST(StageRunRecordTest, PendingSkillPick) {
    struct Case {
        WeaponSkillLevelArray weapon;
        SkillIdArray active;
        SkillIdArray passive;
        int level;
        bool pending;
    };
    // The chosen levels are the weapon levels plus the level at the end of each skill id. In the
    // first row 2 + 1 + 0 and the 2 of 101002 make 5, below player level 6, so a pick is open. The
    // fourth row adds up to 15 + 20 + 20 = 55, below 99, but nothing is left to raise; in the last
    // row a single passive at 4 is enough to open a pick again.
    const std::vector<Case> cases = {
        {{2, 1, 0}, {101002, 0, 0, 0}, {0, 0, 0, 0}, 6, true},   // 5 < 6
        {{2, 1, 0}, {101002, 0, 0, 0}, {0, 0, 0, 0}, 5, false},  // every level chosen
        {{1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 1, false},       // a fresh stage
        {{5, 5, 5}, {101005, 102005, 103005, 104005}, {201005, 202005, 203005, 204005}, 99, false},  // all at 5
        {{5, 5, 5}, {101005, 102005, 103005, 104005}, {201005, 202005, 203005, 204004}, 99, true},
    };
    for (const Case& c : cases) {
        StageRunRecord record;
        *record.WeaponSkillLevels = c.weapon;
        *record.ActiveSkills = c.active;
        *record.PassiveSkills = c.passive;
        record.PlayerLevel = c.level;
        EXPECT_EQ(record.HasPendingSkillPick(), c.pending) << c.level;
    }
}

class BattleStateTest : public playerdata_test::GameDataTest {
protected:
    // Reads the raw stored text instead of the record in memory, which tells a capture that was
    // saved from one that was not. A missing key gives "<absent>", which no record writes.
    std::string SavedText(GameDataManager* data) {
        return data->Save().Load<std::string>(data->GetSaveKey(SaveKeyType::BATTLE_DATA), std::string("<absent>"));
    }
};

TEST_F(BattleStateTest, CaptureSharesTheSkillArraysAndSavesOnlyWhenAsked) {
    GameDataManager* data = Start();
    // A reference, so the later changes to the stage are what the next capture sees.
    BattleStageSnapshot& stage = scene_->RunningStage;  // as the scene side reports the running stage
    stage.StageIndex = 2;
    stage.Difficulty = 2;
    stage.SpawnPeriodIndex = 201;
    stage.RemainPeriodTime = 1.0f;
    stage.ElapsedPlayTime = 95.5f;
    stage.PlayerPosition = {3.0f, 0.0f, -4.0f};
    // Taken after Start and before the capture, so the comparison holds whatever the start itself
    // stored.
    const std::string before = SavedText(data);

    // The first argument says whether the record is also written to the store. Stage, difficulty,
    // period, times and position are not passed: they come from the scene's snapshot. Of the
    // arguments, 4 is the player level, 33 the kills, 120 the gold and 3.5 the pet gauge.
    data->CaptureBattleState(false, 4, 12.5f, 640.0f, 33, 120, 2, 5, 3.5f, 1);
    EXPECT_EQ(SavedText(data), before);  // memory only
    ASSERT_TRUE(data->BattleRecord);
    EXPECT_EQ(data->BattleRecord->StageIndex, 2);
    EXPECT_EQ(data->BattleRecord->Difficulty, 2);
    EXPECT_EQ(data->BattleRecord->SpawnPeriodIndex, 201);
    EXPECT_EQ(data->BattleRecord->RemainPeriodTime, 1.0f);
    EXPECT_EQ(data->BattleRecord->ElapsedPlayTime, 95.5f);
    EXPECT_EQ(data->BattleRecord->PlayerPosition, engine::float3(3.0f, 0.0f, -4.0f));
    EXPECT_EQ(data->BattleRecord->KillCount, 33);
    // Compares the pointers: record and manager must hold the same array, not two equal ones.
    EXPECT_EQ(data->BattleRecord->ActiveSkills, data->BattleActiveSkills);
    EXPECT_TRUE(data->BattleRecord->IsValid());

    // A level-up choice writes through the manager's array into the record.
    (*data->BattleActiveSkills)[0] = 101001;
    data->CaptureBattleState(true, 5, 0.0f, 640.0f, 40, 150, 2, 5, -1.0f, 0);
    const StageRunRecord saved = StageRunRecord::Parse(SavedText(data));
    // No skill was passed to the capture; the id reached the saved text through the shared array.
    EXPECT_EQ((*saved.ActiveSkills)[0], 101001);
    EXPECT_EQ(saved.PlayerLevel, 5);
    EXPECT_EQ(saved.GainGold, 150);
    EXPECT_EQ(saved.PetUltimateGauge, -1.0f);

    // A boss period stores -1; with the last period gone the record is no longer valid.
    stage.SpawnPeriodIndex = 202;
    stage.RemainPeriodTime = -1.0f;
    data->CaptureBattleState(false, 5, 0.0f, 640.0f, 40, 150, 2, 5, -1.0f, 0);
    EXPECT_EQ(data->BattleRecord->SpawnPeriodIndex, 202);
    EXPECT_EQ(data->BattleRecord->RemainPeriodTime, -1.0f);
    stage.SpawnPeriodIndex = 0;
    data->CaptureBattleState(true, 5, 0.0f, 640.0f, 40, 150, 2, 5, -1.0f, 0);
    EXPECT_EQ(data->BattleRecord->SpawnPeriodIndex, 0);
    EXPECT_FALSE(StageRunRecord::Parse(SavedText(data)).IsValid());
}

TEST_F(BattleStateTest, WithoutAStageTheCaptureIsNotValid) {
    GameDataManager* data = Start();
    // The slot is emptied after Start, so the capture is what has to cope with it. It must still
    // produce a record, with stage and period left at 0, which the passed values cannot make
    // valid.
    PortSlot<PlayerDataScenePort>::Install(nullptr);  // no scene side at all
    data->CaptureBattleState(false, 4, 12.5f, 640.0f, 33, 120, 2, 5, 3.5f, 1);
    ASSERT_TRUE(data->BattleRecord);
    EXPECT_EQ(data->BattleRecord->StageIndex, 0);
    EXPECT_EQ(data->BattleRecord->SpawnPeriodIndex, 0);
    EXPECT_FALSE(data->BattleRecord->IsValid());
}

TEST_F(BattleStateTest, ClearLeavesAnInvalidSavedRecordAndNewArrays) {
    GameDataManager* data = Start();
    // The default difficulty 1 is accepted, so a stage and a period are enough to make this record
    // valid.
    StageRunRecord running;
    running.StageIndex = 2;
    running.SpawnPeriodIndex = 3;
    (*running.ActiveSkills)[0] = 101002;
    data->SaveBattleRecord(std::make_shared<StageRunRecord>(running));
    GameDataManager* restarted = Start();  // the load step shares the loaded record's arrays
    ASSERT_TRUE(restarted->BattleRecord->IsValid());
    EXPECT_EQ(restarted->BattleActiveSkills, restarted->BattleRecord->ActiveSkills);
    // Held across the clear to tell a replaced array from one that was overwritten in place.
    const auto oldArray = restarted->BattleActiveSkills;

    restarted->ClearBattleState();
    EXPECT_FALSE(restarted->BattleRecord->IsValid());
    EXPECT_FALSE(StageRunRecord::Parse(SavedText(restarted)).IsValid());
    // Clearing stores the text of a default record rather than leaving the old one, so the next
    // start reads an invalid record.
    EXPECT_EQ(SavedText(restarted), StageRunRecord::ToText(StageRunRecord()));
    EXPECT_EQ(*restarted->BattleWeaponSkillLevels, (WeaponSkillLevelArray{1, 0, 0}));
    EXPECT_EQ(*restarted->BattleActiveSkills, (SkillIdArray{0, 0, 0, 0}));
    EXPECT_EQ((*oldArray)[0], 101002);  // the shared array was replaced, not emptied

    // A choice after the clear changes the manager's new arrays, not the stored record.
    (*restarted->BattleActiveSkills)[1] = 104001;
    // After a load or a capture both hold the same array; after a clear they must not, or this
    // choice would show up in the cleared record.
    EXPECT_NE(restarted->BattleRecord->ActiveSkills, restarted->BattleActiveSkills);
    EXPECT_EQ((*restarted->BattleRecord->ActiveSkills)[1], 0);
    EXPECT_FALSE(Start()->BattleRecord->IsValid());
}

}  // namespace
