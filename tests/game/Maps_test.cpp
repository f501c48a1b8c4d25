// Travel between maps: Transport, MapLoad, portals, the teleport NPC and Recall.
#include <gtest/gtest.h>

#include "core/screens/FadeInOut.h"
#include "core/screens/PanelManager.h"
#include "core/screens/Slots.h"
#include "field/controls/JoyStick.h"
#include "field/maps/MapManager.h"
#include "field/maps/Portal.h"
#include "field/maps/Recall.h"
#include "field/maps/Teleport.h"
#include "field/player/Player.h"
#include "field/player/PlayerCalc.h"
#include "online/Online_Auth.h"
#include "online/Online_Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "tests/support/FakeBackend.h"
#include "tests/support/GameHarness.h"

namespace {

// The game entered at map 113 with a new character in slot 0.
struct InMap : testing_support::GameHarness {
  field::MapManager* maps = nullptr;
  InMap() {
    EXPECT_NE(EnterMap(), nullptr);
    maps = field::MapManager::Instance();
  }
  field::Portal* PortalOf(int id) {
    for (auto* p : world().FindObjectsOfType<field::Portal>())
      if (p->id == id) return p;
    return nullptr;
  }
  field::Player* player() { return maps->player()->GetComponent<field::Player>(); }
  // The player standing in the portal's trigger with the stick as given.
  void StandIn(field::Portal* portal, int upDown) {
    field::JoyStick::Instance()->upDown = upDown;
    engine::Vec3 at = portal->object().position();
    maps->player()->SetPosition({at.x, at.y, 0});
  }
};

TEST(Maps, MapLoadTakesTheSavedMapWhenThereIsNoTarget) {
  testing_support::GameHarness g;
  g.runner.Step(1);
  g.world().FindObjectOfType<core::Slots>()->Play(0);
  g.db().slot->map = 205;
  ASSERT_TRUE(g.StepUntilScene(scenes::kLoadingScene, 10));
  g.runner.Step(1);  // the loading screen starts
  auto* maps = field::MapManager::Instance();
  ASSERT_NE(maps, nullptr);
  EXPECT_EQ(maps->Target_Map(), 205);  // set by MapLoad when the loading screen started
  EXPECT_EQ(maps->MapLoad(), "Map00205");
  EXPECT_TRUE(g.StepUntilScene("Map00205"));
}

TEST(Maps, TransportSavesOnlyFieldAndTownMaps) {
  InMap m;
  m.maps->Transport(10003, 0);
  EXPECT_EQ(m.maps->Target_Map(), 10003);
  EXPECT_TRUE(m.maps->EventMap());
  EXPECT_EQ(m.db().slot->map, 113);
  ASSERT_TRUE(m.StepUntilScene("Map10003"));
  m.runner.Step(30);
  m.maps->Transport(0, 0);  // map 0: the saved map
  EXPECT_EQ(m.maps->Target_Map(), 113);
  EXPECT_FALSE(m.maps->EventMap());
  ASSERT_TRUE(m.StepUntilScene("Map00113"));
  m.runner.Step(30);
  m.maps->Transport(300, 0);
  EXPECT_EQ(m.db().slot->map, 300);
  EXPECT_FALSE(m.prefs->GetString("data").empty()) << "the save was written";
}

TEST(Maps, ArrivalIsBesideTheTargetPortalOnItsSide) {
  InMap m;
  m.maps->Transport(101, 2);  // portal 2 of 101 is not mirrored: 0.8 to its left
  ASSERT_TRUE(m.StepUntilScene("Map00101"));
  m.runner.Step(1);
  EXPECT_NEAR(m.maps->player()->position().x, m.PortalOf(2)->object().position().x - 0.8f, 1e-3);
  m.runner.Step(30);
  m.maps->Transport(101, 0);  // the spawn
  ASSERT_TRUE(m.runner.StepUntil([&] { return m.world().ActiveSceneName() == "Loading"; }, 60));
  ASSERT_TRUE(m.StepUntilScene("Map00101"));
  engine::Object* spawn = m.world().Find("Map")->FindChild("Portal")->FindChild("Spawn");
  EXPECT_NEAR(m.maps->player()->position().x, spawn->position().x, 0.3f);
  m.runner.Step(30);
  m.maps->Transport(101, 9);  // no such portal: where the template put it
  ASSERT_TRUE(m.runner.StepUntil([&] { return m.world().ActiveSceneName() == "Loading"; }, 60));
  ASSERT_TRUE(m.StepUntilScene("Map00101"));
  EXPECT_NEAR(m.maps->player()->position().x, 0, 0.3f);
}

TEST(Maps, APortalRefusesALowLevelForThreeSecondsWithOneMessage) {
  InMap m;
  field::Portal* exit = m.PortalOf(2);
  ASSERT_NE(exit, nullptr);
  exit->level = 5;
  ASSERT_TRUE(m.runner.StepUntil([&] { return m.player()->stand; }, 240));
  m.StandIn(exit, 1);
  ASSERT_TRUE(m.runner.StepUntil([&] { return exit->locked; }, 30));
  auto* panels = core::PanelManager::Instance();
  m.runner.Step(2);
  EXPECT_TRUE(panels->Panel_MessageIngame->activeSelf());
  m.Seconds(2.7);
  EXPECT_TRUE(exit->locked);
  EXPECT_EQ(panels->pendingIngame(), 0u) << "no second message while locked";
  m.StandIn(exit, 0);  // steps back, stick released
  m.maps->player()->SetPosition({3, 1.5f, 0});
  m.Seconds(0.4);
  EXPECT_FALSE(exit->locked);
  EXPECT_EQ(m.world().ActiveSceneName(), "Map00113");
  m.db().slot->lv = 5;
  m.runner.Step(30);
  m.StandIn(exit, 1);
  ASSERT_TRUE(m.StepUntilScene(scenes::kLoadingScene, 300));
}

TEST(Maps, APortalIgnoresThePlayerInTheAirDeadWithoutUpOrDuringAFade) {
  InMap m;
  field::Portal* exit = m.PortalOf(2);
  ASSERT_TRUE(m.runner.StepUntil([&] { return m.player()->stand; }, 240));
  struct Case {
    const char* what;
    int upDown;
    bool die;
    bool fade;
    float height;  // above the portal's centre
  } cases[] = {{"stick not up", 0, false, false, 0},
               {"dead", 1, true, false, 0},
               {"fading", 1, false, true, 0},
               {"in the air", 1, false, false, 0.6f}};
  for (const auto& c : cases) {
    // The player's flag is a copy of the death handling's, taken every step.
    m.player()->calc()->die = c.die;
    if (c.fade) core::FadeInOut::Instance()->FadeInPlay();
    m.StandIn(exit, 0);
    engine::Vec3 at = m.maps->player()->position();
    m.maps->player()->SetPosition({at.x, at.y + c.height, 0});
    // The body falls faster than 0.1 a second from its second step: it no longer stands
    // before the stick goes up.
    m.runner.Step(c.height > 0 ? 4 : 2);
    if (c.height > 0) {
      EXPECT_FALSE(m.player()->stand);
    }
    field::JoyStick::Instance()->upDown = c.upDown;
    m.runner.Step(c.height > 0 ? 2 : 6);
    EXPECT_FALSE(exit->locked) << c.what;
    EXPECT_EQ(m.world().ActiveSceneName(), "Map00113") << c.what;
    m.player()->calc()->die = false;
    field::JoyStick::Instance()->upDown = 0;
    m.runner.Step(30);
  }
  // With nothing in the way the same stand passes.
  m.StandIn(exit, 1);
  EXPECT_TRUE(m.StepUntilScene(scenes::kLoadingScene, 120));
}

struct AtTeleport : InMap {
  field::Teleport* teleport = nullptr;
  AtTeleport() {
    teleport = field::Teleport::Instance();
    teleport->Open();
  }
};

TEST(Maps, TheTeleportAsksTheRegionLevelAndFiveThousandCoins) {
  AtTeleport t;
  EXPECT_TRUE(t.teleport->object().GetComponent<ui::Canvas>()->enabled());
  t.db().coin = 4999;
  t.teleport->TeleportClick(100);
  EXPECT_TRUE(t.teleport->teleportAsk->activeSelf());
  t.teleport->TeleportMap();
  EXPECT_EQ(t.db().coin, 4999);
  EXPECT_EQ(t.maps->Target_Map(), 113);
  t.teleport->TeleportClick(300);  // region 3 needs level 20
  t.db().coin = 9000;
  t.teleport->TeleportMap();
  EXPECT_EQ(t.db().coin, 9000);
  EXPECT_EQ(t.maps->Target_Map(), 113);
  t.db().coin = 5000;
  t.teleport->TeleportClick(100);
  t.teleport->TeleportMap();
  EXPECT_EQ(t.db().coin, 0);
  EXPECT_EQ(t.maps->Target_Map(), 100);
  EXPECT_EQ(t.maps->Target_Portal(), 0);
  EXPECT_FALSE(t.teleport->teleportAsk->activeSelf());
  EXPECT_FALSE(t.teleport->object().GetComponent<ui::Canvas>()->enabled());
  EXPECT_TRUE(t.StepUntilScene("Map00100"));
}

TEST(Maps, TheTeleportReportsTheCoinsItTookToAnalytics) {
  AtTeleport t;
  auto backend = std::make_shared<testing_support::FakeBackend>(t.world().dispatcher());
  engine::Object* account = t.world().CreateObject("Online_Auth");
  account->SetActive(false);  // signed in already: only its account id is read
  auto* auth = account->AddComponent<online::Online_Auth>();
  auth->uid = "player-1";
  engine::Object* logObject = t.world().CreateObject("Online_Log");
  auto* log = logObject->AddComponent<online::Online_Log>();
  log->analytics = backend;
  log->auth = auth->ref<online::Online_Auth>();
  t.runner.Step(1);
  t.db().coin = 12000;
  t.teleport->TeleportClick(100);
  t.teleport->TeleportMap();
  ASSERT_EQ(backend->events.size(), 1u);
  const auto& e = backend->events[0];
  auto param = [&](const std::string& name) {
    for (const auto& p : e.parameters)
      if (p.name == name) return p.value;
    return std::variant<std::string, int64_t>{};
  };
  EXPECT_EQ(param("before"), (std::variant<std::string, int64_t>{int64_t{12000}}));
  EXPECT_EQ(param("after"), (std::variant<std::string, int64_t>{int64_t{7000}}));
  EXPECT_EQ(param("where"), (std::variant<std::string, int64_t>{std::string("teleport")}));
}

TEST(Maps, RecallGoesToTheTownOfTheRegionWithFiftyHp) {
  InMap m;
  m.db().slot->map = 205;
  auto* panels = core::PanelManager::Instance();
  panels->Panel_GameOver->SetActive(true);
  m.world().FindObjectOfType<field::Recall>(true)->Recalls();
  EXPECT_FALSE(panels->Panel_GameOver->activeSelf());
  EXPECT_EQ(m.db().slot->hp, 50);
  EXPECT_EQ(m.maps->Target_Map(), 200);
  EXPECT_TRUE(m.StepUntilScene("Map00200"));
}

}  // namespace
