/*
 * Turns a recipe row and a craft count into totals, and reads how much of an ingredient the player
 * holds. Needs first asks Products whether the output count fits, then walks the ingredient pairs
 * and merges those that share an id. Owned takes its figure from the balances of the save or from
 * the stacks of the item store, depending on the id. Nothing here changes either of them.
 */
#include "progression/content/CraftRules.h"

#include <limits>

#include "core/save/Database.h"
#include "items/store/ItemDatabase.h"

namespace progression {
namespace {

constexpr int64_t kMost = std::numeric_limits<int32_t>::max();

}  // namespace

std::pair<int, int> CraftRules::Pair(const tables::CraftTable& r, int k) {
  switch (k) {
    case 0:
      return {r.item_1, r.quantity_1};
    case 1:
      return {r.item_2, r.quantity_2};
    case 2:
      return {r.item_3, r.quantity_3};
    case 3:
      return {r.item_4, r.quantity_4};
    case 4:
      return {r.item_5, r.quantity_5};
    case 5:
      return {r.item_6, r.quantity_6};
    default:
      return {0, 0};
  }
}

std::optional<std::vector<CraftNeed>> CraftRules::Needs(const tables::CraftTable& r, int n) {
  if (!Products(r, n)) return std::nullopt;
  std::vector<CraftNeed> needs;
  for (int k = 0; k < kPairs; ++k) {
    const auto [id, quantity] = Pair(r, k);
    if (id == 0) continue;
    const int64_t need = static_cast<int64_t>(n) * quantity;
    CraftNeed* found = nullptr;
    for (CraftNeed& c : needs)
      if (c.id == id) found = &c;
    // Pairs with the same id share one entry: 3 and 2 of one material for n = 10 give a single
    // need of 50, not 30 and 20.
    if (!found) found = &needs.emplace_back(CraftNeed{id, 0});
    found->count += need;
    // Tested after each pair, so the running sum stays far inside 64 bits before the next need is
    // added.
    if (found->count > kMost || found->count < -kMost) return std::nullopt;
  }
  return needs;
}

std::optional<int> CraftRules::Products(const tables::CraftTable& r, int n) {
  const int64_t count = static_cast<int64_t>(n) * r.craftQuantity;
  if (count > kMost || count < -kMost) return std::nullopt;
  return static_cast<int>(count);
}

bool CraftRules::Ownable(int id) {
  return (id >= 2000000 && id <= 2999999) || (id >= 3000000 && id <= 3999999);
}

int64_t CraftRules::Owned(const core::Database& db, const items::ItemDatabase& store, int id) {
  // Both currency ids lie inside the material range below, so they must be tested first, or
  // etcInfo stacks would be counted instead of the balance.
  if (id == kCash) return db.cash;
  if (id == kCoin) return db.coin;
  int64_t owned = 0;
  if (id >= 2000000 && id <= 2999999)
    for (const auto& s : store.consumeInfo) owned += s && s->id == id ? s->quantity : 0;
  else if (id >= 3000000 && id <= 3999999)
    for (const auto& s : store.etcInfo) owned += s && s->id == id ? s->quantity : 0;
  return owned;
}

}  // namespace progression
