#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Float to integer as the game converts: toward zero, clamped to the type's range
// instead of overflowing, NaN as 0.
template <class Int = int32_t>
constexpr Int TruncSaturate(double value) {
  if (value != value) return 0;
  constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
  if (value <= lo) return std::numeric_limits<Int>::min();
  if (value >= hi) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

inline int32_t TruncToInt(double value) {
  return TruncSaturate<int32_t>(value);
}
inline int64_t TruncToInt64(double value) {
  return TruncSaturate<int64_t>(value);
}

}  // namespace engine
