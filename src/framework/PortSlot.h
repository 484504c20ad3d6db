#pragma once
// Where a lower layer finds the implementation of one of its ports. A port is a class whose virtual
// operations do nothing by default; the front layer installs an implementation that reaches the
// managers and screens at start-up (flow/ScenePorts). Until then, and after an uninstall, Get gives
// a do-nothing instance of the port itself, so the lower layers run and test on their own.
// Main thread only, like the scene side that the ports reach.
#include <memory>
#include <utility>

template <class Port>
class PortSlot {
public:
    static Port& Get() { return installed_ ? *installed_ : *Fallback(); }
    // The installed implementation, else the shared do-nothing one; never null.
    static std::shared_ptr<Port> Shared() { return installed_ ? installed_ : Fallback(); }
    static bool IsInstalled() { return installed_ != nullptr; }
    // Null uninstalls.
    static void Install(std::shared_ptr<Port> port) { installed_ = std::move(port); }

private:
    static const std::shared_ptr<Port>& Fallback() {
        static const std::shared_ptr<Port> noop = std::make_shared<Port>();
        return noop;
    }
    static inline std::shared_ptr<Port> installed_;
};
