#pragma once

#include <stdexcept>

namespace tablestore {

// Every failure of the table store. A failure means the content asset and the game's
// ids disagree, so none of them has a fallback.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A table or column the caller asked for by id is not there.
class NotFoundError : public StoreError {
 public:
  using StoreError::StoreError;
};

// A table, column or row is of another kind than the caller expects.
class InvalidCastError : public StoreError {
 public:
  using StoreError::StoreError;
};

// The content asset cannot be read or does not match the layout the game expects.
class AssetError : public StoreError {
 public:
  using StoreError::StoreError;
};

}  // namespace tablestore
