/*
 * Builds a mission from its table row, reports its progress and converts it to and from saved
 * text. ToText and Parse share one fixed order of pieces, so a change to either must be made in
 * both.
 */
#include "playerdata/MissionRecord.h"

#include <cmath>
#include <vector>

#include "playerdata/MissionBookHost.h"
#include "playerdata/MissionProgressBook.h"
#include "playerdata/RecordText.h"
#include "tables/TableMission.h"

namespace {

// Nearest integer, halves to the even neighbour (7.5 -> 8, 4.5 -> 4).
std::int32_t RoundHalfEven(double value) {
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) floor += 1.0;
    return static_cast<std::int32_t>(floor);
}

// The mission table holds its reward kind as a reward type (3 Gem, 4 Gold, 6 weapon chips); the
// mission is paid in goods. Kinds that are not goods (boxes, packages, pets) pay nothing here.
GoodsType GoodsOfRewardType(int rewardType) {
    switch (static_cast<RewardType>(rewardType)) {
        case RewardType::Gem: return GoodsType::Gem;
        case RewardType::Gold: return GoodsType::Gold;
        case RewardType::WChip: return GoodsType::Chip;
        default: return GoodsType::None;
    }
}

// The slash follows every piece, the last one too.
void Append(std::string& text, const std::string& piece) {
    text += piece;
    text += '/';
}

}  // namespace

MissionRecord::MissionRecord(const Ostra79::TableMission& row, float factor)
    : MissionIndex(row.MISSION_INDEX),
      Type(static_cast<MissionType>(row.MISSION_TYPE)),
      GoalCount(row.MISSION_CNT),
      MissionPoint(row.MISSION_POINT),
      RewardGoods(GoodsOfRewardType(row.REWARD_TYPE)),
      State(MissionState::Ing),
      Progress(0) {
    // RewardGoods is already set by the initialiser list, so only gold takes the factor: 3 gold at
    // 1.5 is 4.5 and gives 4, while 3 gems stay 3.
    const float scale = RewardGoods == GoodsType::Gold ? factor : 1.0f;
    RewardCount = RoundHalfEven(static_cast<double>(static_cast<float>(row.REWARD_CNT) * scale));
}

// For DailyMissionClear the stored Progress is bypassed and the number is counted anew on each
// call, from the manager's book even if this record belongs to another.
std::int32_t MissionRecord::GetProgress() const {
    if (Type != MissionType::DailyMissionClear) return Progress;
    const MissionProgressBook* book = DefaultMissionBookHost().ManagerBook();
    return book ? book->CountRewarded(MissionPeriodType::Daily) : 0;
}

// A goal of 0 would divide by zero, hence the early 0. The result is not capped: a live count of 6
// against a goal of 5 gives 1.2.
float MissionRecord::GetProgressRatio() const {
    if (GoalCount == 0) return 0.0f;
    return static_cast<float>(GetProgress()) / static_cast<float>(GoalCount);
}

// Tests the stored Progress, not the live count of GetProgress.
bool MissionRecord::IsInProgress() const { return State == MissionState::Ing && Progress < GoalCount; }

std::string MissionRecord::ToText(const MissionRecord& r) {
    std::string text;
    Append(text, RecordText::Int(r.MissionIndex));
    Append(text, MissionTypeName(r.Type));
    Append(text, RecordText::Int(r.GoalCount));
    Append(text, RecordText::Int(r.MissionPoint));
    Append(text, GoodsTypeName(r.RewardGoods));
    Append(text, RecordText::Int(r.RewardCount));
    Append(text, MissionStateName(r.State));
    // The stored value is saved, not the live count.
    Append(text, RecordText::Int(r.Progress));
    return text;
}

MissionRecord MissionRecord::Parse(std::string_view text) {
    MissionRecord record;
    if (text.empty()) return record;
    const std::vector<std::string_view> pieces = RecordText::Split(text, '/');
    // A piece past the end reads as empty text, so a short save needs no length checks below.
    auto piece = [&](std::size_t i) { return i < pieces.size() ? pieces[i] : std::string_view{}; };
    if (auto v = RecordText::ParseInt(piece(0))) record.MissionIndex = *v;
    if (auto v = ParseMissionType(piece(1))) record.Type = *v;
    if (auto v = RecordText::ParseInt(piece(2))) record.GoalCount = *v;
    if (auto v = RecordText::ParseInt(piece(3))) record.MissionPoint = *v;
    if (auto v = ParseGoodsType(piece(4))) record.RewardGoods = *v;
    if (auto v = RecordText::ParseInt(piece(5))) record.RewardCount = *v;
    // A name or number that does not read leaves the state at None, which is neither running nor
    // claimable.
    if (auto v = ParseMissionState(piece(6))) record.State = *v;
    if (auto v = RecordText::ParseInt(piece(7))) record.Progress = *v;
    return record;
}
