#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace tween {

Tween::Tween(engine::Ref<engine::Object> target, float duration, Begin begin, Apply apply)
    : target_(std::move(target)),
      duration_(std::max(0.0f, duration)),
      begin_(std::move(begin)),
      apply_(std::move(apply)) {}

bool Tween::Finished() const {
  if (loops < 0) return false;
  return duration_ <= 0 || elapsed_ >= duration_ * std::max(1, loops);
}

// The un-eased progress of the current pass, 0 to 1, turned round on backward passes.
float Tween::Progress(bool finished) const {
  if (duration_ <= 0) return 1;
  double pass = 0, t = 1;
  if (finished) {
    pass = std::max(1, loops) - 1;
  } else {
    pass = std::floor(elapsed_ / duration_);
    t = elapsed_ / duration_ - pass;
  }
  bool backward = std::fmod(pass, 2.0) == 1.0;
  return static_cast<float>(backward ? 1 - t : t);
}

bool Tween::Advance(double seconds) {
  if (ended_ || !target_) return ended_ = true;
  if (!begun_) {
    begun_ = true;
    if (begin_) begin_();
  }
  elapsed_ += std::max(0.0, seconds);
  bool finished = Finished();
  apply_(Evaluate(ease, Progress(finished)));
  if (ended_ || !target_) return ended_ = true;
  if (onUpdate) onUpdate();
  if (!finished || ended_) return ended_;
  ended_ = true;
  if (onComplete) onComplete();
  return true;
}

}  // namespace tween
