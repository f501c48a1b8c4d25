#pragma once

#include "items/trade/TradeSteps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
class TextInput;
}  // namespace ui

namespace items {

// The sell window, opened from the item panel on its selection: one equipment item, a
// chosen number from a stack, or every stack of a loot material at once, for its price
// in coins. An item whose id has no table row has no price and is not sold.
class Sell : public engine::Component {
 public:
  engine::Ref<engine::Object> sellPanel;       // confirmation for one equipment item
  engine::Ref<engine::Object> sellCountPanel;  // count entry for a stack
  engine::Ref<engine::Object> sellAllPanel;    // every stack of the id
  engine::Ref<ui::TextInput> inputText;        // the typed count, with the keypad
  engine::Ref<ui::Text> priceText_0, priceText_1, priceText_2;

  // While the count panel is open: a count above the stack becomes the stack, the
  // price follows the count, and the window closes when the stack has gone.
  void Update() override;

  void SellSelect();
  void Sells();
  void SellAllSelect();
  void SellAll();
  void back();

  const TradeChoice& choice() const { return choice_; }

 private:
  bool CountOpen() const;
  // Pays the amount of a sale already taken from the inventory.
  void Paid(int64_t amount);
  // The pieces of the selected id in every material stack, in 64 bits.
  int64_t MaterialTotal() const;

  TradeChoice choice_;
};

}  // namespace items
