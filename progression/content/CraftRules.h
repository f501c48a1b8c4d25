#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "tables/RowRecords.h"

namespace core {
class Database;
}
namespace items {
class ItemDatabase;
}

namespace progression {

// What a craft needs of one ingredient id: the pairs of a recipe that name it, summed.
struct CraftNeed {
  int id = 0;
  int64_t count = 0;
  friend bool operator==(const CraftNeed&, const CraftNeed&) = default;
};

// The sums of crafting, taken in 64 bits so that no count wraps.
struct CraftRules {
  static constexpr int kPairs = 6;
  static constexpr int kCash = 3000001;
  static constexpr int kCoin = 3000000;

  // The ingredient pair k (0 to 5) of a recipe.
  static std::pair<int, int> Pair(const tables::CraftTable& r, int k);
  // Every ingredient id of the recipe with its summed need for `n` crafts, in the order
  // the ids first appear; none when a need or the product's count is past 32 bits.
  static std::optional<std::vector<CraftNeed>> Needs(const tables::CraftTable& r, int n);
  // The product's count for `n` crafts; none past 32 bits.
  static std::optional<int> Products(const tables::CraftTable& r, int n);
  // How much of an ingredient the player owns: the stacks of a consumable or material,
  // the cash or coin balance, 0 for anything else.
  static int64_t Owned(const core::Database& db, const items::ItemDatabase& store, int id);
  // Whether the id is of a kind that can be owned (and paid).
  static bool Ownable(int id);
  // The product's tab value: id / 10000 for equipment, id / 1000000 for the rest.
  static bool OnTab(int craftItem, int divisor, int value) { return craftItem / divisor == value; }
};

}  // namespace progression
