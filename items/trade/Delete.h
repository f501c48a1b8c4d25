#pragma once

#include "items/trade/TradeSteps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class TextInput;
}

namespace items {

// The discard window, opened from the item panel on its selection: an item, or a
// number of pieces of a stack, leaves the game for nothing. Locked items are refused.
class Delete : public engine::Component {
 public:
  engine::Ref<engine::Object> deletePanel;       // confirmation for an equipment item
  engine::Ref<engine::Object> deleteCountPanel;  // count entry for a stack
  engine::Ref<ui::TextInput> inputText;          // the typed count, with the keypad

  // While the count panel is open: a count above the stack becomes the stack, and the
  // window closes when the stack has gone.
  void Update() override;

  void ItemDeleteSelect();
  void ItemDelete();
  void back();

  const TradeChoice& choice() const { return choice_; }

 private:
  bool CountOpen() const;

  TradeChoice choice_;
};

}  // namespace items
