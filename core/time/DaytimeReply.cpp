/*
 * Turns a daytime server's text into a checked UTC date, testing its shape first and its calendar
 * ranges second, and supplies the day of the build.
 */
#include "core/time/DaytimeReply.h"

#ifndef QUOMB_BUILD_DAY
#error "QUOMB_BUILD_DAY comes from the build (CMakeLists.txt)"
#endif

namespace core {

int64_t BuildDay() {
  return QUOMB_BUILD_DAY;
}

std::optional<engine::DateTime> ParseDaytimeReply(std::string_view reply) {
  size_t blank = reply.find(' ');
  // The substr and the fixed indexes below rely on 17 characters being there after the blank.
  if (blank == std::string_view::npos || reply.size() - blank - 1 < 17) return std::nullopt;
  std::string_view text = reply.substr(blank + 1, 17);
  static constexpr std::string_view kShape = "00-00-00 00:00:00";
  for (size_t i = 0; i < kShape.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  auto two = [&](size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
  // Every two-digit year is this century's: servers answering today never mean 19yy.
  engine::DateTime t{2000 + two(0), two(3), two(6), two(9), two(12), two(15)};
  // The month is tested first, so DaysInMonth is asked only about months 1 to 12. A leap second,
  // written as 60, is refused.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > engine::DaysInMonth(t.year, t.month) ||
      t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

}  // namespace core
