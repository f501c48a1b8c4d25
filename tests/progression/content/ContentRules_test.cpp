// The daily dungeons' rules that need no scene: counters, button terms, entry texts,
// the result events, the experience bonus and the timer's text.
#include "progression/content/ContentRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "progression/content/DungeonEvents.h"

namespace {

using progression::ContentRules;
using progression::DungeonEntry;
using progression::DungeonEvent;

// The top of the 32-bit range, where experience has to stop instead of wrapping round to a
// negative number.
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

// Ids below 100 keep a counter each. From 100 on the last two digits drop away, so 304 shares
// counter 300 with the other dungeons of its hundred.
TEST(ContentRules, BossDungeonsCountOnTheirOwnAndTheRestByKind) {
  const struct {
    int id, counter;
  } cases[] = {{0, 0},     {3, 3},     {5, 5},     {100, 100}, {102, 100}, {202, 200},
               {304, 300}, {400, 400}, {502, 500}, {600, 600}, {704, 700}};
  for (const auto& c : cases) EXPECT_EQ(ContentRules::CounterId(c.id), c.counter) << c.id;
}

TEST(ContentRules, TheEntryButtonFollowsTheCounter) {
  const struct {
    const char* what;
    // No value means that no entry has been counted yet, and the button then offers a plain entry.
    std::optional<int> count;
    bool pass;
    int id;
    const char* term;
  } cases[] = {
      {"no entry", std::nullopt, false, 200, "Content/content_Enter"},
      {"1 with the pass", 1, true, 3, "Content/content_Enter"},
      {"1 without", 1, false, 3, "Content/content_EnterAd"},
      {"2 of a boss", 2, false, 3, "Content/content_EnterReset"},
      {"2 of an exp dungeon", 2, false, 301, "Content/content_EnterReset"},
      {"2 of another kind", 2, true, 200, "Content/content_EnterEnd"},
      {"2 of a stone dungeon", 2, false, 101, "Content/content_EnterEnd"},
  };
  // With one entry used the pass decides between a plain entry and one with an ad. With two used
  // the id decides: boss and exp dungeons offer a reset, other kinds are over for the day, and the
  // pass changes nothing.
  for (const auto& c : cases)
    EXPECT_STREQ(ContentRules::ButtonTerm(c.count, c.pass, c.id), c.term) << c.what;
}

TEST(ContentRules, AnEntryIsThreeOrFourDecimalNumbers) {
  // With three numbers the second field is the missing one and becomes 60. With four it is read
  // from the text, 20 in the next line.
  EXPECT_EQ(ContentRules::ParseEntry("10,10000,180"), (DungeonEntry{10, 60, 10000, 180}));
  EXPECT_EQ(ContentRules::ParseEntry("10,20,10700,120"), (DungeonEntry{10, 20, 10700, 120}));
  // The whole text has to match: blanks, empty fields, a trailing comma, units, exponents and hex
  // are refused, as is a number too large for 32 bits.
  for (const char* bad :
       {"", ",", "10", "10,10000", "1,2,3,4,5", "10,,180", "10,10000,180,", " 10,10000,180",
        "10,10000,1e2", "10,10000,0x10", "10,10000,180s", "10,10000,99999999999"})
    EXPECT_FALSE(ContentRules::ParseEntry(bad)) << bad;
}

// Kinds 0, 1, 3 and 7 raise events on a clear, kinds 2, 4, 5 and 6 when time runs out, and none
// does both.
TEST(ContentRules, EachKindRaisesItsEventsAtItsOwnEnd) {
  using V = std::vector<DungeonEvent>;
  constexpr auto q = DungeonEvent::kQuest;
  constexpr auto a = DungeonEvent::kAchievement;
  const struct {
    int kind;
    V clear, timeOut;
  } cases[] = {
      {0, V{{q, 102}, {q, 202}, {a, 111}}, V{}}, {1, V{{q, 103}, {a, 102}}, V{}},
      {2, V{}, V{{q, 104}, {a, 103}}},           {3, V{{q, 105}, {a, 104}}, V{}},
      {4, V{}, V{{q, 106}, {a, 105}}},           {5, V{}, V{{q, 107}, {a, 112}}},
      {6, V{}, V{{q, 108}, {a, 116}}},           {7, V{{q, 109}, {a, 120}}, V{}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(progression::ClearEvents(c.kind), c.clear) << c.kind;
    EXPECT_EQ(progression::TimeOutEvents(c.kind), c.timeOut) << c.kind;
    // ClearKind has to agree with the event lists: it is true just for the kinds whose clear list
    // is not empty.
    EXPECT_EQ(ContentRules::ClearKind(c.kind), !c.clear.empty()) << c.kind;
  }
}

// Results beyond either end of the 32-bit range stop at that end, also for a rate as large as
// 1e30. Dungeon 305 has no bonus and gives 0.
TEST(ContentRules, TheExpBonusMultipliesIn64BitsAndKeepsTo32) {
  const struct {
    const char* what;
    int id;
    float statExp;
    int32_t monsterExp;
    int32_t bonus;
  } cases[] = {
      {"302 at 150 %", 302, 150, 20, 39600},
      {"300 at 100 %", 300, 100, 3, 3015},
      {"no bonus dungeon", 305, 150, 20, 0},
      {"a huge monster row", 304, 100, kMost, kMost},
      {"a huge rate", 301, 1e30f, 1, kMost},
      {"a negative row", 304, 100, -kMost, std::numeric_limits<int32_t>::min()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ContentRules::ExpBonus(c.id, c.statExp, c.monsterExp), c.bonus) << c.what;
  EXPECT_EQ(ContentRules::RaiseExp(10, 39600), 39610);
  // Five below the limit plus 100 stops at the limit.
  EXPECT_EQ(ContentRules::RaiseExp(kMost - 5, 100), kMost);
}

// Fractions are cut, not rounded, so 179.99 shows 02:59. Time below zero shows 00:00, and minutes
// run past 59 because there are no hours: 6000 seconds are 100:00.
TEST(ContentRules, TheTimerShowsWholeMinutesAndSeconds) {
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{180, "03:00"}, {179.99f, "02:59"}, {65.5f, "01:05"}, {0.4f, "00:00"},
               {0, "00:00"},   {-3, "00:00"},      {6000, "100:00"}};
  for (const auto& c : cases) EXPECT_EQ(ContentRules::TimerText(c.seconds), c.text) << c.seconds;
}

}  // namespace
