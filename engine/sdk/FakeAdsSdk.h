#pragma once
// A scriptable ad service for tests: it records every call, and loads and shows end the way the
// test says (loads succeed by default; shows complete, are closed before the reward, or fail to
// display). Initialisation finishes on the next poll unless held.
#include <string>
#include <vector>

#include "engine/sdk/DesktopAdsSdk.h"

namespace engine {

class FakeAdsSdk : public DesktopAdsSdk {
 public:
  enum class ShowOutcome { Complete, ClosedEarly, DisplayFailed };

  const char* Name() const override { return "FakeAds"; }
  void Initialize(const std::string& sdkKey) override;
  void Load(AdFormat format, const std::string& unitId) override;
  void Show(AdFormat format, const std::string& unitId) override;

  void HoldInitialization(bool hold) { holdInit_ = hold; }
  void FinishInitialization();
  void SetLoadsSucceed(bool succeed) { loadsSucceed_ = succeed; }
  void SetShowOutcome(ShowOutcome outcome) { outcome_ = outcome; }
  void MarkLoaded(AdFormat format, const std::string& unitId) { loaded_.insert({format, unitId}); }

  const std::vector<std::string>& calls() const { return calls_; }
  std::string lastKey;

 private:
  bool holdInit_ = false;
  bool loadsSucceed_ = true;
  ShowOutcome outcome_ = ShowOutcome::Complete;
  std::vector<std::string> calls_;
};

}  // namespace engine
