// The content lint of the dungeons and the mines: every entry of the dungeon window
// reads as an entry and leads to a dungeon map with monsters, where the clear kinds'
// monsters stay dead and the farming kinds' revive; the mines are no dungeons.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "field/maps/MapFile.h"
#include "progression/content/ContentRules.h"
#include "scenes/ContentWindows.h"

namespace {

using field::MapFile;
using progression::ContentRules;

TEST(DungeonMapLint, EveryEntryLeadsToItsDungeonMap) {
  for (const auto& d : scenes::kDungeonListings) {
    const auto entry = ContentRules::ParseEntry(d.entry);
    ASSERT_TRUE(entry) << d.id << ": \"" << d.entry << "\"";
    EXPECT_EQ(entry->map, 10000 + d.id) << d.id;
    EXPECT_LE(entry->minLv, entry->maxLv) << d.id;
    EXPECT_GT(entry->seconds, 0) << d.id;
    const MapFile map = MapFile::Read(MapFile::PathOf(entry->map));
    ASSERT_TRUE(map.ok()) << d.id << ": " << testing::PrintToString(map.errors);
    EXPECT_TRUE(map.dungeon) << map.origin << ": not marked \"dungeon\"";
    EXPECT_FALSE(map.monsters.empty()) << map.origin << ": a dungeon without monsters never clears";
    const bool clearKind = ContentRules::ClearKind(ContentRules::KindOf(d.id));
    for (const auto& m : map.monsters)
      EXPECT_EQ(m.respawn, !clearKind) << map.origin << ": " << m.object.Describe();
  }
}

TEST(DungeonMapLint, TheTabLocksAreTheLowestLevelOfTheirKind) {
  std::array<int, 8> lowest;
  lowest.fill(ContentRules::kMaxLevel + 1);
  for (const auto& d : scenes::kDungeonListings)
    if (const auto e = ContentRules::ParseEntry(d.entry))
      lowest[ContentRules::KindOf(d.id)] = std::min(lowest[ContentRules::KindOf(d.id)], e->minLv);
  for (size_t kind = 0; kind < lowest.size(); ++kind)
    EXPECT_EQ(scenes::kDungeonTabLevels[kind], lowest[kind]) << "tab " << kind;
}

TEST(DungeonMapLint, MinesAreNoDungeons) {
  for (int mine : scenes::kMineMaps) {
    const MapFile map = MapFile::Read(MapFile::PathOf(mine));
    ASSERT_TRUE(map.ok()) << mine << ": " << testing::PrintToString(map.errors);
    EXPECT_FALSE(map.dungeon) << map.origin << ": a mine has no clear test and no timer";
    EXPECT_FALSE(map.monsters.empty()) << map.origin;
    for (const auto& m : map.monsters) EXPECT_TRUE(m.respawn) << map.origin;
  }
}

}  // namespace
