/*
 * Checks the edges of random draws and of number conversion, where rounding, overflow or an
 * off-by-one would show. Fixed raw words of 0 and the largest 32-bit value drive the range rules
 * to their ends without relying on chance, and a seeded source then samples the middle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine/Convert.h"
#include "platform/engine/Random.h"

namespace {

// Feeds fixed raw words through the base class's draw rules.
class FixedWord : public engine::Random {
 public:
  explicit FixedWord(uint32_t w) : word(w) {}
  uint32_t NextUInt32() override { return word; }
  uint32_t word;
};

TEST(RandomTest, FloatDrawsReachBothBounds) {
  FixedWord low(0), high(UINT32_MAX);
  EXPECT_EQ(low.Range(1.0f, 1000000.0f), 1.0f);
  // The float range includes its upper bound, unlike the integer range below.
  EXPECT_EQ(high.Range(1.0f, 1000000.0f), 1000000.0f);
}

TEST(RandomTest, IntegerDrawsIncludeLowAndNeverHigh) {
  FixedWord low(0), high(UINT32_MAX);
  EXPECT_EQ(low.Range(3, 7), 3);
  EXPECT_EQ(high.Range(3, 7), 6);
  // The range from -5 up to but not including -4 holds one value, so even the largest word must
  // give -5.
  EXPECT_EQ(high.Range(-5, -4), -5);
  EXPECT_EQ(high.Range(5, 5), 5) << "an empty range gives its low end";
  // The width here is 4294967295, which does not fit in a signed 32-bit integer.
  EXPECT_EQ(high.Range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
  engine::SeededRandom seeded(42);
  for (int i = 0; i < 10000; ++i) {
    int v = seeded.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
  }
}

TEST(RandomTest, SourcesAreSeparateAndScriptable) {
  engine::RandomSources sources;
  auto& items = sources.Script(engine::RandomConcern::Items);
  // Scripted floats and integers are handed out in place of random draws. Once they are used up, a
  // draw still works but is counted as unscripted.
  items.PushFloat(500000);
  items.PushInt(2);
  EXPECT_EQ(sources.Get(engine::RandomConcern::Items).Range(1.0f, 1000000.0f), 500000);
  EXPECT_EQ(sources.Get(engine::RandomConcern::Items).Range(0, 10), 2);
  EXPECT_EQ(items.unscriptedDraws(), 0);
  sources.Get(engine::RandomConcern::Items).Range(0, 10);
  EXPECT_EQ(items.unscriptedDraws(), 1);

  engine::RandomSources a, b;
  EXPECT_EQ(a.Get(engine::RandomConcern::Field).NextUInt32(),
            b.Get(engine::RandomConcern::Field).NextUInt32())
      << "unseeded worlds are deterministic";
}

// A plain cast of an out-of-range double or of NaN is undefined in C++, so the conversion picks
// fixed results: the nearest limit, or 0 for NaN.
TEST(ConvertTest, TruncatesTowardZeroAndSaturates) {
  struct Case {
    double in;
    int32_t out;
  };
  const Case cases[] = {{2.9, 2},           {-2.9, -2},
                        {0.0, 0},           {1e12, INT32_MAX},
                        {-1e12, INT32_MIN}, {std::numeric_limits<double>::infinity(), INT32_MAX},
                        {std::nan(""), 0}};
  for (const Case& c : cases) EXPECT_EQ(engine::TruncToInt(c.in), c.out) << c.in;
  EXPECT_EQ(engine::TruncToInt64(1e300), INT64_MAX);
}

}  // namespace
