#include "platform/crypto/Base64.h"

#include <algorithm>
#include <climits>

#include <openssl/evp.h>

namespace crypto {
namespace {

bool InAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

// The number of "=" at the end, or -1 when the text is not well-formed Base64.
int PaddingOf(std::string_view text) {
  if (text.size() % 4 != 0) return -1;
  size_t pad = 0;
  while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
  for (size_t i = 0; i + pad < text.size(); ++i)
    if (!InAlphabet(text[i])) return -1;
  return static_cast<int>(pad);
}

}  // namespace

std::string Base64Encode(const Bytes& bytes) {
  std::string out;
  Base64Encode(bytes.data(), bytes.size(), out);
  return out;
}

void Base64Encode(const uint8_t* bytes, size_t size, std::string& out) {
  out.resize(4 * ((size + 2) / 3) + 1);
  // EVP_EncodeBlock takes an int length; encode in slices that keep the 3-byte grid.
  constexpr size_t kSlice = 3 * (1 << 20);
  size_t written = 0;
  for (size_t at = 0; at < size; at += kSlice) {
    size_t n = std::min(kSlice, size - at);
    written += static_cast<size_t>(EVP_EncodeBlock(
        reinterpret_cast<unsigned char*>(out.data() + written), bytes + at, static_cast<int>(n)));
  }
  out.resize(written);
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  int pad = PaddingOf(text);
  if (pad < 0) return std::nullopt;
  if (text.empty()) return Bytes{};
  Bytes out(text.size() / 4 * 3);
  constexpr size_t kSlice = 4 * (1 << 20);
  size_t written = 0;
  for (size_t at = 0; at < text.size(); at += kSlice) {
    size_t n = std::min(kSlice, text.size() - at);
    int got = EVP_DecodeBlock(out.data() + written,
                              reinterpret_cast<const unsigned char*>(text.data() + at),
                              static_cast<int>(n));
    if (got < 0) return std::nullopt;
    written += static_cast<size_t>(got);
  }
  // EVP_DecodeBlock counts the padded positions as zero bytes.
  out.resize(written - static_cast<size_t>(pad));
  return out;
}

}  // namespace crypto
