#include "tables/saved/JsonTextWriter.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tables/saved/Utf8.h"

namespace tables {

void JsonTextWriter::Separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (depth_ > 0) {
    if (!first_[depth_ - 1]) out_.push_back(',');
    first_[depth_ - 1] = false;
  }
}

void JsonTextWriter::Open(char bracket) {
  Separate();
  out_.push_back(bracket);
  if (depth_ >= kMaxDepth) throw std::length_error("JSON nested too deep");
  first_[depth_++] = true;
}

void JsonTextWriter::Close(char bracket) {
  out_.push_back(bracket);
  --depth_;
}

void JsonTextWriter::Key(std::string_view name) {
  // Separator, quotes and name in one append: a save writes some fifteen thousand keys.
  char buffer[64];
  size_t n = 0;
  if (depth_ > 0) {
    if (!first_[depth_ - 1]) buffer[n++] = ',';
    first_[depth_ - 1] = false;
  }
  if (name.size() + 4 > sizeof buffer) {
    out_.append(buffer, n);
    out_.push_back('"');
    out_.append(name);
    out_ += "\":";
  } else {
    buffer[n++] = '"';
    name.copy(buffer + n, name.size());
    n += name.size();
    buffer[n++] = '"';
    buffer[n++] = ':';
    out_.append(buffer, n);
  }
  afterKey_ = true;
}

void JsonTextWriter::Int(int64_t value) {
  Separate();
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out_.append(digits, static_cast<size_t>(end - digits));
}

void JsonTextWriter::Text(std::string_view text) {
  Separate();
  if (!IsValidUtf8(text)) {
    out_ += nlohmann::json(std::string(text))
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out_.push_back('"');
  Escaped(text);
  out_.push_back('"');
}

void JsonTextWriter::Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  size_t plain = 0;  // start of the run not yet copied
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out_.append(text.data() + plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\b':
        out_ += "\\b";
        break;
      case '\f':
        out_ += "\\f";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        out_ += "\\u00";
        out_.push_back(kHex[c >> 4]);
        out_.push_back(kHex[c & 0xF]);
    }
  }
  out_.append(text.data() + plain, text.size() - plain);
}

}  // namespace tables
