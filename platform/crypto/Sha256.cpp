/*
 * Hashes the input in one OpenSSL call and spells the digest out in hexadecimal, the high half of
 * each byte first.
 */
#include "platform/crypto/Sha256.h"

#include <openssl/evp.h>

#include "platform/crypto/CryptoError.h"

namespace crypto {

std::string Sha256Hex(std::string_view bytes) {
  // Room for OpenSSL's largest digest; `size` tells how much was filled, 32 bytes here.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1)
    throw CryptoError("SHA-256 failed");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

}  // namespace crypto
