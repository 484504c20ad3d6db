#pragma once
// Starts the social service and reports an app activation once it is up and at every resume.
#include <memory>

#include "engine/core/Component.h"

class AppActivationController : public engine::Component {
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    static void Activate();
    // Cleared on destruction, so a late answer of the service finds nothing to call.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
