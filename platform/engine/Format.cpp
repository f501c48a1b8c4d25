/*
 * Converts numbers and calendar times to text and back without regard to the locale. The number
 * parsers share ParseWhole, which takes the whole text or nothing, and FormatN2 builds on the
 * grouped and plain forms. Times go through std::chrono: a DateTime becomes a day plus a clock
 * time and then seconds since 1970, with no time zone applied in either direction. ParseTime
 * refuses fields out of range, whereas ToSysTime carries them over.
 */
#include "platform/engine/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace engine {

std::string FormatInt(int64_t value) {
  // The longest value, the lowest int64_t, takes 20 characters with its sign.
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, end);
}

std::string FormatGrouped(int64_t value) {
  // Zero gives an empty string, so a caller that wants a digit must supply it, as FormatN2 does.
  if (value == 0) return {};
  std::string digits = FormatInt(value);
  bool negative = digits[0] == '-';
  std::string body = negative ? digits.substr(1) : digits;
  std::string out;
  // The number of digits before the first full group. For 1234567 it is 1, so commas go before
  // positions 1 and 4: 1,234,567.
  int lead = static_cast<int>(body.size() % 3);
  for (size_t i = 0; i < body.size(); ++i) {
    if (i > 0 && (static_cast<int>(i) - lead) % 3 == 0) out += ',';
    out += body[i];
  }
  return negative ? "-" + out : out;
}

std::string FormatFloat(double value) {
  char buf[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same value.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, end);
}

std::string FormatSingle(float value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, end);
}

std::string FormatN2(double value) {
  if (!std::isfinite(value)) return FormatFloat(value);
  // Rounding to whole hundredths first lets a carry reach the whole part: 1.999 becomes 200 and
  // prints as 2.00.
  const double hundredths = std::round(std::fabs(value) * 100);
  if (hundredths > 9e17) return FormatFloat(value);  // past what a 64-bit count holds
  const auto cents = static_cast<int64_t>(hundredths);
  std::string whole = cents / 100 == 0 ? "0" : FormatGrouped(cents / 100);
  const int rest = static_cast<int>(cents % 100);
  // The sign depends on the rounded count, so -0.001 prints as 0.00 and not -0.00.
  const std::string sign = value < 0 && cents != 0 ? "-" : "";
  return sign + whole + "." + static_cast<char>('0' + rest / 10) +
         static_cast<char>('0' + rest % 10);
}

namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  // from_chars does not accept a leading plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Left-over characters refuse the text, so "12a" and "12 " give nothing, as does a number
  // outside T's range.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int64_t> ParseInt(std::string_view text) {
  return ParseWhole<int64_t>(text);
}
std::optional<int32_t> ParseInt32(std::string_view text) {
  return ParseWhole<int32_t>(text);
}
// Joins the digits wherever they stand: "a1b23" gives 123. A minus sign is ignored, and digits
// that exceed 32 bits give nothing.
std::optional<int32_t> DigitsIn(std::string_view name) {
  std::string digits;
  for (char c : name)
    if (c >= '0' && c <= '9') digits += c;
  if (digits.empty()) return std::nullopt;
  return ParseInt32(digits);
}
std::optional<double> ParseDouble(std::string_view text) {
  return ParseWhole<double>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
  return ParseWhole<float>(text);
}

namespace {

namespace chrono = std::chrono;

// Fields past their range count on, as the seconds do: month 13 is January of the
// next year, 30 February early March.
chrono::sys_days DayOf(const DateTime& t) {
  // Starting from the first of the month keeps the sum valid for any day number: 30 February 2023
  // is 1 February plus 29 days, so 2 March.
  chrono::year_month month = chrono::year{t.year} / chrono::January + chrono::months{t.month - 1};
  return chrono::sys_days{month / 1} + chrono::days{t.day - 1};
}

}  // namespace

int DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  return static_cast<int>(static_cast<unsigned>((chrono::year{year} / month / chrono::last).day()));
}

std::string FormatTime(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour,
                t.minute, t.second);
  return buf;
}

std::optional<DateTime> ParseTime(std::string_view text) {
  // Exactly MM/dd/yyyy HH:mm:ss.
  static constexpr std::string_view kShape = "00/00/0000 00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    // A '0' in the shape stands for any digit; other characters must match exactly. The fields
    // below can therefore be read without further checks.
    if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  auto field = [&](size_t at, size_t len) {
    int v = 0;
    for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  // The text has the month first, but DateTime starts with the year.
  DateTime t{field(6, 4), field(0, 2), field(3, 2), field(11, 2), field(14, 2), field(17, 2)};
  // ok() knows month lengths and leap years, so 02/29/2023 is refused. Hour 24 and second 60 are
  // refused too.
  if (t.year < 1 || !(chrono::year{t.year} / t.month / t.day).ok() || t.hour > 23 ||
      t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

chrono::sys_seconds ToSysTime(const DateTime& t) {
  return DayOf(t) + chrono::hours{t.hour} + chrono::minutes{t.minute} + chrono::seconds{t.second};
}

DateTime FromSysTime(chrono::sys_seconds time) {
  // Rounding down, not toward zero, keeps the clock part from going negative before 1970: second
  // -1 is 31 December 1969, 23:59:59.
  chrono::sys_days day = chrono::floor<chrono::days>(time);
  chrono::year_month_day date{day};
  chrono::hh_mm_ss<chrono::seconds> clock{time - day};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count())};
}

int64_t ToUnixSeconds(const DateTime& t) {
  return ToSysTime(t).time_since_epoch().count();
}

DateTime FromUnixSeconds(int64_t seconds) {
  return FromSysTime(chrono::sys_seconds{chrono::seconds{seconds}});
}

}  // namespace engine
