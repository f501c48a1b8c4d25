#pragma once

#include <string>
#include <string_view>

namespace online {

// Removes every occurrence of word from text in one left-to-right pass; letters
// that come together to form the word again after a removal stay. With ignoreCase
// the ASCII letters match in either case (the words are ASCII; the other bytes of
// a UTF-8 text never take part in an ASCII match).
std::string RemoveWord(std::string_view text, std::string_view word, bool ignoreCase);

// The display name with the reserved words removed: first the Latin words ignoring
// case, then the Korean words exactly, each word one pass, in a fixed order.
std::string FilterDisplayName(std::string_view name);

}  // namespace online
