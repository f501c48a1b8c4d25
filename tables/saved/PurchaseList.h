#pragma once

#include <cstdint>

namespace tables {

// One owned purchase or unlock, by purchase id.
struct PurchaseList {
  int32_t id = 0;

  explicit PurchaseList(int32_t id) : id(id) {}
  friend bool operator==(const PurchaseList&, const PurchaseList&) = default;
};

}  // namespace tables
