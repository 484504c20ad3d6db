/*
 * Keeps the retry count for one ad unit: a failure first uses up immediate retries, and after that
 * CanReload makes further loads wait.
 */
#include "services/AdUnitState.h"

void AdUnitState::OnLoadResult(bool loaded, const std::function<void()>& retry, double now) {
    IsLoaded = loaded;
    LastLoadTime = now;
    if (loaded) {
        RetryCount = 0;
        return;
    }
    // The count goes up before retry runs, so a retry that fails within the same call still comes
    // to an end. With MaxRetry = 3, the first three failures each retry and the fourth does not.
    if (RetryCount < MaxRetry) {
        ++RetryCount;
        if (retry) retry();
    }
}

// The comparison is strict: with a wait of 30 and a last failure at 100, a reload is refused at
// 130 and allowed just after it.
bool AdUnitState::CanReload(double seconds, double now) const {
    return !IsLoaded && RetryCount >= MaxRetry && now - LastLoadTime > seconds;
}
