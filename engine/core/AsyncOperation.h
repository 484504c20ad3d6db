#pragma once
// Something that finishes later (a web request, a background load). A routine can wait for it with
// `co_await WaitFor(operation)`; the frame loop polls isDone() at the routine step.
namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
};

}  // namespace engine
