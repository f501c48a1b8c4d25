/*
 * Combines the reported pause causes into one time scale, so clearing one leaves the game paused
 * while another still holds.
 */
#include "core/time/PauseArbiter.h"

#include <algorithm>

namespace core {

bool PauseArbiter::Paused() const {
  return std::any_of(causes_.begin(), causes_.end(), [](bool holds) { return holds; });
}

void PauseArbiter::Apply() {
  world().time().timeScale = Paused() ? 0.0f : 1.0f;
}

void ReportPause(PauseCause cause, bool holds) {
  if (PauseArbiter* arbiter = PauseArbiter::Instance()) arbiter->Set(cause, holds);
}

}  // namespace core
