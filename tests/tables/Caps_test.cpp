/*
 * Pins the numbers in Max and the legacy save path, and checks how a ShopSlot refers to its row.
 * The caps are compared by position, with names and actual values in one list and expected numbers
 * in another. A new cap therefore needs an entry at the same place in both.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "tables/Consts.h"
#include "tables/Max.h"
#include "tables/ShopSlot.h"

namespace {

using tables::Max;

TEST(CapsTest, MaxHoldsTheGamesCaps) {
  const std::vector<std::pair<const char*, int32_t>> caps = {
      {"cash", Max::cash},
      {"coin", Max::coin},
      {"mileage", Max::mileage},
      {"soul", Max::soul},
      {"level", Max::level},
      {"finalDamage", Max::finalDamage},
      {"combat", Max::combat},
      {"slotQuantity", Max::slotQuantity},
      {"slotExpand", Max::slotExpand},
      {"slotPackage", Max::slotPackage},
      {"atk", Max::atk},
      {"def", Max::def},
      {"hitRate", Max::hitRate},
      {"hp", Max::hp},
      {"mp", Max::mp},
      {"crit_Rate", Max::crit_Rate},
      {"crit_Damage", Max::crit_Damage},
      {"speed", Max::speed},
      {"jump", Max::jump},
      {"evasion", Max::evasion},
      {"damage", Max::damage},
      {"exp", Max::exp},
      {"drop", Max::drop},
      {"skillMax", Max::skillMax},
      {"enchant", Max::enchant},
      {"upgrade", Max::upgrade},
      {"upgrade_Id", Max::upgrade_Id},
      {"transcendence", Max::transcendence},
      {"pet", Max::pet},
      {"card", Max::card},
  };
  // In the order of the list above: the fifth number, 60, belongs to level and the last, 500, to
  // card.
  const std::vector<int32_t> expected = {99999, 999999999, 99999, 99999, 60,    999999, 999999, 200,
                                         20,    30,        99999, 99999, 99999, 99999,  999,    100,
                                         100,   40,        20,    50,    100,   300,    300,    25,
                                         20,    4,         11,    6,     25,    500};
  // This has to be an ASSERT, since the loop indexes expected by the size of caps and would read
  // past the end of a shorter list.
  ASSERT_EQ(caps.size(), expected.size());
  for (size_t i = 0; i < caps.size(); ++i) EXPECT_EQ(caps[i].second, expected[i]) << caps[i].first;
  EXPECT_EQ(4 + 5 + 6 + 7 + 8, Max::slotPackage) << "the five inventory products together";
}

TEST(CapsTest, LegacySavePathIsAppendedToTheDataFolderAsItIs) {
  const std::string folder = "/home/player/.local/share/quomb-rpg";
  // The folder has no trailing slash, so the separator has to come from the constant itself.
  EXPECT_EQ(folder + tables::Consts::path,
            "/home/player/.local/share/quomb-rpg/9ebf909b-8c7b-458f-a2ec-ebc9b702d204.txt");
}

TEST(CapsTest, ShopSlotHoldsItsRowWithoutCopyingIt) {
  engine::World world;
  auto rows = tables::RowList<tables::ShopTable>({tables::ShopTable(7, 2010000, 1, 5, 3, 2)});
  auto* object = world.CreateObject("ShopRow");
  auto* slot = object->AddComponent<tables::ShopSlot>();
  slot->shopDB = rows.RefAt(0);
  EXPECT_EQ(slot->shopDB.get(), &rows[0]) << "a reference into the shop's list";
  // Emptying the list drops its hold on the row, so the read below passes only if the slot's
  // reference keeps the row alive. The price is the fourth constructor argument, 5.
  rows = {};
  EXPECT_EQ(slot->shopDB->price, 5);
}

}  // namespace
