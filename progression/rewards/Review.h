#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace progression {

// The one-time prompt to review the game in the app store, which pays 100 cash. From
// level 17 on it shows until answered; the cancel button is there in development runs
// only. It sits on the prompt's canvas.
class Review : public engine::Component {
 public:
  static constexpr int kFromLevel = 17;
  static constexpr int kReward = 100;

  // Scene data.
  engine::Ref<engine::Object> reward;  // the reward notice
  engine::Ref<engine::Object> cancelButton;

  void Update() override;

  // Opens the store page and pays the reward once.
  void ReviewClick();
  // Answers without a reward.
  void Cancel();

 private:
  void Answer();
};

}  // namespace progression
