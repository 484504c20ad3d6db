#pragma once
// What a review request waits for: nothing, the clear of listed stages, or play time.
enum class ReviewConditionType { None = 0, Stage = 1, Time = 2 };
