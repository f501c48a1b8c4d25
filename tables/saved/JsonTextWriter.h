#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tables {

// Writes compact JSON text straight into a string, members in the order written.
// Texts are escaped as nlohmann's dump escapes them (no ASCII escaping); a text that is
// not valid UTF-8 gets U+FFFD in place of its broken bytes, as that dump's "replace"
// mode gives, so the result is always readable JSON. The string holds exactly the
// text written once the writer is gone.
class JsonTextWriter {
 public:
  explicit JsonTextWriter(std::string& out) : out_(out), pos_(out.size()) {}
  ~JsonTextWriter() { out_.resize(pos_); }
  JsonTextWriter(const JsonTextWriter&) = delete;
  JsonTextWriter& operator=(const JsonTextWriter&) = delete;

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // Member names are the game's own identifiers and are written as they are.
  void Key(std::string_view name);
  void Int(int64_t value);
  void Text(std::string_view text);

 private:
  static constexpr size_t kMaxDepth = 32;  // the save nests seven deep

  // Makes room for n more bytes at pos_; the string grows by doubling.
  char* Room(size_t n) {
    if (pos_ + n > out_.size()) Grow(n);
    return out_.data() + pos_;
  }
  void Grow(size_t n);
  void Put(char c) {
    *Room(1) = c;
    ++pos_;
  }
  void Open(char bracket);
  void Close(char bracket);
  // The comma before a value, unless it is the first in its container or follows a key.
  void Separate() {
    if (afterKey_) {
      afterKey_ = false;
    } else if (depth_ > 0) {
      if (!first_[depth_ - 1]) Put(',');
      first_[depth_ - 1] = false;
    }
  }
  void Escaped(std::string_view text);

  std::string& out_;
  size_t pos_;  // the end of the text written; out_ may be longer until the end
  std::array<bool, kMaxDepth> first_{};  // per open container: nothing written in it yet
  size_t depth_ = 0;
  bool afterKey_ = false;
};

}  // namespace tables
