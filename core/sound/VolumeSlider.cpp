/*
 * Awake fills the slider from the preference, then Watch compares the two on a timer and writes
 * only on a difference.
 */
#include "core/sound/VolumeSlider.h"

#include "platform/engine/Object.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Slider.h"

namespace core {

void VolumeSlider::Awake() {
  if (auto* slider = object().GetComponent<ui::Slider>()) {
    slider_ = slider->ref<ui::Slider>();
    slider->SetValueWithoutNotify(preferences ? preferences->GetFloat(key_, 1) : 1);
  }
}

void VolumeSlider::Start() {
  StartRoutine(Watch());
}

engine::Routine VolumeSlider::Watch() {
  while (true) {
    // Waiting comes first so that the `continue` below still yields; otherwise a missing slider
    // would spin the loop forever.
    co_await engine::Wait(kPeriod);
    ui::Slider* slider = slider_.Get();
    if (!slider || !preferences) continue;
    // Absent counts as 0 here, so that a first move to any value is stored.
    const float stored = preferences->HasKey(key_) ? preferences->GetFloat(key_, 0) : 0;
    // With no stored key the slider shows 1 against 0, so the first check stores 1.
    if (stored != slider->value()) {
      preferences->SetFloat(key_, slider->value());
      preferences->Flush();
    }
  }
}

}  // namespace core
