#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tables {

// Reads the members of one JSON object into typed fields, strictly: a number must be
// an integer that fits its field's type, a text a string. A missing or null member
// leaves the field as it is. Failures throw SaveFormatError naming the member's path.
class JsonFields {
 public:
  using Json = nlohmann::json;

  JsonFields(const Json& object, std::string path);

  void Int(const char* name, int32_t& out) const;
  void Int64(const char* name, int64_t& out) const;
  void Text(const char* name, std::string& out) const;
  // The common prefix of the stored array; the rest keeps the field's values.
  template <size_t N>
  void IntArray(const char* name, std::array<int32_t, N>& out) const;
  template <size_t N>
  void TextArray(const char* name, std::array<std::string, N>& out) const;
  // Appends one text per array entry.
  void TextList(const char* name, std::vector<std::string>& out) const;
  // Appends one element per array entry, each read by read(entryFields).
  template <class List, class Read>
  void Records(const char* name, List& out, Read read) const;

  const std::string& path() const { return path_; }

  [[noreturn]] static void Fail(const std::string& path, const char* problem);
  static int64_t ReadInt(const Json& value, const std::string& path, int64_t low, int64_t high);
  static std::string ReadText(const Json& value, const std::string& path);

 private:
  const Json* Member(const char* name) const;  // null when missing or null
  const Json& ArrayMember(const Json& value, const char* name) const;
  std::string PathOf(const char* name) const;
  static std::string At(const std::string& path, size_t index);

  const Json& object_;
  std::string path_;
};

template <size_t N>
void JsonFields::IntArray(const char* name, std::array<int32_t, N>& out) const {
  const Json* m = Member(name);
  if (!m) return;
  const Json& array = ArrayMember(*m, name);
  for (size_t i = 0; i < array.size(); ++i) {
    auto v = ReadInt(array[i], At(PathOf(name), i), INT32_MIN, INT32_MAX);
    if (i < N) out[i] = static_cast<int32_t>(v);
  }
}

template <size_t N>
void JsonFields::TextArray(const char* name, std::array<std::string, N>& out) const {
  const Json* m = Member(name);
  if (!m) return;
  const Json& array = ArrayMember(*m, name);
  for (size_t i = 0; i < array.size(); ++i) {
    auto v = ReadText(array[i], At(PathOf(name), i));
    if (i < N) out[i] = std::move(v);
  }
}

template <class List, class Read>
void JsonFields::Records(const char* name, List& out, Read read) const {
  const Json* m = Member(name);
  if (!m) return;
  const Json& array = ArrayMember(*m, name);
  out.reserve(out.size() + array.size());
  for (size_t i = 0; i < array.size(); ++i)
    out.push_back(read(JsonFields(array[i], At(PathOf(name), i))));
}

}  // namespace tables
