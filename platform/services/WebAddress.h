#pragma once

#include <string>
#include <string_view>

namespace services {

// Whether a text may be handed to the browser: an http or https address with a
// host, no blanks or control characters, at most kLongestWebAddress bytes. Any
// other scheme (file:, javascript:, a local program) is refused.
inline constexpr size_t kLongestWebAddress = 2048;
bool IsWebAddress(std::string_view url);

// The text with every byte other than letters, digits, "-._~" and those of `kept`
// written as %XX, for a path of an address.
std::string PercentEncode(std::string_view text, std::string_view kept = "");

}  // namespace services
