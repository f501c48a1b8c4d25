/*
 * Turns save text into Base64 of AES-256-CBC ciphertext and back, with the key and IV derived by
 * PBKDF2 from a configured password and salt. Construction checks both inputs; the derivation
 * waits for the first encryption or decryption, and its result is then reused. Encrypt and Decrypt
 * handle text and wrap the byte versions.
 */
#include "core/SaveCipher.h"

#include <algorithm>

#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Pbkdf2.h"

namespace core {
namespace {

bool IsLowerHex(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::optional<crypto::Bytes> FromHex(std::string_view text) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (text.size() % 2 != 0) return std::nullopt;
  crypto::Bytes out;
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = digit(text[i]), lo = digit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  return out;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(const crypto::Bytes& b) {
  // Smallest code point that needs n continuation bytes, indexed by n. The pair C0 80 gives n = 1
  // and cp = 0, below 0x80, so it is refused as overlong.
  static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  size_t i = 0;
  while (i < b.size()) {
    uint8_t c = b[i];
    size_t n = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      n = 1, cp = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2, cp = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3, cp = c & 0x07u;
    } else {
      return false;
    }
    // A sequence cut off at the end must fail before b[i + k] is read: a lone E2 leaves 1 byte
    // with n = 2, and 1 <= 2 returns false.
    if (b.size() - i <= n) return false;
    for (size_t k = 1; k <= n; ++k) {
      if ((b[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b[i + k] & 0x3Fu);
    }
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

}  // namespace

SaveCipher::SaveCipher(std::string password, crypto::Bytes salt)
    : password_(std::move(password)), salt_(std::move(salt)) {
  // The password enters the derivation as text, not as decoded bytes, so upper-case digits would
  // give a different key.
  if (password_.size() != 32 || !IsLowerHex(password_))
    throw std::invalid_argument("the save password must be 32 lower-case hexadecimal digits");
  if (salt_.size() != kSaltSize)
    throw std::invalid_argument("the save salt must be 8 bytes (16 hexadecimal digits)");
}

SaveCipher SaveCipher::FromConfig(const engine::Config& config) {
  auto salt = FromHex(config.GetString("saveSalt"));
  // Catches odd lengths and non-digits only; 14 good digits pass as 7 bytes, and the constructor
  // refuses them.
  if (!salt) throw std::invalid_argument("the save salt must be 16 hexadecimal digits");
  return SaveCipher(config.GetString("savePassword"), std::move(*salt));
}

const SaveCipher::Keys& SaveCipher::Derived() const {
  if (!keys_) {
    // The 48 bytes are the 32-byte key followed by the 16-byte IV; changing the split or the
    // iteration count makes existing saves undecipherable.
    crypto::Bytes bytes = crypto::Pbkdf2HmacSha1(password_, salt_, kIterations, 48);
    Keys k;
    std::copy(bytes.begin(), bytes.begin() + 32, k.key.begin());
    std::copy(bytes.begin() + 32, bytes.end(), k.iv.begin());
    std::fill(bytes.begin(), bytes.end(), 0);
    keys_ = k;
  }
  return *keys_;
}

crypto::Bytes SaveCipher::EncryptBytes(const crypto::Bytes& plain) const {
  return crypto::Aes256Cbc::Encrypt(Derived().key, Derived().iv, plain);
}

crypto::Bytes SaveCipher::DecryptBytes(const crypto::Bytes& cipher) const {
  return crypto::Aes256Cbc::Decrypt(Derived().key, Derived().iv, cipher);
}

std::string SaveCipher::Encrypt(std::string_view text) const {
  return crypto::Base64Encode(EncryptBytes(crypto::ToBytes(text)));
}

std::string SaveCipher::Decrypt(std::string_view text) const {
  auto cipher = crypto::Base64Decode(text);
  if (!cipher) throw crypto::CryptoError("not Base64 text");
  crypto::Bytes plain = DecryptBytes(*cipher);
  // Deciphering with other keys can yield arbitrary bytes, which end here as a CryptoError instead
  // of reaching the caller as text.
  if (!IsValidUtf8(plain)) throw crypto::CryptoError("the deciphered bytes are not UTF-8 text");
  return crypto::ToText(plain);
}

}  // namespace core
