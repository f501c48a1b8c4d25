/*
 * Turns save text into Base64 of its AES-256-CBC ciphertext and back. The constructor checks the
 * password and salt, Derived computes the key and IV from them on first use, and the encrypting
 * and decrypting methods take both from there. A change to the password, the salt or kIterations
 * leaves earlier saves undecipherable.
 */
#include "core/save/SaveCipher.h"

#include <algorithm>

#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Pbkdf2.h"
#include "tables/saved/Utf8.h"

namespace core {
namespace {

bool IsLowerHex(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Two digits make one byte, high digit first: "1f" gives 1 * 16 + 15 = 31. An odd length or a
// foreign character gives nullopt; empty text gives empty bytes, which the constructor refuses by
// their size.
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

}  // namespace

SaveCipher::SaveCipher(std::string password, crypto::Bytes salt)
    : password_(std::move(password)), salt_(std::move(salt)) {
  // The password enters the derivation as its 32 characters, undecoded, so a change of letter case
  // would change the key; the salt is decoded first, so its case does not matter.
  if (password_.size() != 32 || !IsLowerHex(password_))
    throw std::invalid_argument("the save password must be 32 lower-case hexadecimal digits");
  if (salt_.size() != kSaltSize)
    throw std::invalid_argument("the save salt must be 8 bytes (16 hexadecimal digits)");
}

SaveCipher SaveCipher::FromConfig(const engine::Config& config) {
  auto salt = FromHex(config.GetString("saveSalt"));
  if (!salt) throw std::invalid_argument("the save salt must be 16 hexadecimal digits");
  return SaveCipher(config.GetString("savePassword"), std::move(*salt));
}

const SaveCipher::Keys& SaveCipher::Derived() const {
  if (!keys_) {
    // One derivation yields 48 bytes: the first 32 are the AES-256 key, the other 16 the IV of one
    // block.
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
  std::string out;
  crypto::Bytes scratch;
  Encrypt(text, out, scratch);
  return out;
}

void SaveCipher::Encrypt(std::string_view text, std::string& out, crypto::Bytes& scratch) const {
  // Straight from the text's bytes: a save is enciphered after nearly every change.
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  // `scratch` holds the raw ciphertext between the two steps; both buffers are the caller's, so
  // their capacity can serve the next save.
  crypto::Aes256Cbc::Encrypt(Derived().key, Derived().iv, bytes, text.size(), scratch);
  crypto::Base64Encode(scratch.data(), scratch.size(), out);
}

std::string SaveCipher::Decrypt(std::string_view text) const {
  auto cipher = crypto::Base64Decode(text);
  if (!cipher) throw crypto::CryptoError("not Base64 text");
  crypto::Bytes plain = DecryptBytes(*cipher);
  std::string out = crypto::ToText(plain);
  // Bytes deciphered with a different key are rarely valid UTF-8, so such a result ends as a
  // CryptoError here and is not handed on as save text.
  if (!tables::IsValidUtf8(out))
    throw crypto::CryptoError("the deciphered bytes are not UTF-8 text");
  return out;
}

}  // namespace core
