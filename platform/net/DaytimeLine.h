#pragma once

#include <cstdint>
#include <string>

namespace net {

// The reply line of a daytime server in the common "JJJJJ YY-MM-DD HH:MM:SS ..."
// layout: the Modified Julian Day, a blank, then the UTC date and time with a
// two-digit year, and a few further words. Clients read the 17 characters after
// the first blank.
std::string FormatDaytimeLine(int64_t unixSeconds);

}  // namespace net
