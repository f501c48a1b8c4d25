#pragma once

#include "core/sound/VolumeSlider.h"

namespace core {

// The effects volume slider of the settings ("sfx").
class SFX_Slider : public VolumeSlider {
 public:
  SFX_Slider() : VolumeSlider("sfx") {}
};

}  // namespace core
