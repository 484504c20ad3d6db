#pragma once
// A list of handlers run in the order they were added (button clicks, value changes). A handler may
// carry the name of the game operation it calls ("UIPanel_Result.OnClickLobby"), so that an input
// script can find a button by what it does rather than by where it is.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Handler = std::function<void(Args...)>;
  void AddListener(Handler handler, std::string name = {}) {
    handlers_.push_back({std::move(handler), std::move(name)});
  }
  void RemoveAllListeners() { handlers_.clear(); }
  std::size_t ListenerCount() const { return handlers_.size(); }
  bool HasListenerNamed(std::string_view name) const {
    for (const Entry& e : handlers_)
      if (!e.name.empty() && e.name == name) return true;
    return false;
  }
  void Invoke(Args... args) const {
    const auto copy = handlers_;  // a handler may change the list
    for (const Entry& e : copy)
      if (e.handler) e.handler(args...);
  }

 private:
  struct Entry {
    Handler handler;
    std::string name;
  };
  std::vector<Entry> handlers_;
};

}  // namespace engine
