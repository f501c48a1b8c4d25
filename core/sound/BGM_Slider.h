#pragma once

#include "core/sound/VolumeSlider.h"

namespace core {

// The music volume slider of the settings ("bgm").
class BGM_Slider : public VolumeSlider {
 public:
  BGM_Slider() : VolumeSlider("bgm") {}
};

}  // namespace core
