#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Singleton.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace tween {

// Runs every tween of a world in the frame's tween phase, after the routines and
// before LateUpdate. It lives on an object kept across scene loads.
class TweenRunner : public engine::Singleton<TweenRunner> {
 public:
  // Puts a runner into the world unless it has one; call it at start-up.
  static TweenRunner& Install(engine::World& world);
  // The world's runner, installed on first use when start-up did not.
  static TweenRunner& Of(engine::World& world);

  TweenHandle Add(std::shared_ptr<Tween> tween);
  // Kills the tweens of one object, or all; returns how many were running.
  int Kill(const engine::Object& target);
  int KillAll();
  int activeCount() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Run();

  std::vector<std::shared_ptr<Tween>> tweens_;
  int hook_ = 0;
};

}  // namespace tween
