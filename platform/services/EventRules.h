#pragma once

#include <cstddef>
#include <string>

#include "platform/services/AnalyticsEvent.h"

namespace services {

inline constexpr size_t kMaxEventParameters = 16;
inline constexpr size_t kMaxParameterNameBytes = 40;
inline constexpr size_t kMaxParameterTextBytes = 100;

// "" when the event is one the game sends (the analytics operations' names) with at
// most 16 parameters, each named by 1 to 40 bytes with a text of at most 100 bytes;
// else the reason. The backends keep an event only under the signed-in account.
std::string CheckEvent(const AnalyticsEvent& event);

}  // namespace services
