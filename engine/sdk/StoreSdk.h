#pragma once
// The in-app store: readiness, a request to get ready (called back once it has tried), localised
// price texts by store product id, and purchases confirmed or refused through a callback.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct PurchaseResult {
  bool Success = false;
  std::string ProductId;
  std::string Error;
};

class StoreSdk {
 public:
  virtual ~StoreSdk() = default;
  virtual bool IsReady() const = 0;
  virtual void Initialize(std::function<void(bool ready)> callback) = 0;
  virtual std::string GetPriceText(const std::string& productId) const = 0;
  virtual void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> callback) = 0;
};

// The desktop has no store to pay in: it is ready at once, prices come from a table the game sets
// (an unknown product has an empty price), and purchases of known products are confirmed. The test
// fake can hold readiness, refuse purchases or keep them pending until the test answers.
class DesktopStoreSdk : public StoreSdk {
 public:
  bool IsReady() const override { return ready_; }
  void Initialize(std::function<void(bool)> callback) override;
  std::string GetPriceText(const std::string& productId) const override;
  void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> callback) override;

  void SetPrice(const std::string& productId, const std::string& priceText) { prices_[productId] = priceText; }

 protected:
  bool ready_ = false;
  std::map<std::string, std::string> prices_;
};

class FakeStoreSdk : public DesktopStoreSdk {
 public:
  void Initialize(std::function<void(bool)> callback) override;
  void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> callback) override;

  void SetInitializeSucceeds(bool v) { initSucceeds_ = v; }
  enum class PurchaseMode { Confirm, Refuse, Pending };
  void SetPurchaseMode(PurchaseMode m) { mode_ = m; }
  // Answers the oldest pending purchase.
  bool AnswerPending(bool success);
  const std::vector<std::string>& purchases() const { return purchases_; }

 private:
  bool initSucceeds_ = true;
  PurchaseMode mode_ = PurchaseMode::Confirm;
  std::vector<std::string> purchases_;
  std::vector<std::pair<std::string, std::function<void(const PurchaseResult&)>>> pending_;
};

}  // namespace engine
