#pragma once

#include "platform/engine/Component.h"
#include "progression/RewardRow.h"

namespace progression {

// One row of the quest window: the title, the progress, the reward cell and the claim
// button of quest `id`, drawn every frame while the window is shown.
class Quest_Slot : public engine::Component {
 public:
  int id = 0;

  void Awake() override { parts_ = RewardRow::Find(object()); }
  void Update() override;
  void Refresh();
  // The row's claim button.
  void QuestReward();

 private:
  RewardRow parts_;
};

}  // namespace progression
