#pragma once
// A list of handlers run in the order they were added (button clicks, value changes).
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Handler = std::function<void(Args...)>;
  void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllListeners() { handlers_.clear(); }
  std::size_t ListenerCount() const { return handlers_.size(); }
  void Invoke(Args... args) const {
    const auto copy = handlers_;  // a handler may change the list
    for (const Handler& h : copy)
      if (h) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace engine
