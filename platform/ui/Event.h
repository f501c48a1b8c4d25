#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ui {

// A widget event with listeners, as buttons and sliders fire them. A listener
// may add or remove listeners while the event runs; that takes effect next time.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& e : copy) e.listener(args...);
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace ui
