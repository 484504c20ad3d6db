#pragma once
// The ad-mediation service: initialise with a key, load / check / show interstitial, rewarded and
// banner ads by unit id, and hear about it through the listener. Events are queued and delivered by
// Poll() on the main thread (once a frame), never from inside the call that caused them.
#include <deque>
#include <functional>
#include <string>

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class BannerPosition { BottomCenter, TopCenter };

struct AdsListener {
  std::function<void()> OnInitialized;
  std::function<void(AdFormat, const std::string& unitId)> OnLoaded;
  std::function<void(AdFormat, const std::string& unitId, int errorCode)> OnLoadFailed;
  std::function<void(AdFormat, const std::string& unitId)> OnDisplayed;
  std::function<void(AdFormat, const std::string& unitId, int errorCode)> OnDisplayFailed;
  std::function<void(AdFormat, const std::string& unitId)> OnHidden;
  std::function<void(AdFormat, const std::string& unitId)> OnClicked;
  std::function<void(const std::string& unitId)> OnRewardReceived;
  std::function<void(AdFormat, const std::string& unitId, double revenue)> OnRevenuePaid;
};

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;
  void SetListener(AdsListener listener) { listener_ = std::move(listener); }
  virtual const char* Name() const = 0;
  virtual void Initialize(const std::string& sdkKey) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId) = 0;
  virtual void CreateBanner(const std::string& unitId, BannerPosition position, unsigned int backgroundRgba) = 0;
  // Delivers the events queued since the last call, in order.
  void Poll();

 protected:
  void Queue(std::function<void(const AdsListener&)> event) { events_.push_back(std::move(event)); }
  AdsListener listener_;

 private:
  std::deque<std::function<void(const AdsListener&)>> events_;
};

}  // namespace engine
