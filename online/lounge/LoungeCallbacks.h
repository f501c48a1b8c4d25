#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace online {

// The lounge client's notifications, handed to whoever listens: the client loaded,
// unloaded, and the player chose an in-game menu link inside the lounge (with its
// code). The client may call from a thread of its own; a handler added is combined
// into its list without a lock, and a raise calls the list as it stands.
class LoungeCallbacks {
 public:
  using Handler = std::function<void()>;
  using CodeHandler = std::function<void(const std::string& code)>;

  void AddSdkLoadedHandler(Handler handler) { Add(loaded_, std::move(handler)); }
  void AddSdkUnloadedHandler(Handler handler) { Add(unloaded_, std::move(handler)); }
  void AddMenuCodeHandler(CodeHandler handler) { Add(menuCode_, std::move(handler)); }

  void RaiseSdkLoaded() const { Raise(loaded_); }
  void RaiseSdkUnloaded() const { Raise(unloaded_); }
  void RaiseMenuCode(const std::string& code) const { Raise(menuCode_, code); }

 private:
  template <class H>
  using List = std::atomic<std::shared_ptr<const std::vector<H>>>;

  template <class H>
  static void Add(List<H>& list, H handler) {
    std::shared_ptr<const std::vector<H>> seen = list.load();
    std::shared_ptr<const std::vector<H>> next;
    do {
      auto grown =
          seen ? std::make_shared<std::vector<H>>(*seen) : std::make_shared<std::vector<H>>();
      grown->push_back(handler);
      next = std::move(grown);
    } while (!list.compare_exchange_weak(seen, next));
  }
  template <class H, class... Args>
  static void Raise(const List<H>& list, const Args&... args) {
    if (auto handlers = list.load())
      for (const H& h : *handlers) h(args...);
  }

  List<Handler> loaded_;
  List<Handler> unloaded_;
  List<CodeHandler> menuCode_;
};

}  // namespace online
