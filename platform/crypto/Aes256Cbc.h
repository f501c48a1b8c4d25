#pragma once

#include <array>
#include <cstdint>

#include "platform/crypto/Bytes.h"

namespace crypto {

// AES with a 256-bit key in CBC mode with PKCS#7 padding, one transform of the
// whole input at a time.
class Aes256Cbc {
 public:
  static constexpr size_t kKeySize = 32;
  static constexpr size_t kBlockSize = 16;
  using Key = std::array<uint8_t, kKeySize>;
  using Iv = std::array<uint8_t, kBlockSize>;

  static Bytes Encrypt(const Key& key, const Iv& iv, const Bytes& plain);
  static Bytes Encrypt(const Key& key, const Iv& iv, const uint8_t* plain, size_t size);
  // Into `out`, whose capacity is kept for the next call.
  static void Encrypt(const Key& key, const Iv& iv, const uint8_t* plain, size_t size, Bytes& out);
  // Throws CryptoError when the length is not a whole number of blocks or the
  // padding is wrong.
  static Bytes Decrypt(const Key& key, const Iv& iv, const Bytes& cipher);
};

}  // namespace crypto
