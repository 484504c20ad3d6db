/*
 * Steps a boss through two slash-separated text lists, one of attack types and one of times,
 * paired by index. Execute starts at entry 0, reserves the next entry when the current one is
 * reported done, or counts its time down. A reservation fills NextAtkPattern, and the countdown
 * rests until that field is None again.
 */
#include "enemies/EnemyAttackPatternReserveJob.h"

#include <string_view>

#include "framework/CellNumberParser.h"

namespace {

constexpr char Separator = '/';

// Calls take(cell) for each "/"-separated cell in order until it returns false; no allocation.
template <class F>
void ForEachCell(std::string_view text, F&& take) {
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(Separator, start);
        const std::string_view cell = at == std::string_view::npos ? text.substr(start) : text.substr(start, at - start);
        // The last cell has no separator after it, and going on would wrap: npos + 1 is 0, so the
        // walk would begin again at the front. An empty text still yields one empty cell.
        if (!take(cell) || at == std::string_view::npos) return;
        start = at + 1;
    }
}

// The idx-th kept entry of the pattern list and the number of kept entries.
struct PatternScan {
    int Count = 0;
    int Found = 0;
};

// One pass gives both the entry and the count: "3/0/5" with idx 1 finds 5 and counts 2, because
// the 0 is skipped. An idx of -1 matches no entry and leaves a pure count.
PatternScan ScanPattern(std::string_view text, int idx) {
    PatternScan scan;
    ForEachCell(text, [&](std::string_view cell) {
        const auto value = CellNumberParser::ParseInt(cell);
        if (!value || *value <= 0) return true;
        if (scan.Count == idx) scan.Found = *value;
        ++scan.Count;
        return true;
    });
    return scan;
}

}  // namespace

EnemyAttackType EnemyAttackPatternReserveJob::GetEnemyAttackPattern(const engine::FixedString32Bytes& atkPatternStr,
                                                                    int idx) {
    if (idx < 0) return EnemyAttackType::None;
    const PatternScan scan = ScanPattern(atkPatternStr.View(), idx);
    return idx < scan.Count ? static_cast<EnemyAttackType>(scan.Found) : EnemyAttackType::None;
}

int EnemyAttackPatternReserveJob::GetEnemyAttackPatternCount(const engine::FixedString32Bytes& atkPatternStr) {
    return ScanPattern(atkPatternStr.View(), -1).Count;
}

float EnemyAttackPatternReserveJob::GetEnemyAttackPatternDuration(const engine::FixedString64Bytes& atkPatternCoolStr,
                                                                  int idx) {
    float found = 1.0f;
    if (idx < 0) return found;
    int kept = 0;
    ForEachCell(atkPatternCoolStr.View(), [&](std::string_view cell) {
        const auto value = CellNumberParser::ParseFloat(cell, true);
        if (!value) return true;
        // Only readable cells advance the index. A time of 0 is kept here although an attack type
        // of 0 is dropped from its list, so the two lists line up only if each keeps the same
        // cells.
        if (kept++ == idx) {
            found = *value;
            return false;
        }
        return true;
    });
    return found;
}

void EnemyAttackPatternReserveJob::ReserveNextAtkPattern(EnemyUnitCompData& enemy, EnemyAttackPatternCompData& pattern) {
    // With three entries the index runs 0, 1, 2, 0. With a single entry it stays at 0, so the same
    // attack is reserved again.
    pattern.CurrAtkPatternIdx = pattern.CurrAtkPatternIdx < pattern.AtkPatternCnt - 1 ? pattern.CurrAtkPatternIdx + 1 : 0;
    pattern.RemainAtkPatternTime = GetEnemyAttackPatternDuration(pattern.AtkPatternCoolStr, pattern.CurrAtkPatternIdx);
    // Without this reset the next update would find the flag still set and move on by another
    // entry.
    enemy.IsAtkPatternDone = false;
    enemy.NextAtkPattern = GetEnemyAttackPattern(pattern.AtkPatternStr, pattern.CurrAtkPatternIdx);
}

void EnemyAttackPatternReserveJob::Execute(EnemyUnitCompData& enemy, EnemyAttackPatternCompData& pattern) const {
    if (enemy.CurrAtkPattern == EnemyAttackType::None) {
        const EnemyAttackType first = GetEnemyAttackPattern(pattern.AtkPatternStr, 0);
        // Nothing has been written yet, so a boss without a usable first entry stays unstarted and
        // is tried again on the next update.
        if (first == EnemyAttackType::None) return;
        enemy.IsAtkPatternDone = false;
        enemy.CurrAtkPattern = first;
        enemy.NextAtkPattern = EnemyAttackType::None;
        // The count is stored once at the start, and ReserveNextAtkPattern relies on it to know
        // where to wrap.
        pattern.AtkPatternCnt = GetEnemyAttackPatternCount(pattern.AtkPatternStr);
        pattern.CurrAtkPatternIdx = 0;
        pattern.RemainAtkPatternTime = GetEnemyAttackPatternDuration(pattern.AtkPatternCoolStr, 0);
    } else if (enemy.IsAtkPatternDone) {
        ReserveNextAtkPattern(enemy, pattern);
    } else if (enemy.NextAtkPattern == EnemyAttackType::None) {
        pattern.RemainAtkPatternTime -= DeltaTime;
        // A remaining time of exactly 0 does not reserve yet; that waits for the next update with
        // a positive time step.
        if (pattern.RemainAtkPatternTime < 0.0f) ReserveNextAtkPattern(enemy, pattern);
    }
}
