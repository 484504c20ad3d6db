#pragma once
// The pattern list and clock of a boss whose attack kind is Pattern.
#include "engine/math/FixedString.h"

struct EnemyAttackPatternCompData {
    engine::FixedString32Bytes AtkPatternStr;      // EnemyAttackType values separated by "/"
    engine::FixedString64Bytes AtkPatternCoolStr;  // seconds per entry, separated by "/"
    int AtkPatternCnt = 0;
    int CurrAtkPatternIdx = 0;
    float RemainAtkPatternTime = 0.0f;
};
