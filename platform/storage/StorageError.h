#pragma once

#include <stdexcept>

namespace storage {

// The data folder or the preferences file cannot be used.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace storage
