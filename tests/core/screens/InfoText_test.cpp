/*
 * Checks the lines that InfoText composes and the limit on how many it keeps. Each Log builds a
 * small world with one panel, so tests can compare the stored lines with the text shown.
 */
#include "core/screens/InfoText.h"

#include <gtest/gtest.h>

#include "tests/support/GameWorld.h"

namespace {

struct Log : testing_support::GameWorld {
  core::InfoText* info = nullptr;
  engine::Object* panel = nullptr;
  Log() {
    panel = Panel("Info");
    info = panel->AddComponent<core::InfoText>();
    Step();
  }
  std::string Shown() { return PanelText(panel)->text; }
};

TEST(InfoText, StartsWithTheWelcomeLine) {
  Log l;
  EXPECT_EQ(l.Shown(), "\nWelcome");
}

TEST(InfoText, ComposesAmountsAndItemNames) {
  struct Case {
    int n;
    const char* tail;
  } cases[] = {{1234567, "\nCoins +1,234,567"}, {0, "\nCoins +"}, {999, "\nCoins +999"}};
  // Zero leaves no digit after the plus sign, and 1234567 gets its thousands separated.
  for (const auto& c : cases) {
    Log l;
    l.info->Info("coin", c.n);
    EXPECT_EQ(l.info->lines().back(), c.tail) << c.n;
  }
  Log l;
  l.info->Info_Equip("item", 1011000);
  EXPECT_EQ(l.info->lines().back(), "\nGot Wooden Sword");
  // An id without a name shows its lookup key, in which 42 is padded to four digits.
  l.info->Info_Equip("item", 42);
  EXPECT_EQ(l.info->lines().back(), "\nGot Item/item_0042_Name");
}

TEST(InfoText, TheTwentyFirstLinePushesOutTheFirst) {
  Log l;
  // The welcome line and 19 amounts make exactly 20, so the next line is the first to push one
  // out.
  for (int i = 1; i < 20; ++i) l.info->Info("coin", i);
  ASSERT_EQ(l.info->lines().size(), 20u);
  EXPECT_EQ(l.info->lines().front(), "\nWelcome");
  l.info->Info("coin", 20);
  EXPECT_EQ(l.info->lines().size(), 20u);
  EXPECT_EQ(l.info->lines().front(), "\nCoins +1");
  EXPECT_EQ(l.Shown().substr(0, 9), "\nCoins +1");
}

}  // namespace
