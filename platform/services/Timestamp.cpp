/*
 * Writes a moment as fixed-width UTC text and reads that text back, with the engine's date
 * functions converting between seconds and calendar fields.
 */
#include "platform/services/Timestamp.h"

#include <cstdio>

#include "platform/engine/Format.h"

namespace services {
namespace {

std::string Two(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

// Accepts digits only, so a sign or a blank is refused and the result is never negative.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

constexpr std::string_view kPrefix = "Timestamp: ";

}  // namespace

std::string Timestamp::ToText() const {
  engine::DateTime t = engine::FromUnixSeconds(seconds);
  char year[16];
  std::snprintf(year, sizeof year, "%04d", t.year);
  return std::string(kPrefix) + year + "-" + Two(t.month) + "-" + Two(t.day) + "T" + Two(t.hour) +
         ":" + Two(t.minute) + ":" + Two(t.second) + "Z";
}

std::optional<Timestamp> Timestamp::FromText(std::string_view text) {
  // Must come first: the substr after it would throw on a text shorter than the prefix.
  if (text.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  std::string_view body = text.substr(kPrefix.size());
  // The offsets fit "2024-02-29T12:34:56Z", exactly 20 characters, so a year of five digits is
  // refused.
  if (body.size() != 20 || body[4] != '-' || body[7] != '-' || body[10] != 'T' || body[13] != ':' ||
      body[16] != ':' || body[19] != 'Z')
    return std::nullopt;
  auto y = Digits(body, 0, 4), mo = Digits(body, 5, 2), d = Digits(body, 8, 2);
  auto h = Digits(body, 11, 2), mi = Digits(body, 14, 2), s = Digits(body, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
  // The month is tested before the day, so DaysInMonth is only asked about months 1 to 12.
  if (*mo < 1 || *mo > 12 || *d < 1 || *d > engine::DaysInMonth(*y, *mo) || *h > 23 || *mi > 59 ||
      *s > 59)
    return std::nullopt;
  return Timestamp{engine::ToUnixSeconds({*y, *mo, *d, *h, *mi, *s})};
}

}  // namespace services
