#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

namespace progression {

// The entries left today on each kind's tab, and the menu's red dot: lit while some
// kind after the boss tab still has a free or an advertised entry.
class Content_Count : public engine::Component {
 public:
  static constexpr size_t kRemainingChild = 3;

  std::vector<engine::Ref<engine::Object>> tab;  // tab 0 is the boss tab
  engine::Ref<engine::Object> red;

  void Start() override;
  void Update() override;
  // Whether the red dot is lit for today's counters.
  static bool RedDot();

 private:
  std::vector<engine::Ref<ui::Text>> remainingTexts_;
};

// The dungeon window's tabs: one panel shown at a time, and each tab's level lock
// (its child 4, whose child 1 text holds the level) hidden from that level on.
class Content_Tab : public engine::Component {
 public:
  static constexpr size_t kLockChild = 4;

  std::vector<engine::Ref<engine::Object>> tab;
  std::vector<engine::Ref<engine::Object>> tabPanel;

  void PanelReset();
  void TabClick(size_t index);
};

}  // namespace progression
