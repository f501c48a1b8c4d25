#include "platform/services/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace services {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view head) {
  if (text.size() < head.size()) return false;
  for (size_t i = 0; i < head.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != head[i]) return false;
  return true;
}

bool Printable(char c) {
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

}  // namespace services
