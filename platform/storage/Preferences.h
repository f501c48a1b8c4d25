#pragma once

#include <string>
#include <string_view>

namespace storage {

// What a read of a text found. Only Absent means that nothing is stored under the
// key; Failed is a store that could not be read (damaged pages, a value of another
// kind), which a caller must not take for "nothing there".
struct TextRead {
  enum class Status { Found, Absent, Failed };
  Status status = Status::Absent;
  std::string value;  // when Found
  std::string error;  // when Failed: why, with the key and the store
};

// The preferences store: typed values under text keys. A key holds one kind of
// value at a time; reading it as another kind with a Get gives the fallback, and
// ReadString tells the three cases apart.
//
// Every write is atomic: after a crash at any moment a key holds its previous
// value or the new one, never a mixture. Writes survive the process at once;
// Flush makes everything written so far survive a power loss too. A write that
// fails returns false, leaves the stored value as it was and sets lastError.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual TextRead ReadString(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;

  virtual bool SetString(std::string_view key, std::string_view value) = 0;
  virtual bool SetInt(std::string_view key, int value) = 0;
  virtual bool SetFloat(std::string_view key, float value) = 0;

  virtual bool DeleteKey(std::string_view key) = 0;
  virtual bool DeleteAll() = 0;
  virtual bool Flush() = 0;

  // The reason of the last failed operation; empty when none failed yet.
  virtual const std::string& lastError() const = 0;
};

}  // namespace storage
