/*
 * Sells batches of random equipment for cash. The pool built from the equipment table serves both
 * the display cells and the draws, so the window shows exactly what can come out. MakeButton turns
 * a button's text into numbers for Make, which makes its checks before any currency moves, then
 * draws a tier and a pool row for each item, saves, logs and shows the result.
 */
#include "items/trade/EquipmentRandom.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/ProblemLog.h"
#include "core/save/Database.h"
#include "core/sound/SFX.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemIds.h"
#include "online/Online_Log.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace items {

void EquipmentRandom::Awake() {
  BuildPool();
}

void EquipmentRandom::Start() {
  if (pool.empty()) BuildPool();
  ShowPool();
}

// Without a store the pool stays as it was, which is why Start and Make call this again when they
// find it empty. Clearing first keeps a rebuild from doubling the rows.
void EquipmentRandom::BuildPool() {
  const ItemDatabase* store = ItemDatabase::Instance();
  if (!store) return;
  pool.clear();
  for (const tables::EquipmentTable& row : store->equipmentDB)
    if (row.premium == 1 && !IsArtifact(row.id)) pool.push_back(row);
}

void EquipmentRandom::ShowPool() {
  engine::Object* parent = content.Get();
  if (!parent || !slotPref) return;
  for (const tables::EquipmentTable& row : pool) {
    Slot* cell = slotPref(*parent);
    if (!cell) continue;
    cell->ClearRecords();
    // A display record with an empty uid and no options; it goes to the cell and is not added to
    // the store.
    cell->equipmentInfo = std::make_shared<tables::EquipmentInfo>(
        row.id, "", 0, 0, 0, 0, 0, std::vector<tables::EquipmentOption>{});
    if (const ItemDatabase* store = ItemDatabase::Instance())
      store->LinkTable(*cell->equipmentInfo);
    cell->Refresh();
    cells.push_back(cell->ref<Slot>());
  }
}

void EquipmentRandom::Open() {
  trade::ShowWindow(*this, true);
}

void EquipmentRandom::Back() {
  trade::ShowWindow(*this, false);
}

// Splits at the first comma: "3000,11" calls Make(3000, 11). A text without a comma is dropped
// silently, while a part that is not a number is logged.
void EquipmentRandom::MakeButton(std::string_view costAndCount) {
  const size_t comma = costAndCount.find(',');
  if (comma == std::string_view::npos) return;
  const auto cost = engine::ParseInt32(costAndCount.substr(0, comma));
  const auto count = engine::ParseInt32(costAndCount.substr(comma + 1));
  if (!cost || !count) {
    core::LogProblem("items",
                     "a box button's text is not \"cost,count\": " + std::string(costAndCount));
    return;
  }
  Make(*cost, *count);
}

// The share of a tier is the gap between its bound and the one before: tier 0 has 2500000 of
// 10000000, or 25%, and tier 9 has 100000, or 1%. A draw of exactly 2500000 is still tier 0.
int EquipmentRandom::TierOf(double draw) {
  return trade::TierOf(kUpperBounds, draw);
}

bool EquipmentRandom::PoolComplete() const {
  for (int tier = 0; tier < kTiers; ++tier)
    if (std::none_of(pool.begin(), pool.end(), [tier](const auto& r) { return r.tier == tier; }))
      return false;
  return true;
}

// The reference points into pool and holds only until the pool is rebuilt.
const tables::EquipmentTable& EquipmentRandom::Pick(int tier) {
  // Make tests first that every tier has a pool item.
  return *trade::PickOfTier(pool, tier, world().random().Get(engine::RandomConcern::Items));
}

// The cost is for the whole batch, not for each item: Make(3000, 11) takes 3000 cash once and adds
// 11 items.
void EquipmentRandom::Make(int cost, int count) {
  core::Database* db = core::Database::Instance();
  ItemDatabase* store = ItemDatabase::Instance();
  if (!db || !store || cost < 0 || count < 1) return;
  if (pool.empty()) BuildPool();
  // A draw of a tier without items could give nothing for the cash: refused before
  // anything moves.
  if (!PoolComplete()) {
    core::LogProblem("items", "the random box lacks an item of some tier 0 to 9");
    return;
  }
  // A free draw credits no mileage, so it is never refused for the mileage cap.
  if (cost > 0 && !db->MileageCheck(cost)) return trade::Say("max_Mileage");
  if (db->cash < cost) return;
  // Both balances are read just before they change, since the log entries at the end need the
  // value before and after.
  const int64_t cashBefore = db->cash;
  db->Cash_Minus(cost);
  const int64_t mileageBefore = db->mileage;
  db->Mileage_Plus(cost);
  online::Online_Log* log = trade::Log(world());
  engine::Random& draws = world().random().Get(engine::RandomConcern::Items);
  tables::EquipmentList result;
  for (int i = 0; i < count; ++i) {
    // Two draws from the same random source make one item: first the tier, then the row within it.
    const int tier = TierOf(draws.Range(1.0f, 10000000.0f));
    const int id = Pick(tier).id;
    result.push_back(store->EquipmentAdd(id));
    if (log) log->EquipmentRandom(count, id, tier);
  }
  if (counters.guidePlus) counters.guidePlus(kGuideEvent);
  // One save after the loop stores the payment and all the items together, before the result is
  // shown.
  db->Save();
  if (log) {
    log->SpendVirtualCurrency("cash", cashBefore, db->cash, cost, "equipment_random",
                              "equipment_random");
    log->EarnVirtualCurrency("mileage", mileageBefore, db->mileage, cost, "equipment_random");
  }
  if (showResult) showResult(result);
  PlayEffect();
}

// Passing false shows the glow instead of an item cell. ShowEnchantEffect plays its own sound, and
// the success sound is added to it.
void EquipmentRandom::PlayEffect() {
  trade::ShowEnchantEffect(false);
  if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Enchant_Success();
}

}  // namespace items
