#pragma once

#include "platform/sqlite/Connection.h"

namespace sqlite {

// BEGIN IMMEDIATE when made: the write lock is taken at once, so two writers wait
// for each other (up to the busy timeout) instead of failing halfway. Rolled back
// when left without Commit, by an exception or an early return.
class Transaction {
 public:
  explicit Transaction(Connection& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // A failed commit leaves the transaction open, to be rolled back.
  void Commit();

 private:
  Connection& db_;
  bool open_ = true;
};

}  // namespace sqlite
