#pragma once

#include <memory>

#include "items/growth/GrowthRules.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "tables/saved/EquipmentInfo.h"

namespace ui {
class Text;
}  // namespace ui

namespace items {

// The refining window, opened from the item panel on its equipment selection: a try
// draws the item's quality (-10 to 10 percent) again, for tier + 1 refining stones and
// no coins, and shows the old and the new quality in the result window.
class Refining : public engine::Component {
 public:
  static constexpr int kStone = 3030000;
  static constexpr int kLowest = -10, kHighest = 10;

  engine::Ref<ui::Text> priceText;
  int stoneNeed = 0;
  std::shared_ptr<tables::EquipmentInfo> item;
  engine::Ref<engine::Object> enchantResult;
  growth::Counters counters;

  void RefiningSelect();
  void Refinings();
  void back();
};

}  // namespace items
