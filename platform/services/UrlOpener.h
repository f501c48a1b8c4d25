#pragma once

#include <string_view>

namespace services {

// The desktop's program that opens an address in the browser (xdg-open, from the
// xdg-utils package), which SDL hands every address to.
inline constexpr std::string_view kUrlOpener = "xdg-open";

// Whether an executable file of that name lies in one of the folders of a PATH
// value (folders split by ':'; an empty entry is the working folder, which is never
// searched here).
bool UrlOpenerOnPath(std::string_view pathVariable);

}  // namespace services
