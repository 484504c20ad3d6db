/*
 * Keeps the largest value seen, so a longer time is better.
 */
#include "playerdata/StageClearRecord.h"

#include <algorithm>

bool StageClearRecord::UpdateBestValue(float value) {
    BestPlayTime = std::max(BestPlayTime, value);
    return BestPlayTime == value;
}
