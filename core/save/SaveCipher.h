#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Bytes.h"
#include "platform/engine/Config.h"

namespace core {

// The save's cipher: AES-256-CBC with PKCS#7 padding, its key and IV the two parts of
// one 48-byte PBKDF2-HMAC-SHA1 derivation (1000 iterations) from the configured
// password and salt, made on first use and kept. Texts are Base64 with padding of the
// ciphertext of their UTF-8 bytes. The password and salt never appear in a message.
class SaveCipher {
 public:
  static constexpr int kIterations = 1000;
  static constexpr size_t kSaltSize = 8;

  // Throws std::invalid_argument when the password is not 32 lower-case hexadecimal
  // digits or the salt is not 8 bytes.
  SaveCipher(std::string password, crypto::Bytes salt);
  // From the settings savePassword and saveSalt (16 hexadecimal digits).
  static SaveCipher FromConfig(const engine::Config& config);

  std::string Encrypt(std::string_view text) const;
  // The same into `out`, with `scratch` for the ciphertext; both keep their capacity.
  void Encrypt(std::string_view text, std::string& out, crypto::Bytes& scratch) const;
  // Throws crypto::CryptoError for text that is not Base64, a ciphertext of the wrong
  // length or with bad padding, and plain bytes that are not valid UTF-8.
  std::string Decrypt(std::string_view text) const;
  crypto::Bytes EncryptBytes(const crypto::Bytes& plain) const;
  crypto::Bytes DecryptBytes(const crypto::Bytes& cipher) const;

 private:
  struct Keys {
    crypto::Aes256Cbc::Key key;
    crypto::Aes256Cbc::Iv iv;
  };
  const Keys& Derived() const;

  std::string password_;
  crypto::Bytes salt_;
  mutable std::optional<Keys> keys_;
};

}  // namespace core
