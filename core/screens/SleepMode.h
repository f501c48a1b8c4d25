#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

namespace core {

// The battery saver over the field: a dark overlay with the device's clock and battery
// that silences the music and the effects while it is open. It sits on the overlay's
// canvas; opening and closing enable and disable that canvas.
class SleepMode : public engine::Component {
 public:
  engine::Ref<ui::Text> timeH, timeM, battery;

  void Open();
  void Close();

  // "00" to "99": the two digits of an hour or a minute.
  static std::string TwoDigits(int value);
  // The level × 100 cut to a whole number and "%"; empty for a level below 0, which
  // means the device cannot tell.
  static std::string BatteryText(float level);

  void Update() override;
  void OnDestroy() override;

 private:
  bool shown() const;
  void SetCanvas(bool enabled);
  void Mute(bool mute);

  bool muted_ = false;
};

}  // namespace core
