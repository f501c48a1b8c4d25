/*
 * Checks how a time server's reply line becomes a date, how a moment is written as Korean time,
 * and that the build day used to judge replies is plausible. Parsing is strict: a reply that
 * breaks the layout or names an impossible date gives an empty optional, never a guess.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <optional>

#include "core/time/DaytimeReply.h"
#include "core/time/TimePoller.h"
#include "platform/net/DaytimeLine.h"

namespace {

using engine::DateTime;

struct Case {
  const char* reply;
  std::optional<DateTime> expected;
};

// The date, a blank and the time take 8 + 1 + 8 = 17 characters from a fixed place, so a second
// blank in front shifts them all and the reply is refused. Two-digit years count from 2000, so 99
// is 2099. 29 February passes in 2024 but not in 2025, and second 60 is refused.
TEST(DaytimeReplyTest, ReadsTheSeventeenCharactersAfterTheFirstBlank) {
  const Case cases[] = {
      {"60741 25-03-07 14:05:09 00 0 0 0.0 UTC(NIST) *\r\n", DateTime{2025, 3, 7, 14, 5, 9}},
      {"x 25-03-07 14:05:09", DateTime{2025, 3, 7, 14, 5, 9}},
      {" 00-01-01 00:00:00", DateTime{2000, 1, 1, 0, 0, 0}},
      {"1 29-12-31 23:59:59", DateTime{2029, 12, 31, 23, 59, 59}},
      {"1 30-01-01 00:00:00", DateTime{2030, 1, 1, 0, 0, 0}},
      {"1 99-06-15 12:00:00", DateTime{2099, 6, 15, 12, 0, 0}},
      {"1 24-02-29 10:00:00", DateTime{2024, 2, 29, 10, 0, 0}},
      {"", std::nullopt},
      {"no blank at all", std::nullopt},
      {"1 25-03-07 14:05:0", std::nullopt},
      {"1 25-03-07T14:05:09", std::nullopt},
      {"1 25/03/07 14:05:09", std::nullopt},
      {"1  25-03-07 14:05:09", std::nullopt},
      {"1 2a-03-07 14:05:09", std::nullopt},
      {"1 -5-03-07 14:05:09", std::nullopt},
      {"1 25-13-07 14:05:09", std::nullopt},
      {"1 25-00-07 14:05:09", std::nullopt},
      {"1 25-02-29 14:05:09", std::nullopt},
      {"1 25-04-31 14:05:09", std::nullopt},
      {"1 25-03-00 14:05:09", std::nullopt},
      {"1 25-03-07 24:00:00", std::nullopt},
      {"1 25-03-07 14:60:09", std::nullopt},
      {"1 25-03-07 14:05:60", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(core::ParseDaytimeReply(c.reply), c.expected) << c.reply;
}

// The line carries the year as 31, and reading it back must give 2031.
TEST(DaytimeReplyTest, TheLocalTimeServersLineReadsBack) {
  int64_t moment = engine::ToUnixSeconds({2031, 7, 4, 5, 6, 7});
  EXPECT_EQ(core::ParseDaytimeReply(net::FormatDaytimeLine(moment)),
            (DateTime{2031, 7, 4, 5, 6, 7}));
}

TEST(DaytimeReplyTest, TheTimestampIsKoreanTimeInTheTimeText) {
  EXPECT_EQ(core::TimePoller::TimestampText(engine::ToUnixSeconds({2025, 3, 7, 14, 5, 9})),
            "03/07/2025 23:05:09");
  EXPECT_EQ(core::TimePoller::TimestampText(engine::ToUnixSeconds({2025, 12, 31, 20, 0, 0})),
            "01/01/2026 05:00:00");
  // Nine hours, 32400 seconds, are added first. Moments before 1970 must round down to the day:
  // -86401 + 32400 = -54001 is day -1 with 32399 seconds gone, so 08:59:59 on 31 December 1969.
  struct Case {
    int64_t utc;
    const char* korean;
  } cases[] = {
      {0, "01/01/1970 09:00:00"},
      {-1, "01/01/1970 08:59:59"},
      {-86401, "12/31/1969 08:59:59"},
      {951868799, "03/01/2000 08:59:59"},     // 29 Feb 2000 23:59:59
      {1709164800, "02/29/2024 09:00:00"},    // 29 Feb 2024 00:00:00
      {1735689599, "01/01/2025 08:59:59"},    // 31 Dec 2024 23:59:59
      {4107542399, "03/01/2100 08:59:59"},    // 28 Feb 2100 23:59:59: no leap day
      {-62135596800, "01/01/0001 09:00:00"},  // the smallest server time
  };
  for (const auto& c : cases) EXPECT_EQ(core::TimePoller::TimestampText(c.utc), c.korean) << c.utc;
}

TEST(DaytimeReplyTest, TheBuildsDayIsAPastMidnight) {
  // The poller refuses replies before it: a day from a broken build would refuse
  // every server, or none.
  EXPECT_EQ(core::BuildDay() % 86400, 0);
  // A build day of 0 would count as a midnight too, so it takes this lower bound to catch it.
  EXPECT_GE(core::BuildDay(), engine::ToUnixSeconds({2025, 1, 1}));
  EXPECT_LE(core::BuildDay(), std::time(nullptr));
}

}  // namespace
