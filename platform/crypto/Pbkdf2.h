#pragma once

#include <string_view>

#include "platform/crypto/Bytes.h"

namespace crypto {

// PBKDF2 with HMAC-SHA1: `length` bytes drawn from one derivation.
Bytes Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations, size_t length);

}  // namespace crypto
