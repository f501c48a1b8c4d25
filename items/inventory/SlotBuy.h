#pragma once

#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"

namespace ui {
class Text;
}

namespace items {

// The expansion window: one more expansion of the inventory for cash, up to 20 bought.
// The window shows the capacity now and after, and the price; the purchase works both
// out again as it is made.
class SlotBuy : public engine::Singleton<SlotBuy> {
 public:
  engine::Ref<ui::Text> sizeText;
  engine::Ref<ui::Text> costText;
  int64_t cost = 0;  // the price shown at opening

  void Open_Slot();
  void Buy_Slot();
  void Close();

  // The price of the next expansion: the first one's price x (bought + 1).
  static int64_t NextCost();
  // Whether the expansions bought have reached the cap.
  static bool AtCap();
};

}  // namespace items
