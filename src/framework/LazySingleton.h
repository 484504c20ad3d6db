#pragma once
// Plain singleton created on first access through T's public parameterless constructor.
#include <memory>

template <class T>
class LazySingleton {
public:
    static T& Instance() {
        if (!instance_) instance_ = std::make_unique<T>();
        return *instance_;
    }
    static bool HasInstance() { return instance_ != nullptr; }
    // Deletes the instance; the next Instance creates a new one.
    static void ReleaseInstance() { instance_.reset(); }

private:
    static inline std::unique_ptr<T> instance_;
};
