/*
 * Maps store product ids to their contents and applies them to the database and item store. Index
 * splits an id into prefix and digit, PreCheck tests currency room before a purchase, and Grant
 * picks the branch that records ids and adds the goods. Work owned by other managers goes out
 * through Steps, and currency additions come back as a list of Earned. The amounts in PreCheck and
 * in the grant branches are written separately and have to be changed together.
 */
#include "shop/purchase/ProductGrant.h"

#include <charconv>

#include "core/save/Database.h"
#include "core/save/Purchases.h"
#include "items/store/ItemDatabase.h"

namespace shop::ProductGrant {
namespace {

constexpr std::string_view kCash = "vx_cash_";
constexpr std::string_view kInventory = "vx_inventory_";
// Also begins with kPack, but Index accepts only one digit after the prefix: vx_pack_limit_3 read
// with kPack leaves limit_3 and gives -1, so the two families do not mix.
constexpr std::string_view kLimit = "vx_pack_limit_";
constexpr std::string_view kPack = "vx_pack_";
constexpr std::string_view kCostume = "vx_costume_";

struct InventoryPack {
  int slots;
  int draws;
  int material;
};
// Indexed by the product's digit: vx_inventory_3 gives 7 slots, 2 draws and 100 of the box
// material.
constexpr std::array<InventoryPack, 5> kInventoryPacks = {
    {{4, 0, 0}, {5, 1, 0}, {6, 1, 50}, {7, 2, 100}, {8, 3, 150}}};

// Adds cash or coin and notes it for analytics.
void AddCurrency(core::Database& db, bool cash, int amount, std::vector<Earned>& earned) {
  int64_t before = cash ? db.cash : db.coin;
  if (cash)
    db.Cash_Plus(amount);
  else
    db.Coin_Plus(amount);
  earned.push_back({cash ? "cash" : "coin", before, cash ? db.cash : db.coin, amount});
}

void Draws(const Steps& steps, int count) {
  if (count > 0 && steps.draws) steps.draws(count);
}

// The passes 300 to 302 and the limited packages 400 to 402 that give the same.
void Pass(core::Database& db, items::ItemDatabase& items, int pass, const Steps& steps) {
  // Passes 0 and 1 add no goods here; their effect is the id their caller recorded.
  if (pass != 2) return;
  // The pass wakes a pet that has none; a grown pet keeps its levels when the pass
  // is reported again or bought as the limited package too.
  if (db.petLv == 0) db.petLv = 1;
  items.EtcAdd(kPetPassMaterial, 5);
  if (steps.achieve) steps.achieve(kPetAchievement);
}

void Pack4(core::Database& db, items::ItemDatabase& items, std::vector<Earned>& earned) {
  AddCurrency(db, true, 50, earned);
  AddCurrency(db, false, 100000, earned);
  for (int id : {3080000, 3081000, 3082000}) items.EtcAdd(id, 100);
  items.EtcAdd(3110000, 5);
  for (int id : {3010000, 3011000, 3012000}) items.EtcAdd(id, 30);
}

void Packs(core::Database& db, items::ItemDatabase& items, int i, const Steps& steps,
           std::vector<Earned>& earned) {
  if (i < 0 || i > 4) return;
  // The range test comes first, so packs 5 to 9 leave no purchase record.
  core::Purchases::Record(db, 300 + i);
  if (i <= 2) Pass(db, items, i, steps);
  if (i == 3) AddCurrency(db, true, 50, earned);
  if (i == 4) Pack4(db, items, earned);
}

void Limited(core::Database& db, items::ItemDatabase& items, int k, const Steps& steps,
             std::vector<Earned>& earned) {
  if (k < 0 || k > 9) return;
  if (k <= 2) {
    // Both ids are recorded, so a check for pass 300 + k holds whichever of the two products was
    // bought.
    core::Purchases::Record(db, 300 + k);
    core::Purchases::Record(db, 400 + k);
    Pass(db, items, k, steps);
  } else if (k <= 7) {
    // No record is written here for 403 to 407: the step does that with the package's rows.
    if (steps.package) steps.package(400 + k);
  } else {
    core::Purchases::Record(db, 400 + k);
    AddCurrency(db, true, k == 8 ? 500 : 2000, earned);
    Draws(steps, 10);
    if (k == 9) items.EtcAdd(kBoxMaterial, 200);
  }
}

}  // namespace

const std::vector<std::string>& Catalogue() {
  static const std::vector<std::string> products = [] {
    std::vector<std::string> out;
    for (int i = 0; i < 6; ++i) out.push_back(std::string(kCash) + std::to_string(i));
    for (int i = 0; i < 5; ++i) out.push_back(std::string(kInventory) + std::to_string(i));
    for (int i = 0; i < 10; ++i) out.push_back(std::string(kPack) + std::to_string(i));
    for (int i = 0; i < 10; ++i) out.push_back(std::string(kLimit) + std::to_string(i));
    for (int i = 1; i <= 3; ++i) out.push_back(std::string(kCostume) + std::to_string(i));
    return out;
  }();
  return products;
}

int Index(std::string_view product, std::string_view prefix) {
  if (product.substr(0, prefix.size()) != prefix) return -1;
  std::string_view rest = product.substr(prefix.size());
  int n = -1;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
  // The whole rest must be a single digit: vx_cash_3 gives 3, while vx_cash_, vx_cash_07 and
  // vx_cash_3x give -1.
  if (ec != std::errc() || end != rest.data() + rest.size() || rest.size() != 1) return -1;
  return n;
}

int FirstBuyMultiplier(const core::Database& db, int id) {
  return core::Purchases::Has(db, id) ? 1 : 2;
}

std::string_view PreCheck(const core::Database& db, std::string_view product) {
  // Tested with the doubled amount when it is due: tier 1 needs room for 530 the first time and
  // 265 afterwards.
  if (int i = Index(product, kCash); i >= 0 && i < 6)
    return db.CashCheck(FirstBuyMultiplier(db, 100 + i) * kCashTiers[i]) ? "" : "max_Cash";
  if (product == "vx_pack_3" || product == "vx_pack_4")
    if (!db.CashCheck(50)) return "max_Cash";
  if (product == "vx_pack_4" && !db.CoinCheck(100000)) return "max_Coin";
  if (product == "vx_pack_limit_7" && !db.CoinCheck(200000)) return "max_Coin";
  if (product == "vx_pack_limit_8" && !db.CashCheck(500)) return "max_Cash";
  if (product == "vx_pack_limit_9" && !db.CashCheck(2000)) return "max_Cash";
  return "";
}

std::vector<Earned> Grant(core::Database& db, items::ItemDatabase& items, std::string_view product,
                          const Steps& steps) {
  std::vector<Earned> earned;
  if (int i = Index(product, kCash); i >= 0 && i < 6) {
    // The doubling is read before the tier's first purchase is recorded.
    int amount = FirstBuyMultiplier(db, 100 + i) * kCashTiers[i];
    core::Purchases::Record(db, 100 + i);
    AddCurrency(db, true, amount, earned);
  } else if (int p = Index(product, kInventory); p >= 0 && p < 5) {
    core::Purchases::Record(db, 200 + p);
    db.slotPackage += kInventoryPacks[p].slots;
    Draws(steps, kInventoryPacks[p].draws);
    if (kInventoryPacks[p].material > 0) items.EtcAdd(kBoxMaterial, kInventoryPacks[p].material);
  } else if (int k = Index(product, kLimit); k >= 0) {
    Limited(db, items, k, steps, earned);
  } else if (int n = Index(product, kPack); n >= 0) {
    Packs(db, items, n, steps, earned);
  } else if (int c = Index(product, kCostume); c >= 1 && c <= 3) {
    // Recorded first: the costume's equip wears only owned costumes.
    core::Purchases::Record(db, 501 + c);
    // The numberings differ: vx_costume_1 is recorded as 502 and worn as costume 2.
    if (steps.equip) steps.equip(c + 1);
  }
  // Empty also for products that add no currency here, such as inventory packs, so it is no sign
  // of failure.
  return earned;
}

}  // namespace shop::ProductGrant
