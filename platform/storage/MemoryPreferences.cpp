#include "platform/storage/MemoryPreferences.h"

namespace storage {

bool MemoryPreferences::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return std::string(fallback);
}

int MemoryPreferences::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

float MemoryPreferences::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return fallback;
}

bool MemoryPreferences::SetString(std::string_view key, std::string_view value) {
  return Put(key, std::string(value));
}

bool MemoryPreferences::SetInt(std::string_view key, int value) {
  return Put(key, value);
}

bool MemoryPreferences::SetFloat(std::string_view key, float value) {
  return Put(key, value);
}

bool MemoryPreferences::DeleteKey(std::string_view key) {
  if (Refused()) return false;
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  return true;
}

bool MemoryPreferences::DeleteAll() {
  if (Refused()) return false;
  values_.clear();
  return true;
}

bool MemoryPreferences::Flush() {
  if (Refused()) return false;
  ++flushCount_;
  return true;
}

bool MemoryPreferences::Put(std::string_view key, Value value) {
  if (Refused()) return false;
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
  return true;
}

bool MemoryPreferences::Refused() {
  if (failReason_.empty()) return false;
  lastError_ = failReason_;
  return true;
}

}  // namespace storage
