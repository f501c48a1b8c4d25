#pragma once

#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"

namespace tween {

enum class TimeMode {
  Game,  // scaled time: stands still at a time scale of 0
  Real,  // unscaled time: runs on whatever the time scale
};

// One running tween on one object. It reads its start values when it first runs,
// then writes the eased value every frame until its passes are done. It ends at
// once, with no more callbacks, when it is killed or its object is destroyed.
class Tween {
 public:
  using Begin = std::function<void()>;       // reads the start values
  using Apply = std::function<void(float)>;  // writes the value at an eased progress

  Tween(engine::Ref<engine::Object> target, float duration, Begin begin, Apply apply);

  // Passes of the duration, back and forth: 1 plays once, 2 goes and comes back,
  // -1 goes on for ever. On a backward pass the time runs backward through the ease.
  int loops = 1;
  Ease ease = kDefaultEase;
  TimeMode timeMode = TimeMode::Game;
  std::function<void()> onUpdate;    // after every write
  std::function<void()> onComplete;  // after the last write of the last pass

  // Runs the tween on by some seconds; true once it has ended.
  bool Advance(double seconds);
  void Kill() { ended_ = true; }
  bool ended() const { return ended_; }
  const engine::Ref<engine::Object>& target() const { return target_; }

 private:
  bool Finished() const;
  float Progress(bool finished) const;

  engine::Ref<engine::Object> target_;
  double duration_;
  Begin begin_;
  Apply apply_;
  double elapsed_ = 0;
  bool begun_ = false;
  bool ended_ = false;
};

}  // namespace tween
