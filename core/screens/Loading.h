#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
struct SceneLoad;
}
namespace ui {
class Slider;
}

namespace core {

// The loading screen before every map: it loads the map scene in the background
// behind a bar that fills at a fixed pace, and lets the map in only once the bar is
// full, so that a map never appears before about 0.83 s of game time.
class Loading : public engine::Component {
 public:
  static constexpr float kFillPerSecond = 1.2f;
  static constexpr float kReady = 0.9f;  // a background load's progress while held back

  engine::Ref<ui::Slider> slider;
  // The map scene to load, asked when the screen starts (set by the scene; empty
  // function or empty name: nothing is loaded).
  std::function<std::string()> nextScene;

  void Start() override;
  engine::Routine StartLoad(std::string scene);

  // One frame of the bar against a load under way: true when the map may come in.
  bool Step(engine::SceneLoad& load, float deltaTime);
  float progress() const { return progress_; }

 private:
  float progress_ = 0;
};

}  // namespace core
