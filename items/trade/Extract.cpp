/*
 * Destroys one equipment item in exchange for material, paid for in coins. ExtractSelect goes from
 * the item's id to its tier and from the tier to a quantity and a cost, and keeps these for
 * Extracts, which carries out the exchange on confirmation. The extract rows must have been loaded
 * by Awake before a selection can succeed.
 */
#include "items/trade/Extract.h"

#include <string>

#include "core/ProblemLog.h"
#include "core/save/Database.h"
#include "items/inventory/ItemPanel.h"
#include "items/store/ItemDatabase.h"
#include "online/Online_Log.h"
#include "platform/engine/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/CopyTable.h"

namespace items {
namespace {

void SetText(const engine::Ref<ui::Text>& text, std::string value) {
  if (ui::Text* t = text.Get()) t->text = std::move(value);
}

// Calling an empty std::function throws, so a counter that was not set is skipped.
void Count(const std::function<void(int)>& counter, int id) {
  if (counter) counter(id);
}

void RaiseCounters(const ProgressCounters& counters) {
  Count(counters.questPlus, 207);
  Count(counters.achievePlus, 108);
  Count(counters.guidePlus, 5);
}

}  // namespace

void Extract::Awake() {
  rows = tables::CopyTable<tables::ExtractTable>();
}

void Extract::ExtractSelect() {
  const ItemPanel* panel = ItemPanel::Instance();
  const ItemDatabase* store = ItemDatabase::Instance();
  if (!panel || !store || !panel->equipmentInfo) return;
  // Sharing ownership keeps the record alive after the panel closes and after the store drops the
  // item; Extracts still reads its id for the log.
  std::shared_ptr<tables::EquipmentInfo> chosen = panel->equipmentInfo;
  if (chosen->locks != 0) return trade::Say("etc_Locked");
  const auto row = store->equipmentDB.Find([id = chosen->id](const auto& r) { return r.id == id; });
  if (!row) return;
  const int itemTier = row->tier;
  const auto extract = rows.Find([itemTier](const auto& r) { return r.tier == itemTier; });
  // The range test protects the icon array, which is indexed by the tier below.
  if (!extract || itemTier < 0 || itemTier >= kTiers) {
    core::LogProblem("items", "no extract row for tier " + std::to_string(itemTier));
    return;
  }
  item = std::move(chosen);
  // The tier chooses both the icon and the material id: tier 3 gives 3070000 + 300 = 3070300.
  tier_ = itemTier;
  quantity = extract->quantity;
  cost = extract->cost;
  trade::CloseItemPanel();
  trade::ShowWindow(*this, true);
  if (ui::Image* icon = enchantIcon.Get()) icon->sprite = tier[static_cast<size_t>(tier_)];
  SetText(priceText_0, "+" + engine::FormatInt(quantity));
  SetText(priceText_1, "-" + engine::FormatInt(cost));
}

void Extract::Extracts() {
  core::Database* db = core::Database::Instance();
  ItemDatabase* store = ItemDatabase::Instance();
  if (!db || !store || !item) return;
  // The coin check comes before the lock check of the removal.
  if (db->coin < cost) return trade::Say("notEnough_Coin");
  // The removal decides whether the exchange happens. It precedes the coin charge, so a refused
  // item costs nothing and yields nothing.
  if (!store->EquipmentRemove(item->uid)) return trade::Say("etc_Locked");
  back();
  const int64_t before = db->coin;
  db->Coin_Minus(cost);
  // No room test: the materials come even when the inventory is full.
  store->EtcAdd(kMaterialBase + 100 * tier_, quantity);
  RaiseCounters(counters);
  db->Save();
  if (online::Online_Log* log = trade::Log(world()))
    log->SpendVirtualCurrency("coin", before, db->coin, cost, engine::FormatInt(item->id),
                              "extract");
  trade::Say("success_Extract");
}

void Extract::back() {
  trade::ShowWindow(*this, false);
}

}  // namespace items
