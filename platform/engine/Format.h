#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Number and time texts that never depend on the process locale.

std::string FormatInt(int64_t value);
// "#,###": thousands grouped with ",", and the empty text for 0.
std::string FormatGrouped(int64_t value);
// Shortest text that reads back as the same value, with "." as decimal point.
std::string FormatFloat(double value);
// The same for a single-precision value: 0.6f is "0.6", not its double's digits.
std::string FormatSingle(float value);
// "N2": thousands grouped with ",", two decimals, half away from zero ("1,234.50").
std::string FormatN2(double value);

std::optional<int64_t> ParseInt(std::string_view text);
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// The number an object's name carries: its digits with everything else removed, read
// as a decimal integer ("Tier3" is 3, "Card_105" is 105); empty when the name has no
// digit or too many for the type.
std::optional<int32_t> DigitsIn(std::string_view name);

// A calendar date and time of day, with no zone of its own.
struct DateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  bool operator==(const DateTime&) const = default;
  auto operator<=>(const DateTime&) const = default;
};

// "MM/dd/yyyy HH:mm:ss", two-digit fields and a four-digit year.
std::string FormatTime(const DateTime& time);
// Reads that form back; empty for anything else or an impossible date.
std::optional<DateTime> ParseTime(std::string_view text);

// The time on the standard library's calendar (proleptic Gregorian, no leap
// seconds), and back; a field past its range counts on (31 April is 1 May).
std::chrono::sys_seconds ToSysTime(const DateTime& time);
DateTime FromSysTime(std::chrono::sys_seconds time);
// Seconds since 1970-01-01 00:00:00 in the same reckoning.
int64_t ToUnixSeconds(const DateTime& time);
DateTime FromUnixSeconds(int64_t seconds);
// 0 for a month outside 1 to 12.
int DaysInMonth(int year, int month);

}  // namespace engine
