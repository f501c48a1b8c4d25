#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/storage/Preferences.h"

namespace storage {

// Preferences held in memory, for tests and runs without a data folder. A test
// can make the next writes fail to see how callers cope.
class MemoryPreferences : public Preferences {
 public:
  bool HasKey(std::string_view key) const override;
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

  // While set, every write and delete fails with this reason and changes nothing.
  void FailWrites(std::string reason) { failReason_ = std::move(reason); }
  int flushCount() const { return flushCount_; }

 private:
  using Value = std::variant<std::string, int, float>;
  bool Put(std::string_view key, Value value);
  bool Refused();

  std::map<std::string, Value, std::less<>> values_;
  std::string failReason_;
  std::string lastError_;
  int flushCount_ = 0;
};

}  // namespace storage
