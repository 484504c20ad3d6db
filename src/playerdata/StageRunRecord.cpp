/*
 * Turns a stage snapshot into one text of '/'-ended pieces and back again. Both directions go by
 * position: the order of the Append calls in ToText must match the indexes Parse reads, and a new
 * field can only go at the end if older texts are still to load. Parse starts from a default
 * record, lets a PieceReader fill it and note failures in a single flag, and looks at that flag
 * once at the end. The caller therefore gets either a fully read record or a default one, which
 * IsValid rejects.
 */
#include "playerdata/StageRunRecord.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/RecordText.h"

namespace {

// Three weapon, four active and four passive slots. HasPendingSkillPick multiplies this by the top
// level, so it must change along with the array sizes.
constexpr int kSkillSlots = 11;
// Also the bound for the unchecked reads in Parse: the highest index read without a fallback is 24
// + 3 = 27.
constexpr int kOldestPieceCount = 28;  // texts written before the obstacle coordinates existed

// Reads pieces in order; the first one that does not read marks the whole text as damaged.
class PieceReader {
public:
    explicit PieceReader(const std::vector<std::string_view>& pieces) : pieces_(pieces) {}

    // A failed read gives 0 and sets the flag instead of stopping, so the caller can go on
    // assigning but must check damaged() before using the result. The index must be in range.
    std::int32_t Int(std::size_t index) {
        auto value = RecordText::ParseInt(pieces_[index]);
        if (!value) damaged_ = true;
        return value.value_or(0);
    }
    float Float(std::size_t index) {
        auto value = RecordText::ParseFloat(pieces_[index]);
        if (!value) damaged_ = true;
        return value.value_or(0.0f);
    }
    // A piece that an older writer left out (absent or empty) reads as the fallback.
    std::int32_t OptionalInt(std::size_t index, std::int32_t fallback) {
        // Only a missing or empty piece counts as old. A piece with unreadable content goes on to
        // Int and marks the text as damaged.
        if (index >= pieces_.size() || pieces_[index].empty()) return fallback;
        return Int(index);
    }
    float OptionalFloat(std::size_t index, float fallback) {
        if (index >= pieces_.size() || pieces_[index].empty()) return fallback;
        return Float(index);
    }
    bool damaged() const { return damaged_; }
    void MarkDamaged() { damaged_ = true; }

private:
    // Borrowed, not copied: the vector, and the text its views point into, must outlive the
    // reader.
    const std::vector<std::string_view>& pieces_;
    bool damaged_ = false;
};

// Reads entries of the form column,row,name,angle parted by '|'. For example "2,1,A,90" stores
// name A with angle 90 under the key {2, 1}. Blocks read before a bad entry stay in the map, which
// does no harm because Parse drops the whole record once the flag is set.
void ReadMapBlocks(std::string_view piece, MapBlockDataMap& blocks, PieceReader& reader) {
    for (std::string_view entry : RecordText::Split(piece, '|')) {
        // An empty dictionary is saved as an empty piece, which must not count as damage.
        if (entry.empty()) continue;
        auto values = RecordText::Split(entry, ',');
        if (values.size() < 4) {
            reader.MarkDamaged();
            return;
        }
        auto column = RecordText::ParseInt(values[0]);
        auto row = RecordText::ParseInt(values[1]);
        auto angle = RecordText::ParseFloat(values[3]);
        if (!column || !row || !angle) {
            reader.MarkDamaged();
            return;
        }
        // The name is copied into its own string because the view ends with the text. If a
        // coordinate occurs twice, the later entry wins.
        blocks[{*column, *row}] = MapBlockEntry{std::string(values[2]), *angle};
    }
}

// The '/' follows even an empty piece, which keeps every later piece at its fixed index.
void Append(std::string& text, const std::string& piece) {
    text += piece;
    text += '/';
}

}  // namespace

// Reset also allocates the shared arrays and the dictionary, which Parse dereferences without a
// null check.
StageRunRecord::StageRunRecord() { Reset(); }

void StageRunRecord::Reset() {
    StageIndex = 0;
    Difficulty = 1;
    SpawnPeriodIndex = 0;
    RemainPeriodTime = -1.0f;
    ElapsedPlayTime = 0.0f;
    PlayerPosition = glm::vec3(0.0f, 0.0f, 0.0f);
    HorizontalBlock = 0;
    VerticalBlock = 0;
    HorizontalObstacle = 0;
    VerticalObstacle = 0;
    // Copying a record copies only this pointer and those of the skill arrays, so copies share
    // their contents until one of them is reset.
    MapBlockDataDict = std::make_shared<MapBlockDataMap>();
    PlayerLevel = 1;
    PlayerExp = 0.0f;
    PlayerHp = 1000.0f;
    KillCount = 0;
    GainGold = 0;
    GainGem = 0;
    GainChip = 0;
    WeaponSkillLevels = NewWeaponSkillLevels();
    ActiveSkills = NewSkillIds();
    PassiveSkills = NewSkillIds();
    PetUltimateGauge = -1.0f;
    PetRevivalLeft = 0;
}

bool StageRunRecord::IsValid() const { return Difficulty > 0 && StageIndex > 0 && SpawnPeriodIndex > 0; }

// Adds up all skill levels and compares the sum with the player level. A new record has weapon
// levels {1, 0, 0} and player level 1, so 1 < 1 is false; at level 2 with the same skills a pick
// is pending. An id ending in 003 adds 3, an empty slot (0) adds nothing, and a null array is
// skipped.
bool StageRunRecord::HasPendingSkillPick() const {
    long long sum = 0;
    if (WeaponSkillLevels)
        for (std::int32_t level : *WeaponSkillLevels) sum += level;
    if (ActiveSkills)
        for (std::int32_t id : *ActiveSkills) sum += id % 1000;
    if (PassiveSkills)
        for (std::int32_t id : *PassiveSkills) sum += id % 1000;
    // With every slot at the top level nothing is left to pick, however far the player level has
    // risen.
    return sum != static_cast<long long>(kSkillSlots) * GameTuningConstants::MaxSkillLevel && sum < PlayerLevel;
}

std::shared_ptr<WeaponSkillLevelArray> StageRunRecord::NewWeaponSkillLevels() {
    return std::make_shared<WeaponSkillLevelArray>(WeaponSkillLevelArray{1, 0, 0});
}

std::shared_ptr<SkillIdArray> StageRunRecord::NewSkillIds() {
    return std::make_shared<SkillIdArray>(SkillIdArray{0, 0, 0, 0});
}

std::string StageRunRecord::ToText(const StageRunRecord& r) {
    std::string text;
    Append(text, RecordText::Int(r.StageIndex));
    Append(text, RecordText::Int(r.SpawnPeriodIndex));
    Append(text, RecordText::Float(r.RemainPeriodTime));
    Append(text, RecordText::Float(r.ElapsedPlayTime));
    Append(text, RecordText::Float(r.PlayerPosition.x));
    Append(text, RecordText::Float(r.PlayerPosition.y));
    Append(text, RecordText::Float(r.PlayerPosition.z));
    Append(text, RecordText::Int(r.HorizontalBlock));
    Append(text, RecordText::Int(r.VerticalBlock));
    std::string blocks;
    if (r.MapBlockDataDict) {
        for (const auto& [coord, entry] : *r.MapBlockDataDict) {
            if (!blocks.empty()) blocks += '|';
            // Nothing is escaped, so a block name must not contain ',', '|' or '/'; any of them
            // would shift the values when read back.
            blocks += RecordText::Int(coord.first) + ',' + RecordText::Int(coord.second) + ',' + entry.Name + ',' +
                      RecordText::Float(entry.Angle);
        }
    }
    Append(text, blocks);
    Append(text, RecordText::Int(r.PlayerLevel));
    Append(text, RecordText::Float(r.PlayerExp));
    Append(text, RecordText::Float(r.PlayerHp));
    Append(text, RecordText::Int(r.KillCount));
    Append(text, RecordText::Int(r.GainGold));
    Append(text, RecordText::Int(r.GainGem));
    Append(text, RecordText::Int(r.GainChip));
    // A null array is written as its starting values, so the skills always fill pieces 17 to 27
    // and the pieces after them do not move.
    const WeaponSkillLevelArray weapon = r.WeaponSkillLevels ? *r.WeaponSkillLevels : WeaponSkillLevelArray{1, 0, 0};
    const SkillIdArray active = r.ActiveSkills ? *r.ActiveSkills : SkillIdArray{};
    const SkillIdArray passive = r.PassiveSkills ? *r.PassiveSkills : SkillIdArray{};
    for (std::int32_t v : weapon) Append(text, RecordText::Int(v));
    for (std::int32_t v : active) Append(text, RecordText::Int(v));
    for (std::int32_t v : passive) Append(text, RecordText::Int(v));
    Append(text, RecordText::Int(r.HorizontalObstacle));
    Append(text, RecordText::Int(r.VerticalObstacle));
    Append(text, RecordText::Int(r.Difficulty));
    Append(text, RecordText::Float(r.PetUltimateGauge));
    Append(text, RecordText::Int(r.PetRevivalLeft));
    return text;
}

StageRunRecord StageRunRecord::Parse(std::string_view text) {
    StageRunRecord record;
    if (text.empty()) return record;
    const std::vector<std::string_view> pieces = RecordText::Split(text, '/');
    if (pieces.size() < static_cast<std::size_t>(kOldestPieceCount)) {
        engine::Log::Warning("StageRunRecord", "battle record has too few pieces; it is not resumed");
        return StageRunRecord();
    }
    PieceReader read(pieces);
    record.StageIndex = read.Int(0);
    record.SpawnPeriodIndex = read.Int(1);
    record.RemainPeriodTime = read.Float(2);
    record.ElapsedPlayTime = read.Float(3);
    // The compiler may evaluate these three reads in any order; that is harmless because each
    // names its own index.
    record.PlayerPosition = glm::vec3(read.Float(4), read.Float(5), read.Float(6));
    record.HorizontalBlock = read.Int(7);
    record.VerticalBlock = read.Int(8);
    ReadMapBlocks(pieces[9], *record.MapBlockDataDict, read);
    record.PlayerLevel = read.Int(10);
    record.PlayerExp = read.Float(11);
    record.PlayerHp = read.Float(12);
    record.KillCount = read.Int(13);
    record.GainGold = read.Int(14);
    record.GainGem = read.Int(15);
    record.GainChip = read.Int(16);
    for (std::size_t i = 0; i < 3; ++i) (*record.WeaponSkillLevels)[i] = read.Int(17 + i);
    for (std::size_t i = 0; i < 4; ++i) (*record.ActiveSkills)[i] = read.Int(20 + i);
    for (std::size_t i = 0; i < 4; ++i) (*record.PassiveSkills)[i] = read.Int(24 + i);
    record.HorizontalObstacle = read.OptionalInt(28, 0);
    record.VerticalObstacle = read.OptionalInt(29, 0);
    // The '/' after the last piece can leave an empty piece behind it, so emptiness is tested as
    // well as the count. The difficulty piece decides for the pet pieces too: without it they are
    // not looked at.
    if (pieces.size() > 30 && !pieces[30].empty()) {
        const std::int32_t difficulty = read.Int(30);
        // A number other than 1 or 2 becomes 1 without counting as damage, while a piece that is
        // not a number still sets the flag through Int.
        record.Difficulty = (difficulty == 1 || difficulty == 2) ? difficulty : 1;
        record.PetUltimateGauge = read.OptionalFloat(31, -1.0f);
        record.PetRevivalLeft = read.OptionalInt(32, 0);
    } else {
        record.Difficulty = 1;
        record.PetUltimateGauge = -1.0f;
        record.PetRevivalLeft = 0;
    }
    // Checked after the last read, so one test covers every piece. The half-filled record is
    // thrown away, not repaired.
    if (read.damaged()) {
        engine::Log::Warning("StageRunRecord", "battle record does not read; it is not resumed");
        return StageRunRecord();
    }
    return record;
}
