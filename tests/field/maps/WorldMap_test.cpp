/*
 * Drives the world map window through its real calls: open it, click a map, then teleport for
 * coins or by scroll. The way it was opened decides whether the scroll button may show, and the
 * click picks the destination that both teleports use. Results are read from the map manager's
 * target, the coins, the scrolls left and the messages.
 */
#include "field/maps/WorldMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "field/maps/MapManager.h"
#include "items/store/ItemIds.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/progression/ClaimRig.h"

namespace {

using testing_support::ClaimRig;

// Map rows and monster rows of their own: map 102 lives with 101, nothing, 100 and a
// monster without a row, in that order.
struct WorldMapTables {
  WorldMapTables() {
    fixture.Rows("slot", "40,5,100\n")
        .Rows("map", "101,100\n102,101\n102,0\n102,100\n102,777\n")
        .Rows("monster", "100,3,1,1,1,1,0.0,0\n101,5,1,1,1,1,0.0,0\n");
    tables::OpenContent(fixture.Build());
  }
  // Opens the content again without the fixture's build, so these few rows do not stay in force
  // for the tests that run afterwards.
  ~WorldMapTables() { tables::OpenContent(); }
  testing_support::FixtureAsset fixture;
};

// A claim rig on map 101 with the world map on its window: regions 1, 2 and 6, each
// with a button per map, the info box and the scroll button.
struct WorldMapRig : ClaimRig {
  field::WorldMap* worldMap = nullptr;
  field::MapManager* maps = nullptr;
  engine::Object* scroll = nullptr;
  ui::Text* monsters = nullptr;

  // The window stays inactive while its region list, info box and scroll button are filled in. It
  // is switched on, and a frame run, only when all the references are in place.
  WorldMapRig() {
    world().CreateObject("Game")->AddComponent<core::GameManager>();
    maps = world().CreateObject("Maps")->AddComponent<field::MapManager>();
    // Map 101 is the starting point in both the manager and the slot, so a test can tell that a
    // journey happened by the target leaving 101.
    maps->SetTarget_Map(101);
    db->slot->map = 101;
    engine::Object* window = Window("WorldMap");
    window->SetActive(false);
    worldMap = window->AddComponent<field::WorldMap>();
    for (int region : {1, 2, 3, 4, 5, 6}) {
      engine::Object* r = world().CreateObject("Region" + std::to_string(region), window);
      // Region r holds the maps r * 100 to r * 100 + 2, so region 6 gives 600, 601 and 602. The
      // object's name is the map id.
      for (int map : {region * 100, region * 100 + 1, region * 100 + 2}) {
        engine::Object* b = world().CreateObject(std::to_string(map), r);
        world().CreateObject("Marker", b)->AddComponent<ui::Image>();
      }
      worldMap->map.push_back(r->ref());
    }
    engine::Object* info = world().CreateObject("Info", window);
    worldMap->mapInfo = info->ref();
    worldMap->mapName =
        world().CreateObject("Name", info)->AddComponent<ui::Text>()->ref<ui::Text>();
    monsters = world().CreateObject("Monsters", info)->AddComponent<ui::Text>();
    worldMap->mapMonster = monsters->ref<ui::Text>();
    scroll = world().CreateObject("Scroll", window);
    worldMap->scrollTeleportButton = scroll->ref();
    window->SetActive(true);
    Step();
  }
  void HoldScrolls(int n) { items->ConsumeAdd(items::kTeleportScroll, n); }
  std::vector<std::string> Messages() { return Shown(message, 1); }
};

TEST(WorldMap, TheScrollButtonShowsForAnotherMapOnlyAfterAScrollOpenedIt) {
  WorldMapRig rig;
  rig.worldMap->OpenByScroll();
  rig.worldMap->Click(101);
  EXPECT_FALSE(rig.scroll->activeSelf()) << "the current map";
  rig.worldMap->Click(102);
  EXPECT_TRUE(rig.scroll->activeSelf()) << "another map";
  // The same click on 102 showed the button a moment ago; only the way of opening has changed, so
  // Open must clear what OpenByScroll set.
  rig.worldMap->Open();
  rig.worldMap->Click(102);
  EXPECT_FALSE(rig.scroll->activeSelf()) << "opened from the menu again";
}

TEST(WorldMap, BothTeleportsAskTheRegionsLevelAndThePaidOneItsCoins) {
  struct Case {
    const char* what;
    int map, level;
    int64_t coin;
    std::vector<std::string> paid;  // the paid teleport's messages
    bool levelMet;                  // the scroll asks the level alone
  };
  const std::string low = ClaimRig::Message("etc_EntranceLv");
  const Case cases[] = {
      {"region 1 at level 1", 102, 1, 5000, {}, true},
      {"region 2 below 10", 201, 9, 5000, {low + " 10"}, false},
      {"region 2 at 10", 201, 10, 5000, {}, true},
      {"region 6 below 50", 601, 49, 5000, {low + " 50"}, false},
      {"4999 coins", 102, 1, 4999, {ClaimRig::Message("notEnough_Coin")}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // Each teleport gets a rig of its own, so the target, coins and messages of the paid one
      // cannot leak into the scroll's checks.
      WorldMapRig rig;
      rig.db->slot->lv = c.level;
      rig.db->coin = c.coin;
      rig.worldMap->Open();
      rig.worldMap->Click(c.map);
      rig.worldMap->NPCTeleport();
      // With 5000 coins the first tap leaves 0. The second must neither charge again nor bring up
      // the message about missing coins, since a successful case expects no message.
      rig.worldMap->NPCTeleport();  // a second tap in the frame
      const bool travels = c.paid.empty();
      EXPECT_EQ(rig.Messages(), c.paid);
      EXPECT_EQ(rig.maps->Target_Map() == c.map, travels);
      EXPECT_EQ(rig.db->coin, travels ? c.coin - 5000 : c.coin) << "paid once at most";
    }
    {
      WorldMapRig rig;
      rig.db->slot->lv = c.level;
      // Two scrolls are held so that a double use would show: one journey leaves 1, a second
      // charge would leave 0, and a refusal leaves both.
      rig.HoldScrolls(2);
      rig.worldMap->OpenByScroll();
      rig.worldMap->Click(c.map);
      rig.worldMap->ScrollTeleport();
      rig.worldMap->ScrollTeleport();
      EXPECT_EQ(rig.maps->Target_Map() == c.map, c.levelMet) << "by scroll";
      EXPECT_EQ(rig.Pieces(items::kTeleportScroll), c.levelMet ? 1 : 2) << "one scroll at most";
    }
  }
}

TEST(WorldMap, AScrollGoneBeforeTheTapTravelsNowhere) {
  WorldMapRig rig;
  rig.HoldScrolls(1);
  rig.worldMap->OpenByScroll();
  rig.worldMap->Click(102);
  // The scroll is taken away after the window was opened and the map chosen, so the count has to
  // be checked at the tap itself and not only on opening.
  rig.items->ConsumeRemove(std::to_string(items::kTeleportScroll), 1);
  rig.worldMap->ScrollTeleport();
  EXPECT_EQ(rig.Messages(), std::vector<std::string>{ClaimRig::Message("notEnough_Item")});
  EXPECT_EQ(rig.maps->Target_Map(), 101);
}

TEST(WorldMap, TheMonsterListFollowsTheTableWithoutNoneOrUnknownMonsters) {
  // Declared before the rig, so the rows are open when the rig is built and are replaced only
  // after it is gone.
  WorldMapTables tablesOpen;
  WorldMapRig rig;
  rig.worldMap->Click(102);
  // Of the four rows for map 102, 0 and 777 drop out, and 101 (level 5) stays ahead of 100 (level
  // 3): the order is the table's, not the level's. Map 103 has no row at all, so its click must
  // also clear the text left by 102.
  EXPECT_EQ(rig.monsters->text, "Lv.5 Monster/monster_00101 Lv.3 Monster/monster_00100 ");
  rig.worldMap->Click(103);
  EXPECT_EQ(rig.monsters->text, "");
}

}  // namespace
