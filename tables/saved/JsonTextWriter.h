#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tables {

// Writes compact JSON text straight into a string, members in the order written.
// Texts are escaped as nlohmann's dump escapes them (no ASCII escaping); a text that is
// not valid UTF-8 gets U+FFFD in place of its broken bytes, as that dump's "replace"
// mode gives, so the result is always readable JSON.
class JsonTextWriter {
 public:
  explicit JsonTextWriter(std::string& out) : out_(out) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // Member names are the game's own identifiers and are written as they are.
  void Key(std::string_view name);
  void Int(int64_t value);
  void Text(std::string_view text);

 private:
  void Open(char bracket);
  void Close(char bracket);
  void Separate();
  void Escaped(std::string_view text);

  static constexpr size_t kMaxDepth = 32;  // the save nests seven deep

  std::string& out_;
  std::array<bool, kMaxDepth> first_{};  // per open container: nothing written in it yet
  size_t depth_ = 0;
  bool afterKey_ = false;
};

}  // namespace tables
