#pragma once

#include <string>
#include <string_view>

namespace crypto {

// SHA-256 of the bytes, as 64 lower-case hexadecimal digits: the form in which the
// backends keep their secrets (session tokens, games-platform player ids).
std::string Sha256Hex(std::string_view bytes);

}  // namespace crypto
