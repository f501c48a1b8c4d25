#pragma once

#include <cstdint>

namespace tables {

// Purchases of one limited shop good since the last daily reset.
struct ShopLimit {
  int32_t itemId = 0;
  int32_t limit = 0;

  ShopLimit(int32_t itemId, int32_t limit) : itemId(itemId), limit(limit) {}
  friend bool operator==(const ShopLimit&, const ShopLimit&) = default;
};

}  // namespace tables
