#pragma once
// Start-up, stages and the return to the lobby. The stage and difficulty that is played or about
// to be played are kept here.
#include <cstdint>

#include "framework/MonoSingletonDontDestory.h"

class GameMainManager : public MonoSingletonDontDestory<GameMainManager> {
public:
    std::int32_t CurrStage = 1;
    std::int32_t CurrDifficulty = 1;  // DifficultyType
};
