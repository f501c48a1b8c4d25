#include "core/time/TimeRules.h"

namespace core::TimeRules {
namespace {

int64_t DayNumber(const engine::DateTime& time) {
  int64_t seconds = engine::ToUnixSeconds(DateOf(time));
  return seconds >= 0 ? seconds / kDay : -((-seconds + kDay - 1) / kDay);
}

int DayOfYear(const engine::DateTime& time) {  // 0 for 1 January
  return static_cast<int>(DayNumber(time) - DayNumber(engine::DateTime{time.year, 1, 1}));
}

// The day of the year (0-based, may be negative) on which week 1 begins.
int FirstWeekStart(int year) {
  int jan1 = DayOfWeek(engine::DateTime{year, 1, 1});
  // Monday to Thursday: the week holding 1 January has four days or more in the year.
  return jan1 <= 3 ? -jan1 : 7 - jan1;
}

}  // namespace

bool IsValid(const engine::DateTime& time) {
  return time.year > 2000;
}

engine::DateTime AddSeconds(const engine::DateTime& time, int64_t seconds) {
  return engine::FromUnixSeconds(engine::ToUnixSeconds(time) + seconds);
}

engine::DateTime DateOf(const engine::DateTime& time) {
  return engine::DateTime{time.year, time.month, time.day};
}

int DayOfWeek(const engine::DateTime& time) {
  // 1 January 1970 was a Thursday (3 counted from Monday).
  int64_t d = (DayNumber(time) + 3) % 7;
  return static_cast<int>(d < 0 ? d + 7 : d);
}

int WeekOfYear(const engine::DateTime& time) {
  int day = DayOfYear(time);
  int start = FirstWeekStart(time.year);
  if (day >= start) return (day - start) / 7 + 1;
  return WeekOfYear(engine::DateTime{time.year - 1, 12, 31});
}

bool ClockOff(const engine::DateTime& server, const engine::DateTime& device) {
  int64_t s = engine::ToUnixSeconds(server);
  int64_t u = engine::ToUnixSeconds(device);
  return s + kClockTolerance < u || s - kClockTolerance > u;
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
  if (AddSeconds(lastDate, 7 * kDay) < nowDate) return true;
  return lastDate < nowDate && WeekOfYear(lastDate) != WeekOfYear(nowDate);
}

bool CloudCoolDownOver(const engine::DateTime& last, const engine::DateTime& now) {
  return IsValid(last) && IsValid(now) && AddSeconds(last, kDay) < DateOf(now);
}

std::optional<engine::DateTime> ReadStored(std::string_view text) {
  std::optional<engine::DateTime> time = engine::ParseTime(text);
  if (!time || !IsValid(*time)) return std::nullopt;
  return time;
}

}  // namespace core::TimeRules
