#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace crypto {

// Standard alphabet with "=" padding, no line breaks.
std::string Base64Encode(const Bytes& bytes);
// Into `out`, replacing its content and keeping its capacity.
void Base64Encode(const uint8_t* bytes, size_t size, std::string& out);
// Strict: the length is a multiple of 4, only alphabet characters, and at most
// two "=" at the very end. Anything else (white space included) is refused.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace crypto
