/*
 * Starts a background load of the next scene and moves the bar once per frame until Step lets the
 * scene in.
 */
#include "core/screens/Loading.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/ui/Slider.h"

namespace core {

void Loading::Start() {
  progress_ = 0;
  if (ui::Slider* bar = slider.Get()) bar->SetValue(0);
  std::string scene = nextScene ? nextScene() : std::string();
  if (scene.empty()) return;
  StartRoutine(StartLoad(std::move(scene)));
}

// With the load ready, frames of 0.1 s add 0.12 each: eight reach 0.96 and the ninth 1.08, which
// is clamped to 1 and opens the way.
bool Loading::Step(engine::SceneLoad& load, float deltaTime) {
  progress_ += deltaTime * kFillPerSecond;
  float shown = std::clamp(progress_, 0.0f, 1.0f);
  if (ui::Slider* bar = slider.Get()) {
    bar->SetValue(progress_);
    shown = bar->value();
  }
  if (load.progress >= kReady) {
    if (shown != 1) return false;
    load.allowSceneActivation = true;
    return true;
  }
  // Still preparing: the bar climbs to the load's progress and starts over.
  if (shown >= load.progress) progress_ = 0;
  return false;
}

engine::Routine Loading::StartLoad(std::string scene) {
  std::shared_ptr<engine::SceneLoad> load =
      world().LoadSceneAsync(std::move(scene), engine::LoadMode::Single);
  // Set before the first wait, or the scene could come in before the bar is full.
  load->allowSceneActivation = false;
  while (!load->isDone) {
    if (Step(*load, time().deltaTime)) co_return;
    co_await engine::NextFrame();
  }
}

}  // namespace core
