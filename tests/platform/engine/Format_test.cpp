/*
 * Tests the conversion of numbers and times to text and back, and the calendar arithmetic that
 * goes with it. The fixture switches the whole process to a locale with a decimal comma, so a
 * helper that leaned on the locale would write or read the wrong sign here. Parsers answer bad
 * text with an empty optional, which is checked beside the round trips.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <locale>
#include <optional>
#include <string>

#include "platform/engine/Format.h"

namespace {

// Every format test runs under a locale whose decimal point is ",", and fails
// (rather than skips) when the machine cannot switch to it.
class FormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A null locale only asks for the current one; the answer is copied because a later setlocale
    // call may overwrite it.
    previous_ = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "de_DE.UTF-8 is missing: run scripts/setup.sh";
    // C functions such as printf follow setlocale and new C++ streams follow the global locale, so
    // both are switched.
    std::locale::global(std::locale("de_DE.UTF-8"));
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  }
  void TearDown() override {
    std::setlocale(LC_ALL, previous_.c_str());
    std::locale::global(std::locale::classic());
  }

 private:
  std::string previous_;
};

TEST_F(FormatTest, GroupedThousands) {
  struct Case {
    int64_t value;
    const char* text;
  };
  // Zero gives an empty text, not "0". INT64_MIN is a case of its own because its positive value
  // doesn't fit int64_t, so it can't simply be negated.
  const Case cases[] = {
      {0, ""},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {123456, "123,456"},
      {1234567, "1,234,567"},
      {-1500, "-1,500"},
      {INT64_MAX, "9,223,372,036,854,775,807"},
      {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::FormatGrouped(c.value), c.text) << c.value;
}

TEST_F(FormatTest, NumbersUseThePointAndReadBack) {
  EXPECT_EQ(engine::FormatInt(-42), "-42");
  EXPECT_EQ(engine::FormatFloat(1.5), "1.5");
  // Compared for exact equality: the text must hold enough digits to give back the same double.
  for (double v : {0.1, 2.5e-7, 1234.5678, -3.0}) {
    auto back = engine::ParseDouble(engine::FormatFloat(v));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, v);
  }
  EXPECT_EQ(engine::ParseFloat("0.25"), 0.25f);
  EXPECT_FALSE(engine::ParseDouble("0,25").has_value());
  EXPECT_FALSE(engine::ParseDouble("").has_value());
}

// The status display's percentages and the skill panel's cooldowns.
TEST_F(FormatTest, TwoDecimalsAndSinglePrecisionTexts) {
  // Rounding can carry, as 99.999 becomes 100.00, and a negative value that rounds to zero loses
  // its sign.
  struct Case {
    double value;
    const char* n2;
  } cases[] = {{25, "25.00"},        {0, "0.00"},      {33.3366, "33.34"},     {0.004, "0.00"},
               {1234.5, "1,234.50"}, {-0.004, "0.00"}, {-12.345678, "-12.35"}, {99.999, "100.00"}};
  for (const auto& c : cases) EXPECT_EQ(engine::FormatN2(c.value), c.n2) << c.value;
  // 0.6f widened to double is about 0.60000002, so the text has to be made at the float's
  // precision.
  EXPECT_EQ(engine::FormatSingle(0.6f), "0.6");
  EXPECT_EQ(engine::FormatSingle(140.0f), "140");
  EXPECT_EQ(engine::FormatSingle(12.5f), "12.5");
}

TEST_F(FormatTest, WholeNumberParsing) {
  EXPECT_EQ(engine::ParseInt32("12"), 12);
  EXPECT_EQ(engine::ParseInt32("+12"), 12);
  EXPECT_EQ(engine::ParseInt32("-3"), -3);
  for (const char* bad : {"", "1.0", "1e3", " 1", "12a", "99999999999", "+"})
    EXPECT_FALSE(engine::ParseInt32(bad).has_value()) << bad;
}

TEST_F(FormatTest, TheNumberANameCarriesIsItsDigits) {
  struct Case {
    const char* name;
    std::optional<int32_t> number;
  };
  // Digits are joined across other characters, so a1b2c gives 12, and a minus is passed over. No
  // digits, or a number too large for int32_t, gives no value.
  const Case cases[] = {
      {"Tier3", 3},   {"Card_105", 105}, {"a1b2c", 12}, {"007", 7},
      {"Button", {}}, {"", {}},          {"-5", 5},     {"x99999999999", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::DigitsIn(c.name), c.number) << c.name;
}

TEST_F(FormatTest, TimeTextRoundTrips) {
  engine::DateTime t{2026, 3, 7, 9, 5, 1};
  EXPECT_EQ(engine::FormatTime(t), "03/07/2026 09:05:01");
  EXPECT_EQ(engine::ParseTime("03/07/2026 09:05:01"), t);
  engine::DateTime leap{2024, 2, 29, 23, 59, 59};
  EXPECT_EQ(engine::ParseTime(engine::FormatTime(leap)), leap);
  // Month and day need both digits, the date and hour must exist, and nothing may follow the
  // seconds.
  for (const char* bad : {"", "3/7/2026 09:05:01", "02/30/2026 00:00:00", "13/01/2026 00:00:00",
                          "01/01/2026 24:00:00", "01/01/2026T00:00:00", "01/01/2026 00:00:00Z",
                          "02/29/2025 00:00:00"})
    EXPECT_FALSE(engine::ParseTime(bad).has_value()) << bad;
}

TEST_F(FormatTest, UnixSecondsRoundTrip) {
  EXPECT_EQ(engine::ToUnixSeconds({1970, 1, 1, 0, 0, 0}), 0);
  EXPECT_EQ(engine::ToUnixSeconds({2000, 3, 1, 0, 0, 0}), 951868800);
  // Times before 1970 need division that rounds down: -86401 is day -2 plus 86399 seconds, whereas
  // plain integer division gives day -1.
  for (int64_t s : {int64_t{0}, int64_t{951868799}, int64_t{1798675200}, int64_t{-86401}})
    EXPECT_EQ(engine::ToUnixSeconds(engine::FromUnixSeconds(s)), s) << s;
}

TEST_F(FormatTest, UnixSecondsAcrossMonthYearAndLeapDays) {
  // Several rows lie one second apart across a boundary, such as 1709164799 and 1709164800 on the
  // way into 29 February 2024.
  struct Case {
    engine::DateTime time;
    int64_t seconds;
  } cases[] = {
      {{2024, 2, 28, 23, 59, 59}, 1709164799},    {{2024, 2, 29, 0, 0, 0}, 1709164800},
      {{2024, 2, 29, 23, 59, 59}, 1709251199},    {{2023, 2, 28, 23, 59, 59}, 1677628799},
      {{2100, 2, 28, 23, 59, 59}, 4107542399},    {{2000, 2, 29, 0, 0, 0}, 951782400},
      {{2000, 2, 29, 23, 59, 59}, 951868799},     {{2400, 2, 29, 0, 0, 0}, 13574563200},
      {{2024, 12, 31, 23, 59, 59}, 1735689599},   {{2025, 1, 1, 0, 0, 0}, 1735689600},
      {{2000, 12, 31, 23, 59, 59}, 978307199},    {{1970, 1, 1, 0, 0, 0}, 0},
      {{1969, 12, 31, 23, 59, 59}, -1},           {{1969, 12, 31, 0, 0, 0}, -86400},
      {{1969, 12, 30, 23, 59, 59}, -86401},       {{1, 1, 1, 0, 0, 0}, -62135596800},
      {{9999, 12, 31, 23, 59, 59}, 253402300799},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::ToUnixSeconds(c.time), c.seconds) << engine::FormatTime(c.time);
    EXPECT_EQ(engine::FromUnixSeconds(c.seconds), c.time) << c.seconds;
  }
}

TEST_F(FormatTest, DaysInMonthFollowTheGregorianLeapYears) {
  // A century year is a leap year only if 400 divides it: 2000 and 2400 are, 1900 and 2100 aren't.
  // A month outside 1 to 12 has 0 days.
  struct Case {
    int year, month, days;
  } cases[] = {{2024, 2, 29},  {2023, 2, 28}, {2100, 2, 28}, {2000, 2, 29},
               {2400, 2, 29},  {1900, 2, 28}, {2025, 1, 31}, {2025, 4, 30},
               {2025, 12, 31}, {2025, 0, 0},  {2025, 13, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(engine::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  for (const char* text : {"02/29/2024 00:00:00", "02/29/2000 00:00:00", "12/31/9999 23:59:59"})
    EXPECT_TRUE(engine::ParseTime(text)) << text;
  for (const char* text : {"02/29/2023 00:00:00", "02/29/2100 00:00:00", "04/31/2025 00:00:00",
                           "01/01/0000 00:00:00", "00/10/2025 00:00:00"})
    EXPECT_FALSE(engine::ParseTime(text)) << text;
}

}  // namespace
