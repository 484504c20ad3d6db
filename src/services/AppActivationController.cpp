/*
 * Starts the social service on Awake and reports activations through one guarded helper, used both
 * by the service's answer and by the resume event.
 */
#include "services/AppActivationController.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/sdk/Sdk.h"

void AppActivationController::Awake() {
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) engine::Time::SetTargetFrameRate(60);
    // The callback holds a weak pointer, so it does not keep the flag alive; once OnDestroy resets
    // it, a late answer sees it expired and does nothing.
    std::weak_ptr<bool> alive = alive_;
    engine::Sdk::Social().Initialize([alive] {
        if (!alive.expired()) Activate();
    });
}

void AppActivationController::OnApplicationPause(bool paused) {
    if (!paused) Activate();
}

void AppActivationController::OnDestroy() { alive_.reset(); }

void AppActivationController::Activate() {
    // A resume can come before the service is up. It is then skipped, and the initialisation
    // callback reports the activation instead.
    if (engine::Sdk::Social().IsInitialized()) engine::Sdk::Social().ActivateApp();
}
