#pragma once

#include <array>
#include <cstddef>

#include "platform/engine/Singleton.h"

namespace core {

// Why the game stands still. Each cause is reported by its owner, which also shows
// that cause's own panel or cover.
enum class PauseCause : size_t {
  NetworkLost,  // the network watchdog
  ClockOff,     // the clock guard: the device clock is more than 3 minutes off
  Uploading,    // a cloud upload is under way
  Uploaded,     // a cloud upload has completed: the run is over
};

// The one writer of the time scale: once a frame, after every update and routine,
// 0 while any cause holds and 1 otherwise. Several guards used to set the time
// scale each on its own, and whichever wrote last undid the others' pause.
class PauseArbiter : public engine::Singleton<PauseArbiter> {
 public:
  static constexpr size_t kCauseCount = 4;

  void Set(PauseCause cause, bool holds) { causes_[static_cast<size_t>(cause)] = holds; }
  bool Holds(PauseCause cause) const { return causes_[static_cast<size_t>(cause)]; }
  bool Paused() const;

  void LateUpdate() override { Apply(); }
  // Writes the time scale now; LateUpdate does it every frame.
  void Apply();

 private:
  std::array<bool, kCauseCount> causes_{};
};

// Reports a cause to the world's arbiter; nothing happens when there is none.
void ReportPause(PauseCause cause, bool holds);

}  // namespace core
