/*
 * Runs the daily and weekly missions through their cycle: a due period is rebuilt from the tables,
 * progress turns Ing into Complete, and a claim turns Complete into Rewarded. The points of
 * Rewarded missions then open the five tiers, each with a mark holding its amount and claimed
 * flag. Clock, table rows and saving are reached through the host. A reset happens only in
 * GetMissions with refreshIfDue set; the other methods work on the lists as they stand.
 */
#include "playerdata/MissionProgressBook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/DateTime.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/MissionBookHost.h"
#include "playerdata/RecordText.h"
#include "tables/TableMission.h"
#include "tables/TableMissionPointReward.h"

namespace {

// GetPointRatio divides by this, so 40 points give 0.4 and reach Per40.
constexpr float kPointsForFullRatio = 100.0f;

// Halves go to the even neighbour: 4.5 has floor 4 and stays 4, while 7.5 has floor 7 and becomes
// 8. The test is != 0.0 because fmod keeps the sign: for -2.5 the floor is -3, fmod gives -1, and
// the result is -2.
std::int32_t RoundHalfEven(double value) {
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) floor += 1.0;
    return static_cast<std::int32_t>(floor);
}

// The invariant general date-time form: "12/25/2026 13:05:09".
std::string StampText(engine::DateTime t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", t.Month(), t.Day(), t.Year(), t.Hour(),
                  t.Minute(), t.Second());
    return buffer;
}

// Reads what StampText writes, also without leading zeros, and gives nothing for a malformed text
// or an impossible date.
std::optional<engine::DateTime> ParseStamp(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The extra %c catches trailing text: "12/25/2026 13:05:09x" converts seven items instead of
    // six and is refused.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &month, &day, &year, &hour, &minute, &second, &tail) != 6)
        return std::nullopt;
    // Month and year are tested before DaysInMonth is called, so that call gets only values in
    // range.
    if (month < 1 || month > 12 || year < 1 || year > 9999 || day < 1 ||
        day > engine::DateTime::DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return std::nullopt;
    return engine::DateTime(year, month, day, hour, minute, second);
}

// The share of full points a tier needs. The -1 for a step without a tier must be tested before
// comparing, since any ratio would exceed it.
float Threshold(MissionPointStep step) {
    switch (step) {
        case MissionPointStep::Per20: return 0.2f;
        case MissionPointStep::Per40: return 0.4f;
        case MissionPointStep::Per60: return 0.6f;
        case MissionPointStep::Per80: return 0.8f;
        case MissionPointStep::Per100: return 1.0f;
        default: return -1.0f;
    }
}

bool IsDailyOrWeekly(MissionPeriodType period) {
    return period == MissionPeriodType::Daily || period == MissionPeriodType::Weekly;
}

// Steps count from 1 and entries from 0, so step 3 reads entry 2. There are two kinds of "no
// mark": null when the array has no such entry, and a pointer to an empty optional when the entry
// is absent. Callers test both.
const std::optional<MissionRewardMark>* MarkFor(const MissionPointMarks& marks, MissionPointStep step) {
    const int index = static_cast<int>(step) - 1;
    if (index < 0 || index >= static_cast<int>(marks.size())) return nullptr;
    return &marks[static_cast<std::size_t>(index)];
}

}  // namespace

// Resolved on each call, so a host set later takes effect at once.
MissionBookHost& MissionProgressBook::host() const { return Host ? *Host : DefaultMissionBookHost(); }

// Here and in marksOf, every period other than Daily means weekly. Methods that change or hand out
// a mission by period therefore need their own check first.
std::vector<MissionRecord>& MissionProgressBook::listOf(MissionPeriodType period) {
    return period == MissionPeriodType::Daily ? DailyMissions : WeeklyMissions;
}
const std::vector<MissionRecord>& MissionProgressBook::listOf(MissionPeriodType period) const {
    return period == MissionPeriodType::Daily ? DailyMissions : WeeklyMissions;
}
MissionPointMarks& MissionProgressBook::marksOf(MissionPeriodType period) {
    return period == MissionPeriodType::Daily ? DailyPointMarks : WeeklyPointMarks;
}
const MissionPointMarks& MissionProgressBook::marksOf(MissionPeriodType period) const {
    return period == MissionPeriodType::Daily ? DailyPointMarks : WeeklyPointMarks;
}

// False for a period that is neither daily nor weekly. An empty stamp is due without asking the
// clock.
bool MissionProgressBook::IsResetDue(MissionPeriodType period) const {
    if (!IsDailyOrWeekly(period)) return false;
    const std::string& stamp = period == MissionPeriodType::Daily ? DailyResetStamp : WeeklyResetStamp;
    if (stamp.empty()) return true;
    // A stamp that does not read comes only from a damaged save: rebuilding is the safe answer.
    const std::optional<engine::DateTime> last = ParseStamp(stamp);
    if (!last) return true;
    const engine::DateTime now = host().Now();
    if (period == MissionPeriodType::Daily) return now.DayOfYear() != last->DayOfYear();
    return !CommonExtensionUtil::IsSameWeek(now, *last);
}

// The rebuild comes before the address is taken. The pointer is to the book's own member, so it
// outlives later rebuilds, but pointers to single missions do not.
std::vector<MissionRecord>* MissionProgressBook::GetMissions(MissionPeriodType period, bool refreshIfDue) {
    if (period == MissionPeriodType::None) return nullptr;
    if (refreshIfDue && IsResetDue(period)) rebuild(period);
    return &listOf(period);
}

// The new stamp and the missions it stands for are one save.
void MissionProgressBook::rebuild(MissionPeriodType period) {
    // The group handle is held until the function returns, so the stamp, mission and mark saves
    // all happen within its lifetime.
    MissionBookHost& h = host();
    const std::shared_ptr<void> saved = h.GroupSaves();
    const std::string stamp = StampText(h.Now());
    if (period == MissionPeriodType::Daily)
        DailyResetStamp = stamp;
    else
        WeeklyResetStamp = stamp;
    h.SaveResetStamp(period, stamp);

    // Read once, so missions and tiers of one period are scaled alike.
    const float factor = h.GetRewardFactor();
    std::vector<MissionRecord> missions;
    for (const Ostra79::TableMission* row : h.GetMissionRows()) {
        // Null rows and rows of the other period are skipped; table order becomes list order.
        if (!row || row->MISSION_PERIOD != static_cast<int>(period)) continue;
        MissionRecord record(*row, factor);
        h.SaveMission(record);
        missions.push_back(record);
    }
    // Replaces the whole list: progress and completed but unclaimed missions of the old period are
    // dropped.
    listOf(period) = std::move(missions);

    MissionPointMarks marks;
    for (int step = 1; step <= PointTierCount; ++step) {
        const Ostra79::TableMissionPointReward* row =
            h.GetMissionPointRewardRow(period, static_cast<MissionPointStep>(step));
        // A missing row still gets a mark, with amount 0, so a rebuilt array has five present
        // entries.
        marks.emplace_back(MissionRewardMark(GetScaledPointReward(row, factor)));
    }
    marksOf(period) = std::move(marks);
    // The text is made from the stored marks, because the local vector has been moved from.
    h.SavePointMarks(period == MissionPeriodType::Daily, PointMarksToText(marksOf(period)));
}

// Advances each mission of the type in both lists, so one event can count for a daily and a weekly
// mission.
void MissionProgressBook::AddProgress(MissionType type, std::int32_t amount) {
    MissionBookHost& h = host();
    const std::shared_ptr<void> saved = h.GroupSaves();
    for (std::vector<MissionRecord>* list : {&DailyMissions, &WeeklyMissions}) {
        for (MissionRecord& mission : *list) {
            // Only missions still running are touched, so a completed or claimed one is neither
            // changed nor saved again.
            if (mission.Type != type || mission.State != MissionState::Ing || mission.Progress >= mission.GoalCount)
                continue;
            // Added in 64 bits so that a large amount cannot overflow before the cap. Progress 8
            // of 10 plus 5 gives 13, is cut to 10, and the mission becomes Complete.
            const long long next = static_cast<long long>(mission.Progress) + amount;
            mission.Progress = static_cast<std::int32_t>(std::min<long long>(next, mission.GoalCount));
            if (mission.Progress == mission.GoalCount) mission.State = MissionState::Complete;
            h.SaveMission(mission);
        }
    }
}

// Marks the mission as claimed and saves it, but pays nothing itself; the caller learns from true
// that the claim counted. A second claim fails because the state is already Rewarded.
bool MissionProgressBook::ClaimMission(MissionPeriodType period, std::int32_t missionIndex) {
    if (!IsDailyOrWeekly(period)) return false;
    std::vector<MissionRecord>& list = listOf(period);
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const MissionRecord& m) { return m.MissionIndex == missionIndex; });
    if (it == list.end() || it->State != MissionState::Complete) return false;
    it->State = MissionState::Rewarded;
    host().SaveMission(*it);
    return true;
}

// Only claimed missions count, and the result stays within 0 to 1: negative points count as 0 and
// a sum of 130 gives 1. An empty list gives 0.
float MissionProgressBook::GetPointRatio(MissionPeriodType period) const {
    const std::vector<MissionRecord>& list = listOf(period);
    if (list.empty()) return 0.0f;
    long long points = 0;
    for (const MissionRecord& m : list)
        if (m.State == MissionState::Rewarded) points += std::max(0, m.MissionPoint);
    return std::min(1.0f, static_cast<float>(points) / kPointsForFullRatio);
}

// The plain sum, without the cap or the lower bound that GetPointRatio applies.
std::int32_t MissionProgressBook::GetPointTotal(MissionPeriodType period) const {
    long long points = 0;
    for (const MissionRecord& m : listOf(period))
        if (m.State == MissionState::Rewarded) points += m.MissionPoint;
    return static_cast<std::int32_t>(points);
}

// Looks at State alone. MissionRecord::GetProgress relies on this count, so calling GetProgress
// from here would make the two recurse.
std::int32_t MissionProgressBook::CountRewarded(MissionPeriodType period) const {
    return static_cast<std::int32_t>(std::count_if(listOf(period).begin(), listOf(period).end(),
                                                   [](const MissionRecord& m) { return m.State == MissionState::Rewarded; }));
}

// The claimed flag is looked at first, so a claimed tier stays Rewarded whatever the ratio is.
// Otherwise the ratio decides: 60 points make Per20 to Per60 Complete and leave Per80 at Ing.
MissionState MissionProgressBook::GetPointRewardState(MissionPeriodType period, MissionPointStep step) const {
    const std::optional<MissionRewardMark>* mark = MarkFor(marksOf(period), step);
    if (mark && *mark && (*mark)->IsReceived) return MissionState::Rewarded;
    const float threshold = Threshold(step);
    if (threshold < 0.0f) return MissionState::Ing;
    return GetPointRatio(period) >= threshold ? MissionState::Complete : MissionState::Ing;
}

// Comes from the mark, not the table, so a later change of factor does not alter it before the
// next rebuild.
std::int32_t MissionProgressBook::GetPointRewardAmount(MissionPeriodType period, MissionPointStep step) const {
    const std::optional<MissionRewardMark>* mark = MarkFor(marksOf(period), step);
    return (mark && *mark) ? (*mark)->RewardAmount : 0;
}

// All refusals come before the flag is set: tier not reached or already claimed, no row, no
// equipment room, wrong period, absent mark. A refused claim thus leaves the tier unclaimed and
// saves nothing.
bool MissionProgressBook::ClaimPointReward(MissionPeriodType period, MissionPointStep step) {
    if (GetPointRewardState(period, step) != MissionState::Complete) return false;
    MissionBookHost& h = host();
    const Ostra79::TableMissionPointReward* row = h.GetMissionPointRewardRow(period, step);
    if (!row || !h.HasEquipRoomForPointReward(*row)) return false;
    if (!IsDailyOrWeekly(period)) return false;
    MissionPointMarks& marks = marksOf(period);
    const int index = static_cast<int>(step) - 1;
    if (index < 0 || index >= static_cast<int>(marks.size()) || !marks[static_cast<std::size_t>(index)]) return false;
    marks[static_cast<std::size_t>(index)]->IsReceived = true;
    h.SavePointMarks(period == MissionPeriodType::Daily, PointMarksToText(marks));
    return true;
}

// A completed mission answers at once; the tiers are examined only when none is found and the
// caller asks for them.
bool MissionProgressBook::HasClaimableDaily(bool includePointRewards) const {
    for (const MissionRecord& m : DailyMissions)
        if (m.State == MissionState::Complete) return true;
    if (!includePointRewards) return false;
    for (int step = 1; step <= PointTierCount; ++step)
        if (GetPointRewardState(MissionPeriodType::Daily, static_cast<MissionPointStep>(step)) == MissionState::Complete)
            return true;
    return false;
}

bool MissionProgressBook::HasClaimableWeekly(bool includePointRewards) const {
    for (const MissionRecord& m : WeeklyMissions)
        if (m.State == MissionState::Complete) return true;
    if (!includePointRewards) return false;
    for (int step = 1; step <= PointTierCount; ++step)
        if (GetPointRewardState(MissionPeriodType::Weekly, static_cast<MissionPointStep>(step)) == MissionState::Complete)
            return true;
    return false;
}

bool MissionProgressBook::HasAnyClaimable() const { return HasClaimableDaily(true) || HasClaimableWeekly(true); }

// The first match in the list's present order. The pointer goes into the vector, so a rebuild
// invalidates it and reordering may put another mission behind it.
MissionRecord* MissionProgressBook::FindMission(MissionPeriodType period, MissionType type) {
    if (!IsDailyOrWeekly(period)) return nullptr;
    std::vector<MissionRecord>& list = listOf(period);
    auto it = std::find_if(list.begin(), list.end(), [&](const MissionRecord& m) { return m.Type == type; });
    return it == list.end() ? nullptr : &*it;
}

// Must keep the same filter and cap as AddProgress, or the preview will differ from what is then
// applied.
std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> MissionProgressBook::PreviewProgress(
    MissionType type, std::int32_t amount) const {
    std::vector<std::pair<std::int32_t, std::int32_t>> changes;
    for (const std::vector<MissionRecord>* list : {&DailyMissions, &WeeklyMissions}) {
        for (const MissionRecord& m : *list) {
            if (m.Type != type || m.State != MissionState::Ing || m.Progress >= m.GoalCount) continue;
            const long long next = static_cast<long long>(m.Progress) + amount;
            changes.emplace_back(m.MissionIndex, static_cast<std::int32_t>(std::min<long long>(next, m.GoalCount)));
        }
    }
    if (changes.empty()) return std::nullopt;
    return changes;
}

// The product is formed in float and then rounded: 5 gold at factor 1.5 is 7.5 and gives 8. Other
// reward types ignore the factor.
std::int32_t MissionProgressBook::GetScaledPointReward(const Ostra79::TableMissionPointReward* row, float factor) {
    if (!row) return 0;
    if (row->REWARD_TYPE != static_cast<int>(RewardType::Gold)) return row->REWARD_VALUE;
    return RoundHalfEven(static_cast<double>(static_cast<float>(row->REWARD_VALUE) * factor));
}

std::string MissionProgressBook::PointMarksToText(const MissionPointMarks& marks) {
    std::string text;
    for (const std::optional<MissionRewardMark>& mark : marks) {
        // An absent entry still writes its '/', which keeps later tiers in position: 100 claimed,
        // absent, 50 claimed gives "100,True//50,True/".
        if (mark) text += RecordText::Int(mark->RewardAmount) + ',' + RecordText::Bool(mark->IsReceived);
        text += '/';
    }
    return text;
}

void MissionProgressBook::ParsePointMarks(std::string_view text, MissionPointMarks& marks) {
    if (marks.empty()) marks.assign(PointTierCount, std::nullopt);
    if (text.empty()) return;
    const std::vector<std::string_view> pieces = RecordText::Split(text, '/');
    // Bounded by both sizes: surplus pieces are ignored and missing ones leave their entries as
    // they were.
    for (std::size_t i = 0; i < pieces.size() && i < marks.size(); ++i) {
        if (pieces[i].empty()) continue;
        const std::vector<std::string_view> values = RecordText::Split(pieces[i], ',');
        MissionRewardMark mark;
        // An unreadable amount stays 0 and an unreadable or missing flag stays false, yet the
        // entry counts as present.
        if (auto amount = RecordText::ParseInt(values[0])) mark.RewardAmount = *amount;
        if (values.size() > 1)
            if (auto received = RecordText::ParseBool(values[1])) mark.IsReceived = *received;
        marks[i] = mark;
    }
}
