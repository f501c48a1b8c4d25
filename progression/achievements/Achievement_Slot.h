#pragma once

#include "platform/engine/Component.h"
#include "progression/RewardRow.h"

namespace progression {

// One row of the achievement window: the title with the next level's require, the
// running count against it, the next level's reward and the claim button of
// achievement `id`, drawn every frame while the window is shown.
class Achievement_Slot : public engine::Component {
 public:
  int id = 0;

  void Awake() override { parts_ = RewardRow::Find(object()); }
  void Update() override;
  void Refresh();
  // The row's claim button.
  void AchieveReward();

 private:
  RewardRow parts_;
};

}  // namespace progression
