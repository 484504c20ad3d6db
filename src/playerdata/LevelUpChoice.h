#pragma once
// One entry offered by the level-up skill choice: a weapon-skill tier, an active or passive skill
// id, or a recovery.
#include "playerdata/PlayerDataEnums.h"

class LevelUpChoice {
public:
    int Type = 0;   // LevelUpChoiceType
    int Value = 0;  // tier 1..3, or a skill table id, or 0

    LevelUpChoice() = default;
    LevelUpChoice(int type, int value) : Type(type), Value(value) {}
    LevelUpChoice(LevelUpChoiceType type, int value) : Type(static_cast<int>(type)), Value(value) {}

    bool operator==(const LevelUpChoice&) const = default;
};
