/*
 * Holds the steps that enchanting and refining have in common, as free functions that keep no
 * state between calls. A window opens through Unlocked and OpenWindow; a tap then passes through
 * Begin, Count, Spend, PlayEffect and OpenResult in that order. Spend takes the payment without
 * looking at the coin balance, so a caller that charges coins must compare the balance first.
 */
#include "items/growth/GrowthRules.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "items/growth/Reinforce.h"
#include "items/inventory/ItemPanel.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "items/trade/TradeSteps.h"
#include "online/Online_Log.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tables/RowRecords.h"

namespace items::growth {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

std::shared_ptr<tables::EquipmentInfo> Find(const tables::EquipmentList& list,
                                            std::string_view uid) {
  auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->uid == uid; });
  return it == list.end() ? nullptr : *it;
}

}  // namespace

void Counters::Quest(int id) const {
  if (quest) quest(id);
}
void Counters::Achieve(int id) const {
  if (achieve) achieve(id);
}
void Counters::Guide(int id) const {
  if (guide) guide(id);
}

float Roll(engine::Random& random) {
  return random.Range(kRollLow, kRollHigh);
}

// At 30 percent a roll up to 300000 passes. As rolls run from 1 to 1000000, 0 percent never passes
// and 100 percent always does.
bool Within(float roll, int percent) {
  return static_cast<double>(roll) <= static_cast<double>(percent) * 10000.0;
}

std::shared_ptr<tables::EquipmentInfo> Owned(std::string_view uid) {
  const ItemDatabase* store = ItemDatabase::Instance();
  if (!store || uid.empty()) return nullptr;
  std::shared_ptr<tables::EquipmentInfo> item = Find(store->equipmentInfo, uid);
  const core::Database* db = core::Database::Instance();
  // Worn equipment is searched only when the inventory does not hold the uid.
  if (!item && db && db->slot) item = Find(db->slot->equipInfo, uid);
  // Linked here because Tier answers 0 for an item without its row, which would make a try too
  // cheap.
  if (item && !item->itemDB) store->LinkTable(*item);
  return item;
}

int Tier(const tables::EquipmentInfo& item) {
  return item.itemDB ? item.itemDB->tier : 0;
}

int64_t Count(const ItemDatabase& store, int id) {
  int64_t n = 0;
  for (const auto& s : store.etcInfo)
    if (s && s->id == id) n += std::max(0, s->quantity);
  return n;
}

int64_t Coins() {
  const core::Database* db = core::Database::Instance();
  return db ? db->coin : 0;
}

std::string CostText(int64_t cost) {
  return engine::FormatGrouped(cost);
}

void Show(ui::Text* text, std::string value, bool shortOf) {
  if (!text) return;
  text->text = std::move(value);
  text->color = shortOf ? kRed : kWhite;
}

void PlayEffect(const std::shared_ptr<tables::EquipmentInfo>& item) {
  // The same effect panel the box and the artifact maker show, its cell holding the item.
  if (Slot* cell = trade::ShowEnchantEffect(true)) {
    cell->ClearRecords();
    cell->equipmentInfo = item;
    cell->Refresh();
  }
}

void ReportSpend(engine::World& world, int64_t before, int64_t after, int64_t cost,
                 const std::string& what) {
  if (auto* log = world.FindObjectOfType<online::Online_Log>(true))
    log->SpendVirtualCurrency("coin", before, after, cost, what, what);
}

void Message(std::string_view key) {
  if (core::PanelManager* panels = core::PanelManager::Instance()) panels->Panel(key);
}

// A window with a canvas is hidden through the canvas alone and its object's active state is left
// as it is. IsOpen makes the same choice, so the two must change together.
void SetOpen(engine::Object& window, bool open) {
  if (auto* canvas = window.GetComponent<ui::Canvas>())
    canvas->SetEnabled(open);
  else
    window.SetActive(open);
}

bool IsOpen(const engine::Object& window) {
  if (const auto* canvas = window.GetComponent<ui::Canvas>()) return canvas->shown();
  // Without a canvas, a window under an inactive parent counts as closed even if it is active
  // itself.
  return window.activeInHierarchy();
}

// The window is opened before the view is looked for, so it appears even when null comes back;
// callers have to cope with null. The object itself is preferred to its children, and the first
// child with a view wins.
Reinforce* OpenResult(engine::Object* result) {
  if (!result) return nullptr;
  SetOpen(*result, true);
  if (auto* view = result->GetComponent<Reinforce>()) return view;
  for (const auto& child : result->children())
    if (auto* view = child->GetComponent<Reinforce>()) return view;
  return nullptr;
}

void CloseItemPanel() {
  if (ItemPanel* panel = ItemPanel::Instance()) panel->Back();
}

std::shared_ptr<tables::EquipmentInfo> Unlocked() {
  const ItemPanel* panel = ItemPanel::Instance();
  std::shared_ptr<tables::EquipmentInfo> chosen = panel ? panel->equipmentInfo : nullptr;
  if (!chosen) return nullptr;
  // The lock is tested only here, when a window opens; Begin does not test it again at the tap.
  if (chosen->locks != 0) {
    Message("etc_Locked");
    return nullptr;
  }
  if (const ItemDatabase* store = ItemDatabase::Instance(); store && !chosen->itemDB)
    store->LinkTable(*chosen);
  return chosen;
}

void OpenWindow(engine::Object& window) {
  CloseItemPanel();
  SetOpen(window, true);
}

std::optional<Try> Begin(const std::shared_ptr<tables::EquipmentInfo>& shown) {
  // Only the uid of the shown item is used. The caller must go on with the item returned, which is
  // the owned record, as changes to an older copy would not reach the save.
  Try at{core::Database::Instance(), ItemDatabase::Instance(), shown ? Owned(shown->uid) : nullptr};
  if (!at.db || !at.store || !at.item) return std::nullopt;
  return at;
}

bool Spend(Try& at, int materialId, int materials, int64_t coins) {
  // When this refuses, no coins have been taken, so the caller can stop without giving anything
  // back.
  if (!at.store->EtcRemove(std::to_string(materialId), materials)) {
    Message("notEnough_Item");
    return false;
  }
  // The cost is 64 bits wide and Coin_Minus is given an int: the clamp keeps the cast from
  // wrapping and turns a negative cost into 0.
  at.db->Coin_Minus(static_cast<int>(std::clamp<int64_t>(coins, 0, INT32_MAX)));
  return true;
}

}  // namespace items::growth
