/*
 * Runs AES-256-CBC through OpenSSL's EVP interface. The Encrypt overloads and Decrypt all end in
 * one Transform that starts the cipher, feeds the whole input, finishes the padding and trims the
 * output; any failed step throws CryptoError.
 */
#include "platform/crypto/Aes256Cbc.h"

#include <climits>
#include <memory>

#include <openssl/evp.h>

#include "platform/crypto/CryptoError.h"

namespace crypto {
namespace {

// Frees the context on every way out, the throws included.
struct ContextFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// One whole transform; the library applies and checks the PKCS#7 padding.
void Transform(const Aes256Cbc::Key& key, const Aes256Cbc::Iv& iv, const uint8_t* input,
               size_t size, bool encrypt, Bytes& out) {
  // The library takes and returns int lengths, so the input plus one block of padding must fit in
  // one.
  if (size > static_cast<size_t>(INT_MAX) - Aes256Cbc::kBlockSize)
    throw CryptoError("input too large for one transform");
  Context ctx(EVP_CIPHER_CTX_new());
  if (!ctx) throw CryptoError("cannot create a cipher context");
  if (EVP_CipherInit_ex2(ctx.get(), EVP_aes_256_cbc(), key.data(), iv.data(), encrypt ? 1 : 0,
                         nullptr) != 1)
    throw CryptoError("cannot start the cipher");
  // Padding always adds 1 to 16 bytes: 16 bytes of plain text make 32 of ciphertext.
  out.resize(size + Aes256Cbc::kBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input, static_cast<int>(size)) != 1)
    throw CryptoError("cipher update failed");
  int last = 0;
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
    throw CryptoError(encrypt ? "cipher final step failed" : "bad padding");
  // Decrypting 32 bytes that hold 20 writes 16 in the update and 4 in the final step, leaving 20.
  out.resize(static_cast<size_t>(written) + static_cast<size_t>(last));
}

Bytes Transform(const Aes256Cbc::Key& key, const Aes256Cbc::Iv& iv, const uint8_t* input,
                size_t size, bool encrypt) {
  Bytes out;
  Transform(key, iv, input, size, encrypt, out);
  return out;
}

}  // namespace

Bytes Aes256Cbc::Encrypt(const Key& key, const Iv& iv, const Bytes& plain) {
  return Transform(key, iv, plain.data(), plain.size(), true);
}

Bytes Aes256Cbc::Encrypt(const Key& key, const Iv& iv, const uint8_t* plain, size_t size) {
  return Transform(key, iv, plain, size, true);
}

// The input must not lie inside `out`, which is resized before the input is read.
void Aes256Cbc::Encrypt(const Key& key, const Iv& iv, const uint8_t* plain, size_t size,
                        Bytes& out) {
  Transform(key, iv, plain, size, true, out);
}

Bytes Aes256Cbc::Decrypt(const Key& key, const Iv& iv, const Bytes& cipher) {
  // Even empty plain text encrypts to one full block, so empty ciphertext is refused.
  if (cipher.empty() || cipher.size() % kBlockSize != 0)
    throw CryptoError("ciphertext length is not a whole number of blocks");
  return Transform(key, iv, cipher.data(), cipher.size(), false);
}

}  // namespace crypto
