#include "items/store/ItemUid.h"

#include <array>
#include <cstdint>

namespace items {

std::string NewItemUid(engine::Random& random) {
  std::array<uint8_t, 16> b{};
  uint32_t word = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    // One word gives four bytes, lowest first.
    if (i % 4 == 0) word = random.NextUInt32();
    b[i] = static_cast<uint8_t>(word >> (8 * (i % 4)));
  }
  b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4: random
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // the standard variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (size_t i = 0; i < b.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(kHex[b[i] >> 4]);
    out.push_back(kHex[b[i] & 0x0F]);
  }
  return out;
}

}  // namespace items
