#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Format.h"

namespace core {

// The calendar rules of the clock guard and the periodic resets, on UTC dates of
// server time. Every stored time is a time text (engine::FormatTime).
namespace TimeRules {

inline constexpr int64_t kMinute = 60;
inline constexpr int64_t kHour = 60 * kMinute;
inline constexpr int64_t kDay = 24 * kHour;
// The device clock may be this far off server time, either way, before the guard acts.
inline constexpr int64_t kClockTolerance = 3 * kMinute;
inline constexpr int64_t kRankResetPeriod = 30 * kMinute;
inline constexpr int64_t kHourlyCheckPeriod = kHour;
inline constexpr int64_t kDailyResetPeriod = kDay;
inline constexpr int64_t kWeeklyResetPeriod = 7 * kDay;
inline constexpr int64_t kCloudCoolDownPeriod = kDay;

// A time is valid when its year is above 2000; the server time before the first
// successful poll (year 1) is not.
bool IsValid(const engine::DateTime& time);
engine::DateTime AddSeconds(const engine::DateTime& time, int64_t seconds);
// Midnight at the start of the time's date.
engine::DateTime DateOf(const engine::DateTime& time);
// 0 for Monday to 6 for Sunday.
int DayOfWeek(const engine::DateTime& time);
// Weeks begin on Monday; week 1 is the first week with at least four of its days in
// the year; early January days before it belong to the previous year's last week;
// late December days always count in their own year (52 or 53), never as week 1.
int WeekOfYear(const engine::DateTime& time);

// The device clock S is off server time U by more than the tolerance.
bool ClockOff(const engine::DateTime& server, const engine::DateTime& device);
// Strictly more than `period` has passed since `last`, both valid.
bool PeriodPassed(const engine::DateTime& last, const engine::DateTime& now, int64_t period);
// The date of `now` is after the date of `last`, both valid.
bool NewDate(const engine::DateTime& last, const engine::DateTime& now);
// The weekly rule: more than 7 days between the dates, or a later date in another
// week number (compared without years), both valid.
bool NewWeek(const engine::DateTime& last, const engine::DateTime& now);
// The cloud cool-down: the last allowed upload + 24 hours lies before midnight of
// now's date, both valid.
bool CloudCoolDownOver(const engine::DateTime& last, const engine::DateTime& now);

// A stored time text read back; empty for "", for a text that does not parse and
// for a time that is not valid.
std::optional<engine::DateTime> ReadStored(std::string_view text);
// A stored time lies further ahead of now than its period, both valid: it came from a
// clock that was wrong, and kept, it would hold its reset back until that time.
bool FarAhead(const engine::DateTime& stored, const engine::DateTime& now, int64_t period);
// A reset's stored text starts again from now, when now is valid: it is empty, does
// not read back (a hand-edited save), or lies further ahead than the reset's period.
bool StartsAgain(std::string_view text, const engine::DateTime& now, int64_t period);

}  // namespace TimeRules
}  // namespace core
