/*
 * Turns bytes from OpenSSL's generator into hexadecimal text and UUIDs. RandomBytes is the one
 * place that draws randomness, so its failure reaches callers of RandomHex and RandomUuid as an
 * exception, while UuidText depends on its argument alone and gives the same text for the same
 * bytes.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

#include "platform/crypto/CryptoError.h"

namespace crypto {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendHex(std::string& out, uint8_t byte) {
  out.push_back(kHex[byte >> 4]);
  out.push_back(kHex[byte & 0x0F]);
}

}  // namespace

Bytes RandomBytes(size_t count) {
  Bytes out(count);
  // RAND_bytes takes an int, so a larger count is refused before the cast; zero skips the call and
  // gives an empty result.
  if (count > static_cast<size_t>(INT_MAX) ||
      (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1))
    throw CryptoError("the system's random generator gave no bytes");
  return out;
}

std::string RandomHex(size_t bytes) {
  std::string out;
  out.reserve(bytes * 2);
  for (uint8_t b : RandomBytes(bytes)) AppendHex(out, b);
  return out;
}

std::string RandomUuid() {
  Bytes raw = RandomBytes(16);
  std::array<uint8_t, 16> bytes{};
  std::copy(raw.begin(), raw.end(), bytes.begin());
  return UuidText(bytes);
}

std::string UuidText(std::array<uint8_t, 16> bytes) {
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
  std::string out;
  out.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    AppendHex(out, bytes[i]);
  }
  return out;
}

}  // namespace crypto
