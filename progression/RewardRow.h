#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class Component;
class Object;
}  // namespace engine
namespace items {
class Slot;
}
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui

namespace progression {

// The parts of one row of a claim window, found by their places when the row first
// draws: the title (the first child), the progress slider (child "Slider") with its
// count text (the second child of the slider's second child), the reward cell (child
// "Slot"), the claim button (child "Button") and the Clear mark (child "Clear").
// Missing parts are skipped.
struct RewardRow {
  engine::Ref<ui::Text> title;
  engine::Ref<ui::Slider> slider;
  engine::Ref<ui::Text> countText;
  engine::Ref<items::Slot> slot;
  engine::Ref<ui::Button> button;
  engine::Ref<engine::Object> clear;

  static RewardRow Find(engine::Object& row);
  // The slider's fill for a count of a require: 0 for no count, full for a positive
  // count of a require of 0.
  static float Fill(int count, int require);
  // True while the canvas of the window that holds the row is shown.
  static bool WindowShown(const engine::Component& row);

  void SetTitle(std::string text) const;
  // The slider at `fill` (0 to 1) and the count text count + "/" + require.
  void SetProgress(float fill, int count, int require) const;
  // The grey of a row that cannot be claimed yet.
  static constexpr engine::Color kWaiting{110 / 255.0f, 110 / 255.0f, 110 / 255.0f, 1};

  // White and enabled when claimable, else `waiting` and disabled.
  void SetClaimable(bool claimable, engine::Color waiting = kWaiting) const;
  void ShowClear(bool shown) const;
};

}  // namespace progression
