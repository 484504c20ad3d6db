#pragma once
// Plain singleton whose first constructed object registers itself; later objects are not stored.
// An object that is destroyed while registered releases the registration, so Instance never hands
// out a destroyed object.
template <class T>
class RegisteredSingleton {
public:
    static T* Instance() { return instance_ ? static_cast<T*>(instance_) : nullptr; }
    static bool HasInstance() { return instance_ != nullptr; }
    void ReleaseInstance() { instance_ = nullptr; }

protected:
    RegisteredSingleton() {
        if (!instance_) instance_ = this;
    }
    RegisteredSingleton(const RegisteredSingleton&) : RegisteredSingleton() {}
    RegisteredSingleton& operator=(const RegisteredSingleton&) { return *this; }
    ~RegisteredSingleton() {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline RegisteredSingleton* instance_ = nullptr;
};
