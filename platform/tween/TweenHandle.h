#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace tween {

// A caller's hold on a tween, to set it up, ask after it or kill it. It does not
// keep the tween alive; once the tween has ended every call does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  bool IsActive() const;  // false once ended, killed or its object destroyed
  void Kill();

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetLoops(int passes);  // back and forth; -1 for ever
  TweenHandle& SetTimeMode(TimeMode mode);
  TweenHandle& SetRealTime() { return SetTimeMode(TimeMode::Real); }
  TweenHandle& OnUpdate(std::function<void()> callback);
  TweenHandle& OnComplete(std::function<void()> callback);

 private:
  std::shared_ptr<Tween> Live() const;

  std::weak_ptr<Tween> tween_;
};

}  // namespace tween
