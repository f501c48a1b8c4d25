#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/storage/Preferences.h"

namespace storage {

// Preferences held in memory, for tests and runs without a data folder. A test
// can make the next operations of a kind fail to see how callers cope, and a store
// that cannot be used at all is one whose every operation fails with its reason.
class MemoryPreferences : public Preferences {
 public:
  bool HasKey(std::string_view key) const override;
  TextRead ReadString(std::string_view key) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0) const override;

  bool SetString(std::string_view key, std::string_view value) override;
  bool SetInt(std::string_view key, int value) override;
  bool SetFloat(std::string_view key, float value) override;

  bool DeleteKey(std::string_view key) override;
  bool DeleteAll() override;
  bool Flush() override;

  const std::string& lastError() const override { return lastError_; }

  // While a reason is set, operations of that kind fail with it and change nothing;
  // an empty reason lets them succeed again. A failed read finds nothing.
  void FailReads(std::string reason) { reasons_[kRead] = std::move(reason); }
  void FailSets(std::string reason) { reasons_[kSet] = std::move(reason); }
  void FailDeletes(std::string reason) { reasons_[kDelete] = std::move(reason); }
  void FailFlushes(std::string reason) { reasons_[kFlush] = std::move(reason); }
  // Every write, delete and flush.
  void FailWrites(const std::string& reason) {
    FailSets(reason);
    FailDeletes(reason);
    FailFlushes(reason);
  }
  // Every operation: a store whose file cannot be used.
  static std::shared_ptr<MemoryPreferences> Unusable(const std::string& reason);
  int flushCount() const { return flushCount_; }

 private:
  enum Operation { kRead, kSet, kDelete, kFlush, kOperations };
  using Value = std::variant<std::string, int, float>;
  bool Put(std::string_view key, Value value);
  bool Refused(Operation operation) const;
  // The stored value under key, or none when it is absent or reads fail.
  const Value* Find(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values_;
  std::string reasons_[kOperations];
  mutable std::string lastError_;
  int flushCount_ = 0;
};

}  // namespace storage
