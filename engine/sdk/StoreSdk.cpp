/*
 * Decides purchases in two ways: the desktop form looks at its readiness and price table, the fake
 * follows the mode set by the test. Callbacks run before the call returns, except in Pending mode,
 * where they wait in a queue for AnswerPending().
 */
#include "engine/sdk/StoreSdk.h"

namespace engine {

void DesktopStoreSdk::Initialize(std::function<void(bool)> callback) {
  ready_ = true;
  if (callback) callback(true);
}

std::string DesktopStoreSdk::GetPriceText(const std::string& productId) const {
  auto it = prices_.find(productId);
  return it == prices_.end() ? std::string() : it->second;
}

void DesktopStoreSdk::Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> callback) {
  // A product counts as known once it has a price entry, even an empty one.
  PurchaseResult result{ready_ && prices_.count(productId) > 0, productId, ""};
  if (!result.Success) result.Error = ready_ ? "unknown product" : "store not ready";
  if (callback) callback(result);
}

void FakeStoreSdk::Initialize(std::function<void(bool)> callback) {
  ready_ = initSucceeds_;
  if (callback) callback(ready_);
}

void FakeStoreSdk::Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> callback) {
  // Recorded in every mode, without looking at readiness or prices.
  purchases_.push_back(productId);
  switch (mode_) {
    case PurchaseMode::Confirm:
      if (callback) callback({true, productId, ""});
      return;
    case PurchaseMode::Refuse:
      if (callback) callback({false, productId, "refused"});
      return;
    case PurchaseMode::Pending: pending_.emplace_back(productId, std::move(callback)); return;
  }
}

bool FakeStoreSdk::AnswerPending(bool success) {
  if (pending_.empty()) return false;
  auto [id, callback] = std::move(pending_.front());
  // Removed before the callback runs, so the callback may start another purchase that joins the
  // queue.
  pending_.erase(pending_.begin());
  if (callback) callback({success, id, success ? "" : "refused"});
  return true;
}

}  // namespace engine
