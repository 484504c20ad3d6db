#pragma once
// The steps of a grant shown one after another: each reward popup's close runs the next step. Null
// steps are skipped.
#include <deque>
#include <functional>
#include <vector>

class ProductGrantQueue {
public:
    using Step = std::function<void()>;

    void Set(std::vector<Step> steps);
    // Runs the first step that is not null; nothing once the queue is empty.
    void RunNext();
    bool Empty() const { return steps_.empty(); }

private:
    std::deque<Step> steps_;
};
