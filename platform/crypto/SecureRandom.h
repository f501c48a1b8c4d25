#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/crypto/Bytes.h"

namespace crypto {

// Bytes from OpenSSL's cryptographically secure generator, for what must never
// repeat or be guessed (transfer ids, profile ids, sign-in codes); the game's seeded
// draws are for play. Throws CryptoError when the generator cannot give them.
Bytes RandomBytes(size_t count);
// `bytes` random bytes as lower-case hexadecimal digits, two a byte.
std::string RandomHex(size_t bytes);
// A new random UUID (version 4) in its 36-character text form.
std::string RandomUuid();
// The 36-character text form of 16 bytes as a version-4 UUID: the version and
// variant bits are set, then 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
std::string UuidText(std::array<uint8_t, 16> bytes);

}  // namespace crypto
