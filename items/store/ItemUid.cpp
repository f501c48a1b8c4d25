#include "items/store/ItemUid.h"

#include <array>
#include <cstdint>

#include "platform/crypto/SecureRandom.h"

namespace items {

std::string NewItemUid(engine::Random& random) {
  std::array<uint8_t, 16> b{};
  uint32_t word = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    // One word gives four bytes, lowest first.
    if (i % 4 == 0) word = random.NextUInt32();
    b[i] = static_cast<uint8_t>(word >> (8 * (i % 4)));
  }
  return crypto::UuidText(b);
}

}  // namespace items
