/*
 * Holds the steps of one grant and runs them one per call, in order.
 */
#include "ui/shop/ProductGrantQueue.h"

void ProductGrantQueue::Set(std::vector<Step> steps) {
    steps_.clear();
    for (Step& step : steps) steps_.push_back(std::move(step));
}

void ProductGrantQueue::RunNext() {
    while (!steps_.empty()) {
        // Taken off the queue before it runs, because a step may itself call RunNext.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        if (step) {
            step();
            return;
        }
    }
}
