#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/engine/Format.h"

namespace core {

// Reads a daytime server's reply: the 17 characters after the first blank, exactly
// "yy-MM-dd HH:mm:ss", as a UTC date and time in the year 2000 + yy. Empty for a
// reply that is too short, shaped otherwise, or names an impossible moment.
std::optional<engine::DateTime> ParseDaytimeReply(std::string_view reply);

// Midnight UTC, in seconds since 1970, of the day this program was built. No time
// server answering while it runs can rightly name an earlier time.
int64_t BuildDay();

}  // namespace core
