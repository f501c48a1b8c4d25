/*
 * Converts the members of one parsed JSON object into typed fields and reports a mismatch as a
 * SaveFormatError that names the member's path. The field readers look a member up first and
 * convert it through the shared static readers only if it is present and not null. Paths are built
 * as text on the way down, from member names and array indexes.
 */
#include "tables/saved/JsonFields.h"

#include "tables/saved/SaveJson.h"

namespace tables {

// Only a reference to the object is kept, so the document must outlive this reader.
JsonFields::JsonFields(const Json& object, std::string path)
    : object_(object), path_(std::move(path)) {
  if (!object_.is_object()) Fail(path_.empty() ? "the save" : path_, "not an object");
}

void JsonFields::Fail(const std::string& path, const char* problem) {
  throw SaveFormatError(path + ": " + problem);
}

// The parser stores non-negative literals as unsigned and negative ones as signed, hence the two
// range checks. The unsigned one tests only the upper bound, which relies on low being at most
// zero and high not being negative. With the 32-bit limits 2147483648 is refused and -2147483648
// passes.
int64_t JsonFields::ReadInt(const Json& value, const std::string& path, int64_t low, int64_t high) {
  // Only integer literals count: 1.5 and 1e3 are not integers of the format.
  if (value.is_number_integer() && !value.is_number_unsigned()) {
    int64_t v = value.get<int64_t>();
    if (v >= low && v <= high) return v;
  } else if (value.is_number_unsigned()) {
    uint64_t v = value.get<uint64_t>();
    if (v <= static_cast<uint64_t>(high)) return static_cast<int64_t>(v);
  } else {
    Fail(path, "not an integer");
  }
  Fail(path,
       high == INT64_MAX ? "outside the 64-bit integer range" : "outside the 32-bit integer range");
}

std::string JsonFields::ReadText(const Json& value, const std::string& path) {
  // Member() already filters null for named members; this serves array entries, where a null still
  // takes its place as an empty text.
  if (value.is_null()) return {};
  if (!value.is_string()) Fail(path, "not a text");
  return value.get<std::string>();
}

void JsonFields::Int(const char* name, int32_t& out) const {
  if (const Json* m = Member(name))
    out = static_cast<int32_t>(ReadInt(*m, PathOf(name), INT32_MIN, INT32_MAX));
}

void JsonFields::Int64(const char* name, int64_t& out) const {
  if (const Json* m = Member(name)) out = ReadInt(*m, PathOf(name), INT64_MIN, INT64_MAX);
}

void JsonFields::Text(const char* name, std::string& out) const {
  if (const Json* m = Member(name)) out = ReadText(*m, PathOf(name));
}

const JsonFields::Json* JsonFields::Member(const char* name) const {
  auto it = object_.find(name);
  if (it == object_.end() || it->is_null()) return nullptr;
  return &*it;
}

void JsonFields::TextList(const char* name, std::vector<std::string>& out) const {
  const Json* m = Member(name);
  if (!m) return;
  const Json& array = ArrayMember(*m, name);
  for (size_t i = 0; i < array.size(); ++i) out.push_back(ReadText(array[i], At(PathOf(name), i)));
}

const JsonFields::Json& JsonFields::ArrayMember(const Json& value, const char* name) const {
  if (!value.is_array()) Fail(PathOf(name), "not an array");
  return value;
}

// The root has an empty path, so its members stand alone; below it, slots[1] and lv give
// slots[1].lv.
std::string JsonFields::PathOf(const char* name) const {
  return path_.empty() ? std::string(name) : path_ + "." + name;
}

std::string JsonFields::At(const std::string& path, size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

}  // namespace tables
