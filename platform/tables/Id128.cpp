/*
 * Converts 128-bit ids to and from hexadecimal text and derives row ids from a table id and a row
 * index. FromHex accepts exactly 32 digits in either case and gives an empty optional for anything
 * else.
 */
#include "platform/tables/Id128.h"

#include <charconv>

namespace tablestore {
namespace {

uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

std::optional<uint64_t> ParseHalf(std::string_view text) {
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // from_chars stops at the first character that is not a digit without reporting an error, so the
  // end check is what rejects "12zz".
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string Id128::ToHex() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(32, '0');
  for (int i = 0; i < 16; ++i) {
    out[15 - i] = kDigits[(high >> (4 * i)) & 0xF];
    out[31 - i] = kDigits[(low >> (4 * i)) & 0xF];
  }
  return out;
}

std::optional<Id128> Id128::FromHex(std::string_view text) {
  if (text.size() != 32) return std::nullopt;
  auto high = ParseHalf(text.substr(0, 16));
  auto low = ParseHalf(text.substr(16));
  if (!high || !low) return std::nullopt;
  return Id128{*high, *low};
}

Id128 RowIdFor(Id128 table, int32_t rowIndex) {
  // Going through uint32_t prevents sign extension: -1 becomes 0xFFFFFFFF, not 64 set bits.
  const uint64_t index = static_cast<uint32_t>(rowIndex);
  return Id128{Mix(table.high ^ Mix(index)), Mix(table.low + index)};
}

}  // namespace tablestore
