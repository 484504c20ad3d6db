#pragma once
// The record of one stage in one difficulty: cleared, best play time, and the three one-time
// rewards (4-minute, 7-minute and first clear).

class StageClearRecord {
public:
    int StageIndex = 0;
    bool Cleared = false;
    float BestPlayTime = 0.0f;
    bool Flag1 = false;  // 4-minute reward taken
    bool Flag2 = false;  // 7-minute reward taken
    bool Flag3 = false;  // first-clear reward taken
    int Difficulty = 1;  // DifficultyType, Normal when constructed

    StageClearRecord() = default;
    StageClearRecord(int stageIndex, int difficulty) : StageIndex(stageIndex), Difficulty(difficulty) {}

    float GetBestValue() const { return BestPlayTime; }
    // True when the stored best now equals the value: a new best or a tie.
    bool UpdateBestValue(float value);
};
