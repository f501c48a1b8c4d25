/*
 * Removes the item or the pieces picked in the item panel, in two steps. ItemDeleteSelect copies
 * the selection into choice_ and opens one of two panels; ItemDelete later acts on choice_ alone,
 * because the item panel has been closed by then. Between the two, Update keeps the typed count
 * within what the stack holds and shuts the window when the stack is gone.
 */
#include "items/trade/Delete.h"

#include "core/save/Database.h"
#include "items/inventory/ItemPanel.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/ui/TextInput.h"

namespace items {
namespace {

void SetShown(const engine::Ref<engine::Object>& panel, bool shown) {
  if (engine::Object* p = panel.Get()) p->SetActive(shown);
}

}  // namespace

bool Delete::CountOpen() const {
  const engine::Object* panel = deleteCountPanel.Get();
  return panel && panel->activeSelf() && trade::WindowShown(*this);
}

// The quantity is looked up anew by uid on each call, so pieces used elsewhere lower the limit at
// once. Without a store it reads as 0, which also closes the window.
void Delete::Update() {
  if (!CountOpen()) return;
  const ItemDatabase* store = ItemDatabase::Instance();
  const int held = store ? choice_.Held(*store) : 0;
  if (held <= 0) return back();
  if (ui::TextInput* field = inputText.Get()) trade::HoldCountToStack(*field, held);
}

void Delete::ItemDeleteSelect() {
  const ItemPanel* panel = ItemPanel::Instance();
  const ItemDatabase* store = ItemDatabase::Instance();
  if (!panel || !store) return;
  const TradeChoice chosen = TradeChoice::FromPanel(*panel);
  if (chosen.kind == TradeChoice::Kind::None) return;
  SetShown(deletePanel, false);
  SetShown(deleteCountPanel, false);
  if (chosen.kind == TradeChoice::Kind::Equipment) {
    // Refused before the window opens; the item panel stays.
    if (panel->equipmentInfo->locks != 0) return trade::Say("etc_Locked");
    // chosen is a copy of uid, id and kind, so closing the panel cannot change what the
    // confirmation acts on.
    choice_ = chosen;
    trade::CloseItemPanel();
    SetShown(deletePanel, true);
    trade::ShowWindow(*this, true);
    return;
  }
  // A count panel opens only on a stack that is there.
  const int held = chosen.Held(*store);
  if (held <= 0) return;
  choice_ = chosen;
  trade::CloseItemPanel();
  // The field starts at the whole stack: confirming without typing discards all of it.
  if (ui::TextInput* field = inputText.Get()) field->SetText(engine::FormatInt(held));
  SetShown(deleteCountPanel, true);
  trade::ShowWindow(*this, true);
}

// Each refusal returns before the success message and leaves the window open for another try.
void Delete::ItemDelete() {
  core::Database* db = core::Database::Instance();
  ItemDatabase* store = ItemDatabase::Instance();
  if (!db || !store) return;
  if (choice_.kind == TradeChoice::Kind::Equipment) {
    if (!store->EquipmentRemove(choice_.uid)) return trade::Say("etc_Locked");
  } else if (choice_.stack()) {
    // Anything but a whole number of at least 1 removes nothing, as a typed 0 does.
    const std::optional<int> count = trade::TypedCount(inputText.Get());
    if (!count) {
      db->Save();
      return back();
    }
    if (!choice_.Remove(*store, *count)) return trade::Say("notEnough_Item");
  } else {
    // Kind None: nothing has been selected yet, so there is nothing to remove or save.
    return;
  }
  trade::CloseItemPanel();
  trade::Say("success_Delete");
  db->Save();
  back();
}

void Delete::back() {
  SetShown(deletePanel, false);
  SetShown(deleteCountPanel, false);
  trade::ShowWindow(*this, false);
}

}  // namespace items
