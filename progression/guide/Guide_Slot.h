#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "progression/RewardRow.h"

namespace ui {
class Text;
}

namespace progression {

// One row of the guide window, for mission `id`: its name (a text under the first
// child) and description (under the second), the lock of a mission not reached yet
// ("Lock"), the Clear mark ("Clear"), the claim button ("Button", its caption the text
// of its first child) and the reward cell ("Slot"). Drawn every frame while the window
// is shown, from the saved and table rows as they are then.
class Guide_Slot : public engine::Component {
 public:
  int id = 0;

  void Awake() override;
  void Start() override { SlotInit(); }
  void Update() override;
  // The reward cell shows the table row's reward as a record of its kind.
  void SlotInit();
  void Refresh();
  // The row's claim button: claims the mission when it is the active one.
  void Reward();

 private:
  void SetCaption(std::string text) const;
  void ShowLock(bool shown) const;

  RewardRow parts_;
  engine::Ref<ui::Text> caption_;
  engine::Ref<engine::Object> lock_;
};

}  // namespace progression
