#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

namespace core {

// The frame rate for development: the real frame time averaged over the last frames,
// shown as "60 fps" by the text widget on the same object.
class FpsMeter : public engine::Component {
 public:
  static constexpr float kWeight = 0.1f;  // of each new frame in the average

  float deltaAverage() const { return deltaAverage_; }

  void Awake() override;
  void Update() override;

 private:
  float deltaAverage_ = 0;
  engine::Ref<ui::Text> text_;
};

}  // namespace core
