/*
 * Keeps preferences in a map and can be told to fail by kind of operation. Each operation first
 * asks Refused, directly or through Find or Put, and a refusal records its reason in lastError_
 * and leaves the map untouched. That is why lastError_ is mutable: const reads record failures
 * too. A later success does not clear it.
 */
#include "platform/storage/MemoryPreferences.h"

#include <memory>

namespace storage {

// The reason must not be empty, since Refused takes an empty one to mean that the operation works.
std::shared_ptr<MemoryPreferences> MemoryPreferences::Unusable(const std::string& reason) {
  auto prefs = std::make_shared<MemoryPreferences>();
  prefs->FailReads(reason);
  prefs->FailWrites(reason);
  return prefs;
}

const MemoryPreferences::Value* MemoryPreferences::Find(std::string_view key) const {
  if (Refused(kRead)) return nullptr;
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool MemoryPreferences::HasKey(std::string_view key) const {
  return Find(key) != nullptr;
}

TextRead MemoryPreferences::ReadString(std::string_view key) const {
  // Refusal is checked before Find because Find returns null both for a refused read and for an
  // absent key, and only the second may be reported as Absent.
  if (Refused(kRead)) return {TextRead::Status::Failed, {}, lastError_};
  const Value* v = Find(key);
  if (!v) return {TextRead::Status::Absent, {}, {}};
  if (auto* s = std::get_if<std::string>(v)) return {TextRead::Status::Found, *s, {}};
  // Here a value of another kind is an error and is recorded; GetString, GetInt and GetFloat
  // quietly return the fallback for it.
  lastError_ = "\"" + std::string(key) + "\" holds a value of another kind than text";
  return {TextRead::Status::Failed, {}, lastError_};
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view fallback) const {
  const Value* v = Find(key);
  auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(fallback);
}

int MemoryPreferences::GetInt(std::string_view key, int fallback) const {
  const Value* v = Find(key);
  auto* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : fallback;
}

float MemoryPreferences::GetFloat(std::string_view key, float fallback) const {
  const Value* v = Find(key);
  auto* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : fallback;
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

// Deleting a key that is not there succeeds; false means only that deletes are refused.
bool MemoryPreferences::DeleteKey(std::string_view key) {
  if (Refused(kDelete)) return false;
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  return true;
}

bool MemoryPreferences::DeleteAll() {
  if (Refused(kDelete)) return false;
  values_.clear();
  return true;
}

bool MemoryPreferences::Flush() {
  if (Refused(kFlush)) return false;
  // Nothing has to be written out, so a flush is just counted, and refused ones are not.
  ++flushCount_;
  return true;
}

// A new value may be of another kind than the old: SetInt on a key that held text replaces the
// text, and GetString then gives its fallback. The key is copied into a string only when it is
// new.
bool MemoryPreferences::Put(std::string_view key, Value value) {
  if (Refused(kSet)) return false;
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
  return true;
}

bool MemoryPreferences::Refused(Operation operation) const {
  if (reasons_[operation].empty()) return false;
  lastError_ = reasons_[operation];
  return true;
}

}  // namespace storage
