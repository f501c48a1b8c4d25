#pragma once

#include <stdexcept>

namespace crypto {

// A transform that cannot complete: bad padding, a wrong length, text that is not
// Base64, or a failure inside the cipher library.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace crypto
