#pragma once

#include <cstdint>

namespace tables {

// One collected card number and how many of it.
struct CardList {
  int32_t id = 0;
  int32_t count = 0;

  CardList(int32_t id, int32_t count) : id(id), count(count) {}
  friend bool operator==(const CardList&, const CardList&) = default;
};

}  // namespace tables
