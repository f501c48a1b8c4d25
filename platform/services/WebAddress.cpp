/*
 * Checks the form of a web address and percent-encodes text for use in one, both byte by byte.
 */
#include "platform/services/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace services {
namespace {

// The head must be in lower case, since only the text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view head) {
  if (text.size() < head.size()) return false;
  for (size_t i = 0; i < head.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != head[i]) return false;
  return true;
}

bool Printable(char c) {
  // Unsigned, so that bytes from 0x80 up, as in UTF-8 letters, pass instead of comparing as
  // negative.
  auto u = static_cast<unsigned char>(c);
  return u > 0x20 && u != 0x7F;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  if (url.size() > kLongestWebAddress) return false;
  if (!std::all_of(url.begin(), url.end(), Printable)) return false;
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  // A host must follow: "https://" alone or "https:///path" names nothing.
  return rest < url.size() && url.find_first_of("/?#", rest) != rest;
}

// With "/" kept, "a b/c" becomes "a%20b/c". A "%" is encoded too unless kept, so encoding twice
// changes the result.
std::string PercentEncode(std::string_view text, std::string_view kept) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '.' || c == '_' || c == '~' ||
                 kept.find(static_cast<char>(c)) != std::string_view::npos;
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // The high four bits come first, then the low four: a blank, 0x20, gives "20".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace services
