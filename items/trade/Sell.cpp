/*
 * Sells the item panel's selection for coins, with a separate path for selling all stacks of a
 * material. SellSelect and SellAllSelect store the selection in choice_ and open the matching
 * panel; Sells and SellAll look the price up again and act on choice_. Both confirmations keep one
 * order: test the room for coins, take the goods, then let Paid credit, save, log and report.
 */
#include "items/trade/Sell.h"

#include <algorithm>
#include <string>

#include "core/save/Database.h"
#include "items/inventory/ItemPanel.h"
#include "items/store/ItemDatabase.h"
#include "online/Online_Log.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

namespace items {
namespace {

void SetText(const engine::Ref<ui::Text>& text, int64_t value) {
  if (ui::Text* t = text.Get()) t->text = engine::FormatInt(value);
}

void SetShown(const engine::Ref<engine::Object>& panel, bool shown) {
  if (engine::Object* p = panel.Get()) p->SetActive(shown);
}

}  // namespace

bool Sell::CountOpen() const {
  const engine::Object* panel = sellCountPanel.Get();
  return panel && panel->activeSelf() && trade::WindowShown(*this);
}

// The total follows the typed count: a price of 50 with 3 typed shows 150. A text that is no valid
// count shows 0, and a missing table row counts as price 0.
void Sell::Update() {
  if (!CountOpen()) return;
  const ItemDatabase* store = ItemDatabase::Instance();
  const int held = store ? choice_.Held(*store) : 0;
  if (held <= 0) return back();
  ui::TextInput* field = inputText.Get();
  if (!field) return;
  trade::HoldCountToStack(*field, held);
  const int64_t price = choice_.Price(*store).value_or(0);
  SetText(priceText_1, price * trade::TypedCount(field).value_or(0));
}

// choice_ is replaced only after the tests pass, so a selection that cannot be sold changes
// neither the window nor the earlier choice.
void Sell::SellSelect() {
  const ItemPanel* panel = ItemPanel::Instance();
  const ItemDatabase* store = ItemDatabase::Instance();
  if (!panel || !store) return;
  const TradeChoice chosen = TradeChoice::FromPanel(*panel);
  const std::optional<int64_t> price = chosen.Price(*store);
  // Without a row (or a selection) there is no price, and a stack must still be there
  // to be counted.
  if (!price || (chosen.stack() && chosen.Held(*store) <= 0)) return;
  choice_ = chosen;
  trade::CloseItemPanel();
  SetShown(sellPanel, false);
  SetShown(sellCountPanel, false);
  SetShown(sellAllPanel, false);
  if (choice_.kind == TradeChoice::Kind::Equipment) {
    SetShown(sellPanel, true);
    SetText(priceText_0, *price);
  } else {
    if (ui::TextInput* field = inputText.Get())
      field->SetText(engine::FormatInt(choice_.Held(*store)));
    SetShown(sellCountPanel, true);
    // This is the price of one piece; Update then replaces it with the total for the typed count.
    SetText(priceText_1, *price);
  }
  trade::ShowWindow(*this, true);
}

// A refusal for lack of coin room comes before the removal, so the goods stay in the inventory.
void Sell::Sells() {
  core::Database* db = core::Database::Instance();
  ItemDatabase* store = ItemDatabase::Instance();
  if (!db || !store) return;
  const std::optional<int64_t> price = choice_.Price(*store);
  if (!price) return;
  if (choice_.kind == TradeChoice::Kind::Equipment) {
    if (!trade::CoinRoom(*db, *price)) return trade::Say("max_Coin");
    if (!store->EquipmentRemove(choice_.uid)) return trade::Say("etc_Locked");
    return Paid(*price);
  }
  if (!choice_.stack()) return;
  // Anything but a whole number of at least 1 sells nothing, as a typed 0 does.
  const std::optional<int> count = trade::TypedCount(inputText.Get());
  if (!count) return;
  // The price is 64 bits wide, so the product is too: 100000 x 30000 = 3000000000 would not fit a
  // 32-bit int.
  const int64_t amount = *price * *count;
  if (!trade::CoinRoom(*db, amount)) return trade::Say("max_Coin");
  if (!choice_.Remove(*store, *count)) return trade::Say("notEnough_Item");
  Paid(amount);
}

// Callers must have found the Database instance and passed the amount through CoinRoom: the
// dereference and the narrowing to int rely on it.
void Sell::Paid(int64_t amount) {
  core::Database& db = *core::Database::Instance();
  back();
  const int64_t before = db.coin;
  db.Coin_Plus(static_cast<int>(amount));
  db.Save();
  if (online::Online_Log* log = trade::Log(world()))
    log->EarnVirtualCurrency("coin", before, db.coin, amount, "sell");
  trade::CloseItemPanel();
  trade::Say("success_Sell");
}

// Matches by id, unlike TradeChoice::Held, which reads the one stack with the chosen uid. Stacks
// of 200, 200 and 35 give 435; null entries are skipped and a negative quantity counts as 0.
int64_t Sell::MaterialTotal() const {
  const ItemDatabase* store = ItemDatabase::Instance();
  int64_t total = 0;
  if (store)
    for (const auto& s : store->etcInfo)
      if (s && s->id == choice_.id) total += std::max(0, s->quantity);
  return total;
}

// The total shown is worked out once, on opening. SellAll counts again, so the payment can differ
// from it if the stacks have changed meanwhile.
void Sell::SellAllSelect() {
  const ItemPanel* panel = ItemPanel::Instance();
  const ItemDatabase* store = ItemDatabase::Instance();
  if (!panel || !store) return;
  const TradeChoice chosen = TradeChoice::FromPanel(*panel);
  const std::optional<int64_t> price = chosen.Price(*store);
  if (chosen.kind != TradeChoice::Kind::Material || !price) return;
  choice_ = chosen;
  trade::CloseItemPanel();
  SetShown(sellPanel, false);
  SetShown(sellCountPanel, false);
  SetShown(sellAllPanel, true);
  trade::ShowWindow(*this, true);
  SetText(priceText_2, MaterialTotal() * *price);
}

void Sell::SellAll() {
  core::Database* db = core::Database::Instance();
  ItemDatabase* store = ItemDatabase::Instance();
  if (!db || !store || choice_.kind != TradeChoice::Kind::Material) return;
  const std::optional<int64_t> price = choice_.Price(*store);
  if (!price) return;
  // Counted now, at the confirm: exactly the stacks removed below are paid for.
  const int64_t pieces = MaterialTotal();
  // Nothing left to sell: the window closes without payment or message.
  if (pieces <= 0) return back();
  // A damaged save's huge stacks must not overflow the product: that many pieces of a
  // priced item are past the cap already.
  if (*price > 0 && pieces >= core::Database::kCoinCap) return trade::Say("max_Coin");
  const int64_t total = pieces * *price;
  if (!trade::CoinRoom(*db, total)) return trade::Say("max_Coin");
  // Uses the same id test as MaterialTotal, so the stacks paid for and the stacks erased agree.
  // Null entries stay in the list.
  std::erase_if(store->etcInfo, [id = choice_.id](const auto& s) { return s && s->id == id; });
  Paid(total);
}

// Hides all three panels, whichever was open, along with the canvas.
void Sell::back() {
  SetShown(sellPanel, false);
  SetShown(sellCountPanel, false);
  SetShown(sellAllPanel, false);
  trade::ShowWindow(*this, false);
}

}  // namespace items
