/*
 * Derives key bytes with OpenSSL's PBKDF2 in one call, checking the arguments first and throwing
 * CryptoError on any failure.
 */
#include "platform/crypto/Pbkdf2.h"

#include <climits>

#include <openssl/evp.h>

#include "platform/crypto/CryptoError.h"

namespace crypto {

Bytes Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations, size_t length) {
  if (iterations < 1) throw CryptoError("PBKDF2 needs at least one iteration");
  // The library takes int lengths; a larger size would change value in the casts below.
  if (password.size() > INT_MAX || salt.size() > INT_MAX || length > INT_MAX)
    throw CryptoError("PBKDF2 input too large");
  Bytes out(length);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                        static_cast<int>(salt.size()), iterations, EVP_sha1(),
                        static_cast<int>(length), out.data()) != 1)
    throw CryptoError("PBKDF2 derivation failed");
  return out;
}

}  // namespace crypto
