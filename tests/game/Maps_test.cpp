// Travel between maps: Transport, MapLoad, portals, the teleport NPC and Recall.
#include <gtest/gtest.h>

#include <string>

#include "core/screens/FadeInOut.h"
#include "core/screens/PanelManager.h"
#include "core/screens/Slots.h"
#include "field/controls/JoyStick.h"
#include "field/maps/MapFile.h"
#include "field/maps/MapManager.h"
#include "field/maps/Portal.h"
#include "field/maps/Recall.h"
#include "field/maps/Teleport.h"
#include "field/player/Player.h"
#include "field/player/PlayerCalc.h"
#include "online/Online_Auth.h"
#include "online/Online_Log.h"
#include "platform/engine/Object.h"
#include "platform/input/Key.h"
#include "platform/ui/Canvas.h"
#include "tests/support/FakeBackend.h"
#include "tests/support/GameHarness.h"
#include "tests/support/MapBuilder.h"

namespace {

// The game entered at map 113 with a new character in slot 0.
struct InMap : testing_support::GameHarness {
  // Stays valid across travels, so it is taken once. The character and the portals belong to the
  // loaded map and have to be asked for again after every change of scene.
  field::MapManager* maps = nullptr;
  InMap() {
    // EXPECT and not ASSERT, because a fatal check returns from its function and can't be used in
    // a constructor.
    EXPECT_NE(EnterMap(), nullptr);
    maps = field::MapManager::Instance();
  }
  // Searches the world as it is now, so the pointer is good only until the next travel; null when
  // the map has no portal of that id.
  field::Portal* PortalOf(int id) {
    for (auto* p : world().FindObjectsOfType<field::Portal>())
      if (p->id == id) return p;
    return nullptr;
  }
  field::Player* player() { return maps->player()->GetComponent<field::Player>(); }
  // The player standing in the portal's trigger with the stick as given.
  void StandIn(field::Portal* portal, int upDown) {
    // The stick is set before the move, so that the first physics step in the trigger already
    // meets it in its new position. 1 is up, 0 is released.
    field::JoyStick::Instance()->upDown = upDown;
    engine::Vec3 at = portal->object().position();
    maps->player()->SetPosition({at.x, at.y, 0});
  }
};

// Starts from the slot screen and not from a map, since the loading screen is what is looked at.
// The saved map is changed after the slot is chosen but before that screen starts, which shows
// that it is read only then.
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
  // Asked again, it gives the same scene: the map number is padded to five digits, 205 to
  // Map00205.
  EXPECT_EQ(maps->MapLoad(), "Map00205");
  EXPECT_TRUE(g.StepUntilScene("Map00205"));
}

// Three travels in a row, each starting where the last one ended. The event map 10003 leaves the
// saved map at 113, which is what lets map 0 lead back there; 300 then replaces it.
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
  // No step has run since the call: the saved map changes with the request and not on arrival.
  EXPECT_EQ(m.db().slot->map, 300);
  EXPECT_FALSE(m.prefs->GetString("data").empty()) << "the save was written";
}

TEST(Maps, ArrivalIsBesideTheTargetPortalOnItsSide) {
  InMap m;
  m.maps->Transport(101, 2);  // portal 2 of 101 is not mirrored: 0.8 to its left
  ASSERT_TRUE(m.StepUntilScene("Map00101"));
  m.runner.Step(1);
  // Read one step after arrival and to a thousandth, before the character can move away from its
  // place beside the portal.
  EXPECT_NEAR(m.maps->player()->position().x, m.PortalOf(2)->object().position().x - 0.8f, 1e-3);
  m.runner.Step(30);
  m.maps->Transport(101, 0);  // the spawn
  // The character is already in map 101, so waiting for that scene at once would be met by the old
  // one. The loading screen has to be seen first.
  ASSERT_TRUE(m.runner.StepUntil([&] { return m.world().ActiveSceneName() == "Loading"; }, 60));
  ASSERT_TRUE(m.StepUntilScene("Map00101"));
  engine::Object* spawn = m.world().Find("Map")->FindChild("Portal")->FindChild("Spawn");
  EXPECT_NEAR(m.maps->player()->position().x, spawn->position().x, 0.3f);
  m.runner.Step(30);
  m.maps->Transport(101, 9);  // no such portal: where the template put it
  ASSERT_TRUE(m.runner.StepUntil([&] { return m.world().ActiveSceneName() == "Loading"; }, 60));
  ASSERT_TRUE(m.StepUntilScene("Map00101"));
  // The fallback is at x = 0. An unknown portal neither stops the travel nor sends the character
  // to the spawn.
  EXPECT_NEAR(m.maps->player()->position().x, 0, 0.3f);
}

TEST(Maps, APortalRefusesALowLevelForThreeSecondsWithOneMessage) {
  InMap m;
  field::Portal* exit = m.PortalOf(2);
  ASSERT_NE(exit, nullptr);
  exit->level = 5;
  // A portal ignores a character in the air, so it has to have landed before it can be refused for
  // its level.
  ASSERT_TRUE(m.runner.StepUntil([&] { return m.player()->stand; }, 240));
  m.StandIn(exit, 1);
  ASSERT_TRUE(m.runner.StepUntil([&] { return exit->locked; }, 30));
  auto* panels = core::PanelManager::Instance();
  m.runner.Step(2);
  EXPECT_TRUE(panels->Panel_MessageIngame->activeSelf());
  // With the two steps before, this makes about 2.73 s of the three. The character stands in the
  // portal with the stick up all the while, so a portal that asked again would have queued a
  // second message.
  m.Seconds(2.7);
  EXPECT_TRUE(exit->locked);
  EXPECT_EQ(panels->pendingIngame(), 0u) << "no second message while locked";
  m.StandIn(exit, 0);  // steps back, stick released
  m.maps->player()->SetPosition({3, 1.5f, 0});
  // Brings the total to about 3.13 s, just past the lock. The character has been moved out of the
  // trigger, so the portal isn't locked anew.
  m.Seconds(0.4);
  EXPECT_FALSE(exit->locked);
  EXPECT_EQ(m.world().ActiveSceneName(), "Map00113");
  // Exactly the level asked for: reaching it is enough.
  m.db().slot->lv = 5;
  m.runner.Step(30);
  m.StandIn(exit, 1);
  ASSERT_TRUE(m.StepUntilScene(scenes::kLoadingScene, 300));
}

// Each case has one obstacle and is otherwise a stand that would pass. The character is first
// placed with the stick down, so that the obstacle is in force before the stick goes up; the final
// stand shows that the portal does work.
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
    // Makes sure of the premise: if the character still stood, the case would prove nothing about
    // the air.
    if (c.height > 0) {
      EXPECT_FALSE(m.player()->stand);
    }
    field::JoyStick::Instance()->upDown = c.upDown;
    // Only two steps for the character in the air, so that it is checked during the fall and not
    // after landing.
    m.runner.Step(c.height > 0 ? 2 : 6);
    EXPECT_FALSE(exit->locked) << c.what;
    EXPECT_EQ(m.world().ActiveSceneName(), "Map00113") << c.what;
    // Both flags go back before the next case, so that no obstacle carries over and hides the one
    // being tried.
    m.player()->calc()->die = false;
    field::JoyStick::Instance()->upDown = 0;
    m.runner.Step(30);
  }
  // With nothing in the way the same stand passes.
  m.StandIn(exit, 1);
  EXPECT_TRUE(m.StepUntilScene(scenes::kLoadingScene, 120));
}

// A map whose file reads with a fault (a text where a coordinate belongs), in the
// world's catalogue beside the shipped ones.
constexpr int kBrokenMap = 902;
// Builds a good map and damages it in one place. Text is inserted right after the spawn's x key,
// so "x":5 would become "x":"12","was":5. The file still reads as JSON, but the coordinate is now
// a text. The search string has to match the key order and spacing that MapFileText writes.
void AddBrokenMap(engine::World& world) {
  std::string text =
      testing_support::MapFileText(testing_support::MapSpec().Id(kBrokenMap).Ground(0, 20, 1));
  const std::string spawn = "\"name\":\"Spawn\",\"x\":";
  text.replace(text.find(spawn) + spawn.size(), 0, "\"12\",\"was\":");
  // The text is captured by copy, because the map is read when the world asks for it, after this
  // function has returned.
  scenes::RegisterMapScene(world, kBrokenMap,
                           [text] { return field::MapFile::Parse(text, "Map00902.tmj"); });
}

// The same refusal is tried by all three ways to travel: a direct Transport, a portal and the
// teleport. Each has to leave the target at 113, and the first also the saved map, since a save
// naming a broken map would strand the character.
TEST(Maps, AMapThatFailedToLoadIsNeverEnteredAndTheSaveKeepsItsMap) {
  InMap m;
  AddBrokenMap(m.world());
  ASSERT_TRUE(m.runner.StepUntil([&] { return m.player()->stand; }, 240));
  const engine::Vec3 at = m.maps->player()->position();
  auto* panels = core::PanelManager::Instance();
  for (int map : {kBrokenMap, 999}) {  // a file with a fault, and no file at all
    EXPECT_FALSE(m.maps->Transport(map, 0)) << map;
    EXPECT_EQ(m.maps->Target_Map(), 113) << map;
    EXPECT_EQ(m.db().slot->map, 113) << map << ": the saved map never names it";
    m.runner.Step(2);
    EXPECT_TRUE(panels->Panel_Message->activeSelf()) << map << ": the player is told";
    // Time enough for a wrongly started travel to show: the scene and the position are compared
    // only afterwards.
    m.Seconds(2);
    EXPECT_EQ(m.world().ActiveSceneName(), "Map00113") << map;
    EXPECT_NEAR(m.maps->player()->position().x, at.x, 0.05f) << map << ": the character stays";
  }
  // A portal to it says so once and locks, and the teleport takes no coins for it.
  field::Portal* exit = m.PortalOf(2);
  // The portal of the running map is pointed at the broken one, so everything up to the travel
  // itself works as usual.
  exit->targetMap = kBrokenMap;
  m.StandIn(exit, 1);
  ASSERT_TRUE(m.runner.StepUntil([&] { return exit->locked; }, 30));
  m.Seconds(1);
  EXPECT_EQ(m.world().ActiveSceneName(), "Map00113");
  EXPECT_EQ(panels->pendingMessages(), 0u) << "no message every physics step";
  // Out of the trigger with the stick released, so that the portal takes no part in what the
  // teleport does next.
  m.StandIn(exit, 0);
  m.maps->player()->SetPosition(at);
  // More than the fare of 5000, so a lack of coins can't be why nothing is taken.
  m.db().coin = 9000;
  field::Teleport::Instance()->TeleportClick(kBrokenMap);
  field::Teleport::Instance()->TeleportMap();
  EXPECT_EQ(m.db().coin, 9000);
  EXPECT_EQ(m.maps->Target_Map(), 113);
}

TEST(Maps, ACharacterWhoseSavedMapIsBrokenIsToldSoWhenItsSlotIsChosen) {
  testing_support::GameHarness g;
  AddBrokenMap(g.world());
  g.runner.Step(1);
  // The character is made and saved in slot 1 through the database, as no map could be entered to
  // do it. The broken map has to be set before the save.
  g.db().slotNum = 1;
  g.db().Load_Slot();  // the character of slot 1, saved in the broken map
  g.db().slot->map = kBrokenMap;
  g.db().Save();
  auto* slots = g.world().FindObjectOfType<core::Slots>();
  slots->Play(1);
  // The slot doesn't count as chosen after the refusal, which is what leaves the screen open for
  // Play(0) below.
  EXPECT_FALSE(slots->chosen());
  EXPECT_TRUE(slots->mapFaultPanel->activeSelf());
  g.Seconds(2);
  EXPECT_EQ(g.world().ActiveSceneName(), scenes::kSlotsScene) << "the map is not loaded";
  slots->Play(0);  // another character plays on
  EXPECT_TRUE(g.StepUntilScene("Map00113"));
}

// The two portals lead to each other, and an arrival is right beside one of them. With Up held,
// only the rule that a new press is needed keeps the character from going straight back.
TEST(Maps, UpHeldAcrossATravelTakesTheCharacterOnlyOnce) {
  InMap m;
  field::Portal* exit = m.PortalOf(2);  // to map 100, beside its portal 1 back here
  ASSERT_TRUE(m.runner.StepUntil([&] { return m.player()->stand; }, 240));
  const engine::Vec3 at = exit->object().position();
  m.maps->player()->SetPosition({at.x, at.y, 0});
  // The key itself is held and not the stick's value, so the press lasts through the change of
  // scene as a player's would.
  m.Key(input::Key::Up, true);
  int travels = 0;
  std::string scene = m.world().ActiveSceneName();
  auto watch = [&](double seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      m.runner.Step(1);
      const std::string now = m.world().ActiveSceneName();
      // Counts only the change into the loading screen, so the many frames spent there make one
      // travel.
      if (now != scene && now == scenes::kLoadingScene) ++travels;
      scene = now;
    }
  };
  // 8 s are 480 steps, enough for a first travel and for a way back if there were one.
  watch(8);
  EXPECT_EQ(travels, 1) << "held up, the character went back and forth";
  EXPECT_EQ(scene, "Map00100");
  // Let go and pressed again on the return portal: that is a new Up.
  m.Key(input::Key::Up, false);
  // Twelve steps with the key up, so that the release is noticed before the next press.
  watch(0.2);
  field::Portal* back = m.PortalOf(1);
  ASSERT_NE(back, nullptr);
  const engine::Vec3 there = back->object().position();
  m.maps->player()->SetPosition({there.x, there.y, 0});
  m.Key(input::Key::Up, true);
  watch(4);
  m.Key(input::Key::Up, false);
  EXPECT_EQ(travels, 2);
  EXPECT_EQ(scene, "Map00113");
}

// The teleport starts open, as after talking to its NPC, in map 113 with a new character.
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
  // One coin short of the fare. The question is still asked; the refusal comes only on confirming,
  // and takes nothing.
  t.db().coin = 4999;
  t.teleport->TeleportClick(100);
  EXPECT_TRUE(t.teleport->teleportAsk->activeSelf());
  t.teleport->TeleportMap();
  EXPECT_EQ(t.db().coin, 4999);
  EXPECT_EQ(t.maps->Target_Map(), 113);
  t.teleport->TeleportClick(300);  // region 3 needs level 20
  // Enough coins this time, so the level is what refuses.
  t.db().coin = 9000;
  t.teleport->TeleportMap();
  EXPECT_EQ(t.db().coin, 9000);
  EXPECT_EQ(t.maps->Target_Map(), 113);
  // Exactly the fare, which is enough and leaves 0. The map has to be clicked again, because the
  // last one chosen was 300.
  t.db().coin = 5000;
  t.teleport->TeleportClick(100);
  t.teleport->TeleportMap();
  EXPECT_EQ(t.db().coin, 0);
  EXPECT_EQ(t.maps->Target_Map(), 100);
  // Portal 0 stands for the spawn: the teleport doesn't arrive beside a portal.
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
  backend->currentUser = services::User{"player-1", "", false};
  engine::Object* logObject = t.world().CreateObject("Online_Log");
  auto* log = logObject->AddComponent<online::Online_Log>();
  log->analytics = backend;
  log->auth = auth->ref<online::Online_Auth>();
  t.runner.Step(1);
  t.db().coin = 12000;
  t.teleport->TeleportClick(100);
  t.teleport->TeleportMap();
  // Fatal, because the first event is read next. One teleport makes one event.
  ASSERT_EQ(backend->events.size(), 1u);
  const auto& e = backend->events[0];
  // Looks a parameter up by name, so their order doesn't matter. A missing one gives an empty
  // text, which equals none of the values expected below.
  auto param = [&](const std::string& name) {
    for (const auto& p : e.parameters)
      if (p.name == name) return p.value;
    return std::variant<std::string, int64_t>{};
  };
  // A variant is equal only when it holds the same type too, so the coins have to be sent as
  // numbers and not as text: 12000 before, 12000 - 5000 = 7000 after.
  EXPECT_EQ(param("before"), (std::variant<std::string, int64_t>{int64_t{12000}}));
  EXPECT_EQ(param("after"), (std::variant<std::string, int64_t>{int64_t{7000}}));
  EXPECT_EQ(param("where"), (std::variant<std::string, int64_t>{std::string("teleport")}));
}

TEST(Maps, RecallGoesToTheTownOfTheRegionWithFiftyHp) {
  InMap m;
  // The character still stands in 113, whose town is 100. The target of 200 below can therefore
  // only come from the saved map, 205.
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
