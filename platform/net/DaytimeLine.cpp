/*
 * Builds one daytime line from Unix seconds, taking the day number and the calendar fields from
 * the same time point.
 */
#include "platform/net/DaytimeLine.h"

#include <chrono>
#include <cstdio>

#include "platform/engine/Format.h"

namespace net {

std::string FormatDaytimeLine(int64_t unixSeconds) {
  std::chrono::sys_seconds time{std::chrono::seconds{unixSeconds}};
  engine::DateTime t = engine::FromSysTime(time);
  // Rounding down keeps times before 1970 on the right day: -1 second is day -1, which prints as
  // 40586.
  int64_t days = std::chrono::floor<std::chrono::days>(time).time_since_epoch().count();
  constexpr int64_t kMjdOfUnixEpoch = 40587;
  char line[96];
  std::snprintf(line, sizeof line,
                "%05lld %02d-%02d-%02d %02d:%02d:%02d 00 0 0 0.0 UTC(local) *\r\n",
                static_cast<long long>(days + kMjdOfUnixEpoch), t.year % 100, t.month, t.day,
                t.hour, t.minute, t.second);
  return line;
}

}  // namespace net
