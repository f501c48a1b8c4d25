#pragma once

#include <stdexcept>

namespace services {

// The embedded backend's file cannot be used, or refuses what was asked of it.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace services
