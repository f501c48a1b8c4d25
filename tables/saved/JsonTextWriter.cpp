/*
 * Appends JSON tokens to a string used as a growing buffer, with pos_ marking the end of the real
 * text. A key or value settles its comma through Separate, reserves room, writes through the raw
 * pointer and then moves pos_ on. Callers must pair each opening with its closing call and write a
 * key before a member's value, as neither is checked here.
 */
#include "tables/saved/JsonTextWriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tables/saved/Utf8.h"

namespace tables {

// Counting in the capacity lets a reused string fill memory it already owns before it allocates
// again.
void JsonTextWriter::Grow(size_t n) {
  out_.resize(std::max<size_t>({out_.size() * 2, pos_ + n, out_.capacity(), 4096}));
}

void JsonTextWriter::Open(char bracket) {
  // The comma belongs to the enclosing container, so it is settled before depth_ moves on to the
  // new one.
  Separate();
  if (depth_ >= kMaxDepth) throw std::length_error("JSON nested too deep");
  Put(bracket);
  first_[depth_++] = true;
}

void JsonTextWriter::Close(char bracket) {
  Put(bracket);
  --depth_;
}

void JsonTextWriter::Key(std::string_view name) {
  Separate();
  char* at = Room(name.size() + 3);
  at[0] = '"';
  std::memcpy(at + 1, name.data(), name.size());
  at[name.size() + 1] = '"';
  at[name.size() + 2] = ':';
  pos_ += name.size() + 3;
  afterKey_ = true;
}

void JsonTextWriter::Int(int64_t value) {
  Separate();
  // The longest 64-bit value, -9223372036854775808, takes 20 characters.
  char* at = Room(24);
  pos_ = static_cast<size_t>(std::to_chars(at, at + 24, value).ptr - out_.data());
}

void JsonTextWriter::Text(std::string_view text) {
  Separate();
  if (!IsValidUtf8(text)) {
    // The dump brings its own quotes and escapes, so its result is copied whole.
    std::string replaced = nlohmann::json(std::string(text))
                               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::memcpy(Room(replaced.size()), replaced.data(), replaced.size());
    pos_ += replaced.size();
    return;
  }
  Put('"');
  Escaped(text);
  Put('"');
}

void JsonTextWriter::Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  char* at = Room(text.size() * 6);  // the longest escape, \u00XX, is six bytes for one
  char* start = at;
  for (char ch : text) {
    // As a signed char, the bytes of multi-byte characters would be negative and be taken for
    // control codes.
    auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c != '"' && c != '\\') {
      *at++ = ch;
      continue;
    }
    *at++ = '\\';
    switch (c) {
      case '"':
        *at++ = '"';
        break;
      case '\\':
        *at++ = '\\';
        break;
      case '\b':
        *at++ = 'b';
        break;
      case '\f':
        *at++ = 'f';
        break;
      case '\n':
        *at++ = 'n';
        break;
      case '\r':
        *at++ = 'r';
        break;
      case '\t':
        *at++ = 't';
        break;
      default:
        *at++ = 'u';
        *at++ = '0';
        *at++ = '0';
        *at++ = kHex[c >> 4];
        *at++ = kHex[c & 0xF];
    }
  }
  pos_ += static_cast<size_t>(at - start);
}

}  // namespace tables
