#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tablestore {

// A fixed 128-bit id of a table, a column or a row, given as two 64-bit halves.
struct Id128 {
  uint64_t high = 0;
  uint64_t low = 0;

  friend constexpr bool operator==(const Id128&, const Id128&) = default;
  constexpr bool empty() const { return high == 0 && low == 0; }

  // 32 hexadecimal digits, high half first.
  std::string ToHex() const;
  static std::optional<Id128> FromHex(std::string_view text);
};

// The id of row `rowIndex` of a table: derived from the two, so that rows keep their
// ids as long as they keep their order.
Id128 RowIdFor(Id128 table, int32_t rowIndex);

struct Id128Hash {
  size_t operator()(const Id128& id) const {
    return static_cast<size_t>(id.high ^ (id.low * 0x9E3779B97F4A7C15ULL));
  }
};

}  // namespace tablestore
