/*
 * Decides from a stored time and the current server time whether a period, date or week has
 * turned, and whether the device clock strays too far. The functions keep no state, and the reset
 * rules demand valid times on both sides, so nothing falls due before a first successful poll.
 * ClockOff makes no such test, so its caller must check the server time first.
 */
#include "core/time/TimeRules.h"

#include <chrono>

namespace core::TimeRules {
namespace {

namespace chrono = std::chrono;

chrono::sys_days DayOf(const engine::DateTime& time) {
  return chrono::floor<chrono::days>(engine::ToSysTime(time));
}

// Week 1 is the first with four of its days in the year, so it is the week that
// holds 4 January, and it begins on the Monday on or before that day.
chrono::sys_days FirstWeekStart(int year) {
  chrono::sys_days fourth{chrono::year{year} / chrono::January / 4};
  // Subtracting weekdays gives 0 to 6 days, never a negative number. In 2025, 4 January is a
  // Saturday, so the start is 5 days back, on 30 December 2024.
  return fourth - (chrono::weekday{fourth} - chrono::Monday);
}

}  // namespace

bool IsValid(const engine::DateTime& time) {
  return time.year > 2000;
}

engine::DateTime AddSeconds(const engine::DateTime& time, int64_t seconds) {
  return engine::FromSysTime(engine::ToSysTime(time) + chrono::seconds{seconds});
}

engine::DateTime DateOf(const engine::DateTime& time) {
  return engine::DateTime{time.year, time.month, time.day};
}

int DayOfWeek(const engine::DateTime& time) {
  return static_cast<int>(chrono::weekday{DayOf(time)}.iso_encoding()) - 1;
}

int WeekOfYear(const engine::DateTime& time) {
  chrono::sys_days day = DayOf(time);
  chrono::sys_days start = FirstWeekStart(time.year);
  // Early January days before week 1 belong to the previous year's last week.
  if (day < start) start = FirstWeekStart(time.year - 1);
  // For 1 March 2025 the start is 61 days earlier, which is 8 whole weeks, so the result is 9.
  return static_cast<int>(chrono::floor<chrono::weeks>(day - start).count()) + 1;
}

bool ClockOff(const engine::DateTime& server, const engine::DateTime& device) {
  chrono::sys_seconds s = engine::ToSysTime(server);
  chrono::sys_seconds u = engine::ToSysTime(device);
  chrono::seconds tolerance{kClockTolerance};
  // Both comparisons are strict: 180 seconds apart still passes, 181 does not.
  return s + tolerance < u || s - tolerance > u;
}

bool PeriodPassed(const engine::DateTime& last, const engine::DateTime& now, int64_t period) {
  return IsValid(last) && IsValid(now) && AddSeconds(last, period) < now;
}

bool NewDate(const engine::DateTime& last, const engine::DateTime& now) {
  return IsValid(last) && IsValid(now) && DateOf(last) < DateOf(now);
}

bool NewWeek(const engine::DateTime& last, const engine::DateTime& now) {
  if (!IsValid(last) || !IsValid(now)) return false;
  engine::DateTime lastDate = DateOf(last);
  engine::DateTime nowDate = DateOf(now);
  // A long gap is settled here because week numbers carry no year: the same number a year later
  // would look like the same week.
  if (DayOf(nowDate) - DayOf(lastDate) > chrono::weeks{1}) return true;
  return lastDate < nowDate && WeekOfYear(lastDate) != WeekOfYear(nowDate);
}

bool CloudCoolDownOver(const engine::DateTime& last, const engine::DateTime& now) {
  // After an upload at 12:00 on 1 March the sum is 12:00 on 2 March, so the first midnight beyond
  // it is that of 3 March.
  return IsValid(last) && IsValid(now) && AddSeconds(last, kCloudCoolDownPeriod) < DateOf(now);
}

std::optional<engine::DateTime> ReadStored(std::string_view text) {
  std::optional<engine::DateTime> time = engine::ParseTime(text);
  if (!time || !IsValid(*time)) return std::nullopt;
  return time;
}

bool FarAhead(const engine::DateTime& stored, const engine::DateTime& now, int64_t period) {
  return IsValid(stored) && IsValid(now) && AddSeconds(now, period) < stored;
}

bool StartsAgain(std::string_view text, const engine::DateTime& now, int64_t period) {
  std::optional<engine::DateTime> stored = ReadStored(text);
  // The test for an empty result comes first, so FarAhead is given only a time that was read.
  return IsValid(now) && (!stored || FarAhead(*stored, now, period));
}

}  // namespace core::TimeRules
