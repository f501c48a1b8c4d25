#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace core {

// The network watchdog: the first step of the start-up chain and, from then on, a
// guard for the whole run. Every frame it shows the network panel while offline and
// hides it otherwise, and tells the pause arbiter (PauseArbiter), which freezes the
// game while the network is lost. On its first frame it reports its step done,
// whatever the network state.
class NetworkCheck : public engine::Component {
 public:
  // Offline when the time service has failed more polls than this in a row.
  static constexpr int kMaxFailedPolls = 2;

  engine::Ref<engine::Object> networkPanel;
  bool networkSw = false;       // forces the offline state in a development run
  bool developmentRun = false;  // a development build run with its switches on
  // The platform's internet reachability and the time service's failure counter
  // (TimeServer.networkCount); empty functions read reachable and 0.
  std::function<bool()> reachable;
  std::function<int()> networkCount;

  void Update() override;
  bool Offline() const;

 private:
  bool reported = false;
};

}  // namespace core
