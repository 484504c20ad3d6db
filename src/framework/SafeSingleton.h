#pragma once
// Plain (non-scene) singleton created on first access through T's non-public parameterless
// constructor; T declares `friend class SafeSingleton<T>;`. A T that anyone could construct or copy
// cannot be kept single, so first access then fails.
#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Format.h"
#include "framework/TypeNameUtil.h"

template <class T>
class SafeSingleton {
public:
    static T& Instance() {
        T* instance = instance_.load(std::memory_order_acquire);
        if (!instance) instance = CreateInstance();
        return *instance;
    }

protected:
    SafeSingleton() = default;

private:
    static T* CreateInstance() {
        std::lock_guard<std::mutex> lock(lock_);
        T* instance = instance_.load(std::memory_order_relaxed);
        if (instance) return instance;
        if constexpr (std::is_default_constructible_v<T> || std::is_copy_constructible_v<T> ||
                      std::is_move_constructible_v<T>) {
            throw std::logic_error(engine::Format::String(
                "{0} has at least one accesible ctor making it impossible to enforce singleton behaviour",
                TypeNameUtil::ShortName<T>()));
        } else {
            owner_.reset(new T());
            instance_.store(owner_.get(), std::memory_order_release);
            return owner_.get();
        }
    }

    static inline std::mutex lock_;
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::unique_ptr<T> owner_;
};
