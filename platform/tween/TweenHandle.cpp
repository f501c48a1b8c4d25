#include "platform/tween/TweenHandle.h"

#include <algorithm>

namespace tween {

std::shared_ptr<Tween> TweenHandle::Live() const {
  auto t = tween_.lock();
  return t && !t->ended() && t->target() ? t : nullptr;
}

bool TweenHandle::IsActive() const {
  return Live() != nullptr;
}

void TweenHandle::Kill() {
  if (auto t = Live()) t->Kill();
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto t = Live()) t->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int passes) {
  if (auto t = Live()) t->loops = passes < 0 ? -1 : std::max(1, passes);
  return *this;
}

TweenHandle& TweenHandle::SetTimeMode(TimeMode mode) {
  if (auto t = Live()) t->timeMode = mode;
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (auto t = Live()) t->onUpdate = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto t = Live()) t->onComplete = std::move(callback);
  return *this;
}

}  // namespace tween
