/*
 * Turns an item id and a count into one change of the save or the inventory. Pay asks KindFor how
 * to pay, tests the room for the full amount, makes the change and hands back a Grant with the
 * result. Report later reads the currency and both balances from that Grant, so a claim can save
 * in between without losing the figures.
 */
#include "items/grant/ItemGrant.h"

#include "core/save/Database.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemIds.h"
#include "online/Online_Log.h"
#include "platform/engine/World.h"

namespace items {

std::string_view Grant::currency() const {
  if (refused()) return {};
  if (paidAs == RewardKind::Cash) return "cash";
  if (paidAs == RewardKind::Coin) return "coin";
  // Goods and unpaid grants end here; Report takes the empty word to mean there is nothing to
  // send.
  return {};
}

// The two currency ids are tested before KindOf, which would sort them as materials. The answer is
// a single flag or None, so Pay can switch on it.
RewardKind ItemGrant::KindFor(int id, RewardKind kinds) {
  if (id == kCashReward && Names(kinds, RewardKind::Cash)) return RewardKind::Cash;
  if (id == kCoinReward && Names(kinds, RewardKind::Coin)) return RewardKind::Coin;
  switch (KindOf(id)) {
    case ItemKind::Material:
      return Names(kinds, RewardKind::Material) ? RewardKind::Material : RewardKind::None;
    case ItemKind::Consumable:
      return Names(kinds, RewardKind::Consumable) ? RewardKind::Consumable : RewardKind::None;
    case ItemKind::Equipment:
      if (Names(kinds, RewardKind::Equipment)) return RewardKind::Equipment;
      return Names(kinds, RewardKind::EquipmentEach) ? RewardKind::EquipmentEach : RewardKind::None;
    case ItemKind::None:
      break;
  }
  return RewardKind::None;
}

Grant ItemGrant::Pay(core::Database& db, ItemDatabase& items, int id, int quantity,
                     RewardKind kinds) {
  Grant g;
  g.id = id;
  g.quantity = quantity;
  const RewardKind kind = KindFor(id, kinds);
  // A count below 1 from a damaged table row would take instead of give (or leave an
  // empty stack): such a row pays nothing. The fixed-quality piece ignores its count.
  if (kind == RewardKind::None || (kind != RewardKind::Equipment && quantity < 1)) return g;
  // Hands back a copy of g with the message key set and paidAs still None, so a refused grant has
  // no currency to report.
  auto refuse = [&g](std::string_view key) {
    g.refusal = key;
    return g;
  };
  switch (kind) {
    case RewardKind::Cash:
      if (!db.CashCheck(quantity)) return refuse("max_Cash");
      // The balance is read on both sides of the change. A refusal has returned by now, with both
      // figures still 0.
      g.before = db.cash;
      db.Cash_Plus(quantity);
      g.after = db.cash;
      break;
    case RewardKind::Coin:
      if (!db.CoinCheck(quantity)) return refuse("max_Coin");
      g.before = db.coin;
      db.Coin_Plus(quantity);
      g.after = db.coin;
      break;
    case RewardKind::Material:
      if (!items.EtcCheck(id, quantity)) return refuse("max_Inventory");
      items.EtcAdd(id, quantity);
      break;
    case RewardKind::Consumable:
      if (!items.ConsumeCheck(id, quantity)) return refuse("max_Inventory");
      items.ConsumeAdd(id, quantity);
      break;
    case RewardKind::Equipment:
      if (!items.EquipmentCheck(1)) return refuse("max_Inventory");
      items.EquipmentStaticAdd(id);
      break;
    case RewardKind::EquipmentEach:
      // Room for all the pieces is tested before the first is added, so a purchase is never
      // delivered in part.
      if (!items.EquipmentCheck(quantity)) return refuse("max_Inventory");
      for (int i = 0; i < quantity; ++i) items.EquipmentAdd(id);
      break;
    case RewardKind::None:
      return g;
  }
  // Set only after the change is made; every earlier return leaves None, which tells the caller
  // that nothing was granted.
  g.paidAs = kind;
  return g;
}

void ItemGrant::Report(engine::World& world, const Grant& grant, const std::string& source) {
  const std::string_view currency = grant.currency();
  if (currency.empty()) return;
  ReportEarn(world, std::string(currency), grant.before, grant.after, grant.quantity, source);
}

void ItemGrant::ReportEarn(engine::World& world, const std::string& currency, int64_t before,
                           int64_t after, int64_t amount, const std::string& source) {
  // The analytics component sits under SystemManager, inactive or not.
  if (auto* log = world.FindObjectOfType<online::Online_Log>(true))
    log->EarnVirtualCurrency(currency, before, after, amount, source);
}

}  // namespace items
