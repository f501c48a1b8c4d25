/*
 * Checks the time rules as plain functions, without a world or clocks: values go in and a yes, a
 * number or a date comes out. Most tests walk a table of cases placed on both sides of a limit, so
 * that a comparison off by one second or one day fails. The calendar tests cover the weekday and
 * week number on which the weekly rule's cases are built, and the last test covers reading stored
 * texts back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/TimeRules.h"

namespace {

using core::TimeRules::kDay;
using core::TimeRules::kMinute;
using engine::DateTime;
namespace rules = core::TimeRules;

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime{y, mo, d, h, mi, s};
}

// The limit itself still passes in both directions: 180 s is accepted and 181 s is off, whichever
// clock is ahead.
TEST(TimeRulesTest, TheClockGuardAllowsThreeMinutesEitherWay) {
  const DateTime server = At(2025, 3, 7, 14, 5, 9);
  struct Case {
    int64_t deviceOffset;
    bool off;
  } cases[] = {{0, false},   {180, false}, {181, true},   {-180, false},
               {-181, true}, {3600, true}, {-86400, true}};
  for (const auto& c : cases)
    EXPECT_EQ(rules::ClockOff(server, rules::AddSeconds(server, c.deviceOffset)), c.off)
        << "device clock off by " << c.deviceOffset << " s";
}

TEST(TimeRulesTest, OnlyYearsAfter2000AreValid) {
  EXPECT_FALSE(rules::IsValid(DateTime{})) << "before the first poll";
  EXPECT_FALSE(rules::IsValid(At(2000, 12, 31, 23, 59, 59)));
  EXPECT_TRUE(rules::IsValid(At(2001, 1, 1)));
  // The other argument is a good date in both calls, so the one invalid time is enough to make
  // each rule answer no. An unset time therefore never triggers a reset here.
  EXPECT_FALSE(rules::PeriodPassed(DateTime{}, At(2025, 1, 1), 60)) << "an invalid last time";
  EXPECT_FALSE(rules::NewDate(At(2025, 1, 1), DateTime{})) << "an invalid now";
}

// Week 1 is the Monday week with at least four days in the new year. January days before it take
// the last week of the old year, as 1 January 2021 does with 53. December days do not move
// forward: Monday 30 December 2024 is 53, although its week holds 1 January 2025, which is 1. The
// number can therefore change in the middle of a week.
TEST(TimeRulesTest, WeekNumbersStartOnMondayAndLateDecemberStaysInItsYear) {
  struct Case {
    DateTime date;
    int week;
  } cases[] = {
      {At(2024, 1, 1), 1},                           // a Monday
      {At(2024, 12, 29), 52},                        // Sunday
      {At(2024, 12, 30), 53},                        // Monday: its own year, never week 1 of 2025
      {At(2024, 12, 31), 53}, {At(2025, 1, 1), 1},   // Wednesday: its week has four days in 2025
      {At(2025, 1, 5), 1},                           // Sunday
      {At(2025, 1, 6), 2},    {At(2021, 1, 1), 53},  // Friday: before week 1, the last week of 2020
      {At(2021, 1, 3), 53},   {At(2021, 1, 4), 1},
      {At(2022, 1, 1), 52},    // Saturday, after a year of 52 weeks
      {At(2026, 12, 31), 53},  // Thursday
      {At(2027, 1, 1), 53},    // Friday: still 2026's last week
      {At(2027, 1, 4), 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rules::WeekOfYear(c.date), c.week) << engine::FormatTime(c.date);
  // Weekdays count from 0 for Monday, so a Friday is 4.
  EXPECT_EQ(rules::DayOfWeek(At(2025, 3, 7)), 4) << "a Friday";
}

// Each row: a moment at a month, year, leap-day or week boundary, its weekday (0 for
// Monday), its week number, one second later and one day earlier.
TEST(TimeRulesTest, CalendarAcrossMonthYearLeapDayAndWeekBoundaries) {
  // The rows include 2100, which has no leap day, and 2000 and 2400, which have one. The last rows
  // go below 1970, where seconds since the epoch are negative and a division that rounds toward
  // zero would give the wrong day.
  struct Case {
    DateTime at;
    int dayOfWeek, week;
    const char *secondLater, *dayEarlier;
  } cases[] = {
      {At(2024, 2, 28, 23, 59, 59), 2, 9, "02/29/2024 00:00:00", "02/27/2024 23:59:59"},
      {At(2024, 2, 29, 23, 59, 59), 3, 9, "03/01/2024 00:00:00", "02/28/2024 23:59:59"},
      {At(2023, 2, 28, 23, 59, 59), 1, 9, "03/01/2023 00:00:00", "02/27/2023 23:59:59"},
      {At(2100, 2, 28, 23, 59, 59), 6, 8, "03/01/2100 00:00:00", "02/27/2100 23:59:59"},
      {At(2000, 2, 28, 23, 59, 59), 0, 9, "02/29/2000 00:00:00", "02/27/2000 23:59:59"},
      {At(2000, 2, 29, 12, 0, 0), 1, 9, "02/29/2000 12:00:01", "02/28/2000 12:00:00"},
      {At(2400, 2, 29, 0, 0, 0), 1, 9, "02/29/2400 00:00:01", "02/28/2400 00:00:00"},
      {At(2024, 1, 31, 23, 59, 59), 2, 5, "02/01/2024 00:00:00", "01/30/2024 23:59:59"},
      {At(2024, 4, 30, 23, 59, 59), 1, 18, "05/01/2024 00:00:00", "04/29/2024 23:59:59"},
      {At(2024, 12, 31, 23, 59, 59), 1, 53, "01/01/2025 00:00:00", "12/30/2024 23:59:59"},
      {At(2025, 1, 1, 0, 0, 0), 2, 1, "01/01/2025 00:00:01", "12/31/2024 00:00:00"},
      {At(2025, 3, 9, 23, 59, 59), 6, 10, "03/10/2025 00:00:00", "03/08/2025 23:59:59"},
      {At(2025, 3, 10, 0, 0, 0), 0, 11, "03/10/2025 00:00:01", "03/09/2025 00:00:00"},
      {At(2018, 12, 31, 12, 0, 0), 0, 53, "12/31/2018 12:00:01", "12/30/2018 12:00:00"},
      {At(2019, 12, 29, 0, 0, 0), 6, 52, "12/29/2019 00:00:01", "12/28/2019 00:00:00"},
      {At(2019, 12, 30, 0, 0, 0), 0, 53, "12/30/2019 00:00:01", "12/29/2019 00:00:00"},
      {At(2020, 12, 31, 0, 0, 0), 3, 53, "12/31/2020 00:00:01", "12/30/2020 00:00:00"},
      {At(2021, 1, 1, 0, 0, 0), 4, 53, "01/01/2021 00:00:01", "12/31/2020 00:00:00"},
      {At(2021, 1, 3, 23, 59, 59), 6, 53, "01/04/2021 00:00:00", "01/02/2021 23:59:59"},
      {At(2021, 1, 4, 0, 0, 0), 0, 1, "01/04/2021 00:00:01", "01/03/2021 00:00:00"},
      {At(2015, 12, 31, 0, 0, 0), 3, 53, "12/31/2015 00:00:01", "12/30/2015 00:00:00"},
      {At(2016, 1, 1, 0, 0, 0), 4, 53, "01/01/2016 00:00:01", "12/31/2015 00:00:00"},
      {At(2016, 1, 4, 0, 0, 0), 0, 1, "01/04/2016 00:00:01", "01/03/2016 00:00:00"},
      {At(2027, 1, 1, 0, 0, 0), 4, 53, "01/01/2027 00:00:01", "12/31/2026 00:00:00"},
      {At(2032, 12, 31, 0, 0, 0), 4, 53, "12/31/2032 00:00:01", "12/30/2032 00:00:00"},
      {At(2000, 12, 31, 23, 59, 59), 6, 52, "01/01/2001 00:00:00", "12/30/2000 23:59:59"},
      {At(1970, 1, 1, 0, 0, 0), 3, 1, "01/01/1970 00:00:01", "12/31/1969 00:00:00"},
      {At(1969, 12, 31, 23, 59, 59), 2, 53, "01/01/1970 00:00:00", "12/30/1969 23:59:59"},
      {At(1, 1, 1, 0, 0, 0), 0, 1, "01/01/0001 00:00:01", "12/31/0000 00:00:00"},
  };
  for (const auto& c : cases) {
    // The trace adds the row's date to a failure message, since the checks below do not name it.
    SCOPED_TRACE(engine::FormatTime(c.at));
    EXPECT_EQ(rules::DayOfWeek(c.at), c.dayOfWeek);
    EXPECT_EQ(rules::WeekOfYear(c.at), c.week);
    EXPECT_EQ(engine::FormatTime(rules::AddSeconds(c.at, 1)), c.secondLater);
    // Adding a negative amount must borrow across months and years, as from 1 March 2023 back into
    // February or from 1 January 2025 to 31 December 2024.
    EXPECT_EQ(engine::FormatTime(rules::AddSeconds(c.at, -kDay)), c.dayEarlier);
    // The date of a moment is its midnight, with the time of day dropped.
    EXPECT_EQ(rules::DateOf(c.at), At(c.at.year, c.at.month, c.at.day));
  }
}

// A changed week number is not the whole rule. 12 March 2024 and 11 March 2025 are both in week
// 11, so the length of the gap has to decide. From 17 back to 10 March 2025 the number differs,
// yet a time that runs backwards gives no reset. Monday 30 December to Wednesday 1 January counts
// as a new week because the number goes from 53 to 1.
TEST(TimeRulesTest, TheWeeklyRule) {
  struct Case {
    const char* what;
    DateTime last, now;
    bool reset;
  } cases[] = {
      {"Sunday, then the next Monday", At(2025, 3, 9, 23), At(2025, 3, 10, 0, 0, 1), true},
      {"Monday, then the Sunday six days later", At(2025, 3, 10), At(2025, 3, 16, 23, 59), false},
      {"the same day", At(2025, 3, 10, 1), At(2025, 3, 10, 23), false},
      {"Monday 30 Dec (53), Wednesday 1 Jan (1)", At(2024, 12, 30), At(2025, 1, 1), true},
      {"Wednesday 1 Jan, Sunday 5 Jan: one week", At(2025, 1, 1), At(2025, 1, 5), false},
      {"a gap of a year to the same week number", At(2024, 3, 12), At(2025, 3, 11), true},
      {"eight days apart", At(2025, 3, 3), At(2025, 3, 11), true},
      {"now before last", At(2025, 3, 17), At(2025, 3, 10), false},
      {"Monday 31 Dec 2018 (53), Tuesday 1 Jan (1)", At(2018, 12, 31), At(2019, 1, 1), true},
      {"Sunday 29 Dec 2019 (52), Monday (53)", At(2019, 12, 29), At(2019, 12, 30), true},
      {"Thursday 31 Dec 2015, Sunday 3 Jan: both 53", At(2015, 12, 31), At(2016, 1, 3), false},
      {"Sunday 3 Jan 2021 (53), Monday (1)", At(2021, 1, 3), At(2021, 1, 4), true},
      {"over the leap day to Monday", At(2024, 2, 28), At(2024, 3, 4), true},
  };
  for (const auto& c : cases) EXPECT_EQ(rules::NewWeek(c.last, c.now), c.reset) << c.what;
}

// The period must be exceeded, not just reached: 1800 s is too short and 1801 s is enough.
TEST(TimeRulesTest, TheRankResetNeedsMoreThanThirtyMinutes) {
  const DateTime last = At(2025, 3, 7, 14, 0, 0);
  EXPECT_FALSE(rules::PeriodPassed(last, rules::AddSeconds(last, 30 * kMinute), 30 * kMinute));
  EXPECT_TRUE(rules::PeriodPassed(last, rules::AddSeconds(last, 30 * kMinute + 1), 30 * kMinute));
}

// One second across midnight is a new date, while almost 24 hours within one date is not. The
// third case has the day and month numbers falling back to 1, so the year must count too.
TEST(TimeRulesTest, TheDailyRuleComparesUtcDates) {
  EXPECT_FALSE(rules::NewDate(At(2025, 3, 7, 0, 0, 0), At(2025, 3, 7, 23, 59, 59)));
  EXPECT_TRUE(rules::NewDate(At(2025, 3, 7, 23, 59, 59), At(2025, 3, 8, 0, 0, 0)));
  EXPECT_TRUE(rules::NewDate(At(2024, 12, 31), At(2025, 1, 1)));
}

// The wait depends on the time of day of the last upload. From 10:00 on 1 March it lasts until
// 00:00 on 3 March, which is 38 hours.
TEST(TimeRulesTest, TheCloudCoolDownEndsAtTheSecondMidnight) {
  const DateTime last = At(2025, 3, 1, 10, 0, 0);
  struct Case {
    DateTime now;
    bool allowed;
  } cases[] = {
      {At(2025, 3, 1, 23, 0), false},
      {At(2025, 3, 2, 12, 0), false},
      {At(2025, 3, 2, 23, 59, 59), false},
      {At(2025, 3, 3, 0, 0, 0), true},
      {At(2025, 4, 1), true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rules::CloudCoolDownOver(last, c.now), c.allowed) << engine::FormatTime(c.now);
  // From 23:59 on 28 February to 00:00 on 2 March is only 24 hours and one minute, close to the
  // shortest possible wait.
  EXPECT_TRUE(rules::CloudCoolDownOver(At(2025, 2, 28, 23, 59), At(2025, 3, 2, 0, 0, 0)))
      << "24 hours after 23:59 is before the next midnight but one";
}

TEST(TimeRulesTest, StoredTextsThatDoNotReadBackCountAsEmpty) {
  EXPECT_EQ(rules::ReadStored("03/07/2025 14:05:09"), At(2025, 3, 7, 14, 5, 9));
  // The samples fail for different reasons: no text, no date, another date format, a day that does
  // not exist, and two well-formed dates whose years are too early to be valid. Callers can thus
  // treat a damaged text just like one that was never set.
  for (const char* text : {"", "yesterday", "2025-03-07 14:05:09", "02/30/2025 00:00:00",
                           "01/01/0001 00:00:00", "12/31/2000 23:59:59"})
    EXPECT_FALSE(rules::ReadStored(text)) << text;
}

}  // namespace
