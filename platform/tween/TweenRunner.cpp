#include "platform/tween/TweenRunner.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace tween {

TweenRunner& TweenRunner::Install(engine::World& world) {
  if (auto* existing = world.FindObjectOfType<TweenRunner>(true)) return *existing;
  engine::Object* holder = world.CreateObject("Tweens");
  world.KeepAcrossLoads(holder);
  return *holder->AddComponent<TweenRunner>();
}

TweenRunner& TweenRunner::Of(engine::World& world) {
  // The cached lookup serves the world in use; another world is searched.
  if (&world == engine::World::Current()) {
    if (TweenRunner* cached = Instance()) return *cached;
  }
  return Install(world);
}

void TweenRunner::Awake() {
  hook_ = world().AddHook(engine::Phase::Tweens, [this] { Run(); });
}

void TweenRunner::OnDestroy() {
  world().RemoveHook(hook_);
  KillAll();
  tweens_.clear();
}

TweenHandle TweenRunner::Add(std::shared_ptr<Tween> tween) {
  TweenHandle handle{tween};
  tweens_.push_back(std::move(tween));
  return handle;
}

int TweenRunner::Kill(const engine::Object& target) {
  int killed = 0;
  for (auto& t : tweens_)
    if (!t->ended() && t->target().Get() == &target) {
      t->Kill();
      ++killed;
    }
  return killed;
}

int TweenRunner::KillAll() {
  int killed = activeCount();
  for (auto& t : tweens_) t->Kill();
  return killed;
}

int TweenRunner::activeCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->ended(); }));
}

void TweenRunner::Run() {
  const engine::Time& clock = time();
  // Tweens started by a callback during this pass first run in the next frame.
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> t = tweens_[i];  // a callback may grow the list
    t->Advance(t->timeMode == TimeMode::Real ? clock.unscaledDeltaTime : clock.deltaTime);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->ended(); });
}

}  // namespace tween
