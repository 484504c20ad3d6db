#pragma once
// Walks the pattern list of a pattern boss: takes the first entry, runs the current entry's time
// down and, when it is over or the state machine reports the entry's attack as done, reserves the
// next entry (cycling after the last), whose time then stands until the state machine takes it over.
// The lists stay text in the component and are read in place at every start and reservation.
#include "engine/math/FixedString.h"
#include "world/EnemyAttackPatternCompData.h"
#include "world/EnemyUnitCompData.h"

struct EnemyAttackPatternReserveJob {
    float DeltaTime = 0.0f;

    void Execute(EnemyUnitCompData& enemy, EnemyAttackPatternCompData& pattern) const;

    // Entry idx of the pattern list (cells that are not whole numbers, and numbers of 0 or less,
    // are left out); None outside the list.
    static EnemyAttackType GetEnemyAttackPattern(const engine::FixedString32Bytes& atkPatternStr, int idx);
    static int GetEnemyAttackPatternCount(const engine::FixedString32Bytes& atkPatternStr);
    // Entry idx of the time list (cells that are not numbers are left out); 1 outside the list.
    static float GetEnemyAttackPatternDuration(const engine::FixedString64Bytes& atkPatternCoolStr, int idx);
    static void ReserveNextAtkPattern(EnemyUnitCompData& enemy, EnemyAttackPatternCompData& pattern);
};
