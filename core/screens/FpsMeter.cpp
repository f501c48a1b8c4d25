#include "core/screens/FpsMeter.h"

#include <cmath>

#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace core {

void FpsMeter::Awake() {
  if (auto* text = object().GetComponent<ui::Text>()) text_ = text->ref<ui::Text>();
}

void FpsMeter::Update() {
  // Real time: game time stands still at a time scale of 0, the frames do not.
  deltaAverage_ += (time().unscaledDeltaTime - deltaAverage_) * kWeight;
  // Before the first frame of any length there is no rate to tell: the text stays.
  const double fps = deltaAverage_ > 0 ? 1.0 / deltaAverage_ : 0;
  if (!(fps > 0 && fps < 1e9)) return;
  if (ui::Text* text = text_.Get()) text->SetText(engine::FormatInt(std::llround(fps)) + " fps");
}

}  // namespace core
