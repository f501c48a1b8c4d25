/*
 * Whether the overlay is up is asked of the canvas each time, while muted_ remembers the last mute
 * sent to the two sound sources. Open enables the canvas before it calls Update, because Update
 * returns early while the canvas is not shown. Later Updates rewrite the clock and the battery
 * text from the device.
 */
#include "core/screens/SleepMode.h"

#include <cmath>

#include "core/OutsideLinks.h"
#include "core/sound/AudioSource.h"
#include "core/sound/BGM.h"
#include "core/sound/SFX.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/services/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace core {
namespace {

AudioSource* SourceOf(engine::Component* owner) {
  return owner ? owner->object().GetComponent<AudioSource>() : nullptr;
}

void SetText(const engine::Ref<ui::Text>& widget, const std::string& text) {
  if (ui::Text* t = widget.Get()) t->SetText(text);
}

}  // namespace

std::string SleepMode::TwoDigits(int value) {
  std::string text = engine::FormatInt(value);
  return value >= 0 && value < 10 ? "0" + text : text;
}

std::string SleepMode::BatteryText(float level) {
  // Written as a negated test so that NaN, which fails every comparison, also gives the empty
  // text. Otherwise 0.756 gives 75%, and a level above 1 is capped at 100%.
  if (!(level >= 0)) return {};
  return engine::FormatInt(static_cast<int64_t>(std::floor(std::fmin(level, 1.0f) * 100))) + "%";
}

bool SleepMode::shown() const {
  const auto* canvas = object().GetComponent<ui::Canvas>();
  return canvas && canvas->shown();
}

void SleepMode::SetCanvas(bool enabled) {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(enabled);
}

void SleepMode::Mute(bool mute) {
  muted_ = mute;
  // Either singleton may be absent, or its object may have no source; SourceOf then gives null and
  // the other one is still muted.
  for (AudioSource* source : {SourceOf(BGM::Instance()), SourceOf(SFX::Instance())})
    if (source) source->SetMute(mute);
}

void SleepMode::Open() {
  SetCanvas(true);
  Mute(true);
  Update();  // the clock shows at once, not a frame late
}

void SleepMode::Close() {
  SetCanvas(false);
  Mute(false);
}

void SleepMode::Update() {
  services::Device* device = OutsideLinks::RunDevice();
  if (!shown() || !device) return;
  const engine::DateTime now = device->LocalNow();
  SetText(timeH, TwoDigits(now.hour));
  SetText(timeM, TwoDigits(now.minute));
  // A device that cannot tell leaves the last level shown.
  if (std::string level = BatteryText(device->BatteryLevel()); !level.empty())
    SetText(battery, level);
}

void SleepMode::OnDestroy() {
  // Sound never stays off for an overlay that is gone.
  if (muted_) Mute(false);
}

}  // namespace core
