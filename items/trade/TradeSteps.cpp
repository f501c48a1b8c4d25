/*
 * Holds the steps the trade windows share. A TradeChoice remembers which item was picked and goes
 * back to the store for its quantity, its price or its removal, so it keeps no pointer that could
 * go stale. The functions in trade wrap messages, window visibility, coin limits, typed counts and
 * weighted draws, and those that reach for a singleton do nothing with it when it is absent.
 */
#include "items/trade/TradeSteps.h"

#include <algorithm>

#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "core/sound/SFX.h"
#include "items/inventory/ItemPanel.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "online/Online_Log.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextInput.h"
#include "tables/RowRecords.h"

namespace items {
namespace {

// A uid that is not found and a stack with a negative quantity both give 0, so callers need only
// test for more than 0.
template <class Stack>
int HeldIn(const std::vector<std::shared_ptr<Stack>>& list, const std::string& uid) {
  for (const auto& s : list)
    if (s && s->uid == uid) return std::max(0, s->quantity);
  return 0;
}

// No row gives nullopt, which differs from a price of 0: an item priced 0 still counts as having a
// price.
template <class Rows>
std::optional<int64_t> PriceIn(const Rows& rows, int id) {
  const auto row = rows.Find([id](const auto& r) { return r.id == id; });
  if (!row) return std::nullopt;
  return row->price;
}

}  // namespace

// If the panel holds more than one record, equipment wins over a consumable and a consumable over
// a material. With none set, the kind stays None.
TradeChoice TradeChoice::FromPanel(const ItemPanel& panel) {
  TradeChoice c;
  if (panel.equipmentInfo)
    c = {Kind::Equipment, panel.equipmentInfo->uid, panel.equipmentInfo->id};
  else if (panel.consumeInfo)
    c = {Kind::Consumable, panel.consumeInfo->uid, panel.consumeInfo->id};
  else if (panel.etcInfo)
    c = {Kind::Material, panel.etcInfo->uid, panel.etcInfo->id};
  return c;
}

// Equipment gives 0 here, so callers must handle that kind before they read 0 as a stack that has
// gone.
int TradeChoice::Held(const ItemDatabase& store) const {
  if (kind == Kind::Consumable) return HeldIn(store.consumeInfo, uid);
  if (kind == Kind::Material) return HeldIn(store.etcInfo, uid);
  return 0;
}

// Looks in the tables by id, not in the inventory by uid: a price does not prove that the item is
// still held. Only the removal shows that.
std::optional<int64_t> TradeChoice::Price(const ItemDatabase& store) const {
  switch (kind) {
    case Kind::Equipment:
      return PriceIn(store.equipmentDB, id);
    case Kind::Consumable:
      return PriceIn(store.consumeDB, id);
    case Kind::Material:
      return PriceIn(store.etcDB, id);
    case Kind::None:
      break;
  }
  return std::nullopt;
}

bool TradeChoice::Remove(ItemDatabase& store, int n) const {
  // The uid of a stack is its 36-character text; any other key would be read as an id.
  if (uid.size() != static_cast<size_t>(ItemDatabase::kUidLength)) return false;
  if (kind == Kind::Consumable) return store.ConsumeRemove(uid, n);
  if (kind == Kind::Material) return store.EtcRemove(uid, n);
  return false;
}

namespace trade {

void Say(std::string_view key) {
  if (core::PanelManager* panels = core::PanelManager::Instance()) panels->Panel(key);
}

// The order of the tests matters: a negative amount, or one at or above the cap, is turned down
// before the cast to int can change its value.
bool CoinRoom(const core::Database& db, int64_t amount) {
  // CoinCheck takes an int: an amount beyond the cap can never fit anyway.
  return amount >= 0 && amount < core::Database::kCoinCap && db.CoinCheck(static_cast<int>(amount));
}

void CloseItemPanel() {
  if (ItemPanel* panel = ItemPanel::Instance()) panel->Back();
}

// Switches only the canvas and leaves the object active, so a hidden window has to be recognised
// through WindowShown.
void ShowWindow(engine::Component& window, bool shown) {
  if (auto* canvas = window.object().GetComponent<ui::Canvas>()) canvas->SetEnabled(shown);
}

bool WindowShown(const engine::Component& window) {
  const auto* canvas = window.object().GetComponent<ui::Canvas>();
  return canvas && canvas->enabled();
}

// The sound plays even if the panel is missing. The two children are switched only when both
// exist, and the result is null for the glow, so callers must test it.
Slot* ShowEnchantEffect(bool itemCell) {
  if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Enchant();
  core::PanelManager* panels = core::PanelManager::Instance();
  engine::Object* effect = panels ? panels->Panel_EnchantEffect.Get() : nullptr;
  if (!effect) return nullptr;
  effect->SetActive(true);
  const auto& parts = effect->children();
  if (parts.size() >= 2) {
    parts[0]->SetActive(itemCell);
    parts[1]->SetActive(!itemCell);
  }
  return itemCell && !parts.empty() ? parts[0]->GetComponent<Slot>() : nullptr;
}

int TierOf(std::span<const double> upperBounds, double draw) {
  double lower = 0;
  for (size_t tier = 0; tier < upperBounds.size(); ++tier) {
    if (draw > lower && draw <= upperBounds[tier]) return static_cast<int>(tier);
    lower = upperBounds[tier];
  }
  return 0;
}

// The result points into rows and is valid only while that vector is unchanged.
const tables::EquipmentTable* PickOfTier(const std::vector<tables::EquipmentTable>& rows, int tier,
                                         engine::Random& draws) {
  std::vector<const tables::EquipmentTable*> ofTier;
  for (const tables::EquipmentTable& row : rows)
    if (row.tier == tier) ofTier.push_back(&row);
  if (ofTier.empty()) return nullptr;
  const int n = static_cast<int>(ofTier.size());
  const int index = draws.Range(0, n);
  // The clamp keeps the index inside the list: with three rows, an index of 3 would become 2.
  return ofTier[static_cast<size_t>(std::clamp(index, 0, n - 1))];
}

online::Online_Log* Log(engine::World& world) {
  // The analytics component sits under SystemManager, inactive or not.
  return world.FindObjectOfType<online::Online_Log>(true);
}

// A missing field and an unusable text both give none, so callers handle a single case.
std::optional<int> TypedCount(const ui::TextInput* field) {
  if (!field) return std::nullopt;
  return ui::TextInput::ParseCount(field->text());
}

// With 120 held, a typed 250 becomes 120. An empty or unreadable text is left alone, so the field
// can be cleared while typing.
void HoldCountToStack(ui::TextInput& field, int held) {
  const std::optional<int> typed = ui::TextInput::ParseCount(field.text());
  if (typed && *typed > held) field.SetText(engine::FormatInt(held));
}

}  // namespace trade
}  // namespace items
