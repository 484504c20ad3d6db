#include "engine/sdk/AdsSdk.h"

namespace engine {

void AdsSdk::Poll() {
  // Events queued by handlers wait for the next poll.
  std::deque<std::function<void(const AdsListener&)>> now;
  now.swap(events_);
  for (auto& event : now) event(listener_);
}

}  // namespace engine
