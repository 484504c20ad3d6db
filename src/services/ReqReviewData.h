#pragma once
// Tuning of the store-review request. The popup text holds the two characters backslash and n
// where a line breaks.
#include <string>
#include <vector>

#include "services/ReviewConditionType.h"

struct ReqReviewData {
    std::string StrPopupText;
    ReviewConditionType ConditionType = ReviewConditionType::None;
    std::vector<int> StageConditionList;
    float PlayTimeCondition = 0.0f;
    int MaxRequestCount = 0;
};
