#pragma once
// Where a lower layer finds the port that the front layer installed for it at start-up. Until one
// is installed (and in tests that install none) Get returns a default port whose members do
// nothing, so the lower layers work alone.
template <class T>
class PortSlot {
public:
    static T& Get() { return installed_ != nullptr ? *installed_ : Default(); }
    // Null uninstalls.
    static void Install(T* port) { installed_ = port; }
    static bool IsInstalled() { return installed_ != nullptr; }

private:
    static T& Default() {
        static T fallback;
        return fallback;
    }
    static inline T* installed_ = nullptr;
};
