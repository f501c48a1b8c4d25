/*
 * Compares whole daytime protocol lines with the text expected for chosen UTC seconds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/net/DaytimeLine.h"

namespace {

TEST(DaytimeLineTest, CountsModifiedJulianDaysAndTellsUtc) {
  // Times before 1970 must round down to their day: -1 is the last second of day 40586, while
  // division that truncates towards zero would give 40587.
  struct Case {
    int64_t utc;
    const char* line;
  } cases[] = {
      {0, "40587 70-01-01 00:00:00"},          {-1, "40586 69-12-31 23:59:59"},
      {-86400, "40586 69-12-31 00:00:00"},     {-86401, "40585 69-12-30 23:59:59"},
      {951868799, "51603 00-02-29 23:59:59"},  {1709164800, "60369 24-02-29 00:00:00"},
      {1735689599, "60675 24-12-31 23:59:59"}, {4107542399, "88127 00-02-28 23:59:59"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(net::FormatDaytimeLine(c.utc), std::string(c.line) + " 00 0 0 0.0 UTC(local) *\r\n")
        << c.utc;
}

}  // namespace
