#pragma once
// The social SDK: initialise with a completion callback, report app activations.
#include <functional>

namespace engine {

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
};

// Desktop and test form: initialised at once (unless held), counting activations.
class DesktopSocialSdk : public SocialSdk {
 public:
  void Initialize(std::function<void()> onInitialized) override {
    pending_ = std::move(onInitialized);
    if (!hold_) FinishInitialization();
  }
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override { ++activations_; }
  void HoldInitialization(bool hold) { hold_ = hold; }
  void FinishInitialization() {
    initialized_ = true;
    if (auto callback = std::move(pending_)) callback();
  }
  int activations() const { return activations_; }

 private:
  bool hold_ = false;
  bool initialized_ = false;
  int activations_ = 0;
  std::function<void()> pending_;
};

using FakeSocialSdk = DesktopSocialSdk;

}  // namespace engine
