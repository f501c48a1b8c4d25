#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

namespace progression {

// The countdown of a dungeon run, on its own canvas: it counts the frame's scaled time
// (so it stands at time scale 0) and stands while the character is dead; at 0 it closes
// and reports the time-out once.
class Content_Timer : public engine::Component {
 public:
  engine::Ref<ui::Text> timer;
  float time = 0;  // seconds left

  void Update() override;

 private:
  bool PlayerDead();
  void Show();

  engine::Ref<engine::Object> player_;
};

}  // namespace progression
