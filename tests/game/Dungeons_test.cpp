// The daily dungeons and the mines as a player meets them, the whole game headless:
// the entry rules, the counters, the clear and time-out results of each kind, the one
// outcome of a run, the paid reset, the advertised entry, the red dot, and the story's
// boss step completed by a clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/Database.h"
#include "core/save/SaveCodec.h"
#include "core/screens/FadeInOut.h"
#include "core/screens/InfoText.h"
#include "core/screens/PanelManager.h"
#include "core/terms/TermKeys.h"
#include "field/maps/MapManager.h"
#include "field/maps/MapRules.h"
#include "field/monsters/Monster.h"
#include "field/monsters/MonsterDatabase.h"
#include "field/player/Player.h"
#include "field/player/PlayerCalc.h"
#include "field/stats/Stat.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/loc/Localization.h"
#include "platform/loc/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/content/Content.h"
#include "progression/content/ContentRules.h"
#include "progression/content/Content_Checker.h"
#include "progression/content/Content_Count.h"
#include "progression/content/Content_Timer.h"
#include "progression/content/Mining.h"
#include "progression/story/Story_Main.h"
#include "scenes/ContentWindows.h"
#include "shop/ads/Ads.h"
#include "tables/saved/ContentList.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedAds.h"

namespace {

using progression::Content;
using tables::ContentList;

// The rewarded advertisement, held until the test says it was watched.
struct FakeAds : progression::ContentAds {
  // Filled in step with rewards, one element per request, so the size is the number of
  // advertisements asked for and an index means the same request in both.
  std::vector<int> placements;
  std::vector<std::function<void()>> rewards;
  // Keeps the reward instead of running it and answers true, as for a view that was shown. A test
  // then picks the moment of the reward, and can run the same one twice or let the game change in
  // between.
  bool ShowRewardedAd(int placement, std::function<void()> onReward) override {
    placements.push_back(placement);
    rewards.push_back(std::move(onReward));
    return true;
  }
};

// Expected messages go through the same translation as the game's, so the tests compare whole
// texts without holding any wording of their own.
std::string MessageText(const std::string& key) {
  return loc::Localization::Translate(core::TermKeys::Message(key));
}

// A plain struct that a test builds itself, not a gtest fixture: a test can choose the character's
// level and run several games one after another, each ended by its scope. Building it enters the
// map, puts the fake advertisements in and wraps two of the counters.
struct Dungeons : testing_support::GameHarness {
  Content* content = nullptr;
  field::MapManager* maps = nullptr;
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<progression::ContentAds> interfaceAds;  // the shop's, as the game joins them
  // The quest and achievement events in the order they came, each as its name and id, such as
  // "quest 102".
  std::vector<std::string> counted;

  explicit Dungeons(int level) : Dungeons(testing_support::CharacterSpec{.level = level}) {}
  // Uses EXPECT and ADD_FAILURE because gtest's fatal assertions return from the function and
  // cannot stand in a constructor. The early return leaves the hooks uninstalled when either
  // object is null, since they hang on content.
  explicit Dungeons(const testing_support::CharacterSpec& who) {
    EXPECT_NE(EnterMap(who), nullptr);
    content = Content::Instance();
    maps = field::MapManager::Instance();
    if (!content || !maps) {
      ADD_FAILURE() << "no dungeons in the interface";
      return;
    }
    // Taken before the next line replaces it; the last test puts this one back to go through the
    // shop.
    interfaceAds = content->ads;
    content->ads = ads;
    Record(content->counters.questPlus, "quest");
    Record(content->counters.achievePlus, "achievement");
  }

  void Record(std::function<void(int)>& counter, const std::string& name) {
    // The init-capture copies the old function into the closure before the assignment replaces it,
    // so the game's own handler still runs after the recording. A capture by reference would make
    // the lambda call itself. The test for an empty function is needed because calling one throws,
    // and the captured this ties the hook to this object's lifetime.
    counter = [this, name, on = counter](int id) {
      counted.push_back(name + " " + std::to_string(id));
      if (on) on(id);
    };
  }

  // An unknown id is reported as a test failure here, so a mistyped id does not pass as an entry
  // that the game refused.
  static std::string EntryOf(int id) {
    for (const auto& d : scenes::kDungeonListings)
      if (d.id == id) return std::string(d.entry);
    ADD_FAILURE() << "no dungeon " << id;
    return {};
  }
  void Enter(int id) { content->Enter(id, EntryOf(id)); }

  // Steps until the map is loaded and its fade-in is over.
  bool Arrive(int map) {
    // Only the scene decides the result. The wait for the fade has a limit of 120 and its outcome
    // is not returned; without a fade object there is nothing to wait for.
    if (!StepUntilScene(field::MapRules::SceneName(map))) return false;
    runner.StepUntil(
        [] {
          const core::FadeInOut* fade = core::FadeInOut::Instance();
          return !fade || fade->Clear();
        },
        120);
    return true;
  }

  // The texts a panel shows over the next seconds, in order, each once.
  std::vector<std::string> Shown(engine::Object* panel, double seconds) {
    std::vector<std::string> seen;
    std::string last;
    // One second is taken as 60 steps, so the default 4 seconds of Ingame are 240 steps. The game
    // really moves on during the call: whatever a test reads afterwards is that much later.
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      runner.Step(1);
      // A hidden or null panel reads as an empty text. This also resets the comparison below, so a
      // message that is hidden and then shown again is listed a second time, while one that merely
      // stays on screen is listed once.
      const std::string now =
          panel && panel->activeSelf()
              ? panel->children()[0]->children()[0]->GetComponent<ui::Text>()->text
              : "";
      if (now != last && !now.empty()) seen.push_back(now);
      last = now;
    }
    return seen;
  }
  std::vector<std::string> Messages(double seconds = 1) {
    return Shown(core::PanelManager::Instance()->Panel_Message.Get(), seconds);
  }
  std::vector<std::string> Ingame(double seconds = 4) {
    return Shown(core::PanelManager::Instance()->Panel_MessageIngame.Get(), seconds);
  }

  // Takes the counter's id, which is not always the dungeon's: dungeon 102 counts into 100. An
  // empty result means that there is no row at all, which the entry rules treat differently from a
  // row at 0.
  std::optional<int> Count(int counter) {
    for (const auto& c : db().content)
      if (c.id == counter) return c.count;
    return std::nullopt;
  }
  progression::Content_Timer* timer() { return content->timer.Get(); }
  // Reads whether the timer is displayed. The remaining time is a separate value and can be set by
  // a test at any moment.
  bool TimerOn() { return timer()->object().GetComponent<ui::Canvas>()->enabled(); }
  std::vector<field::Monster*> Monsters() {
    std::vector<field::Monster*> out;
    for (auto* m : world().FindObjectsOfType<field::Monster>()) out.push_back(m);
    return out;
  }
  // Only the hit points are taken away; the monsters notice their own death in the following
  // frames. Callers therefore have to step before they look for a clear.
  void KillAll() {
    for (auto* m : Monsters()) m->hp = 0;
  }
  // Death as the character's calculations keep it (the player reads it each frame).
  void SetDead(bool dead) {
    playerObject()->GetComponent<field::PlayerCalc>()->die = dead;
    // The player's copy is written as well, so that the death already holds before the next frame
    // is stepped.
    player()->die = dead;
  }
  // The purchase row alone changes nothing yet: the stats pick it up in a frame, so step once
  // before relying on it.
  void GivePass() { db().purchase.emplace_back(field::Stat::kAdPass); }
  // Gives the localization key and not the shown text, so the check does not depend on the
  // language. Empty references in the list are passed over, and an unknown dungeon gives an empty
  // key.
  std::string ButtonTerm(int id) {
    for (const auto& ref : content->content)
      if (ref && ref->name == "Dungeon_" + std::to_string(id))
        return ref->FindChild(Content::kEnterButton)
            ->children()[0]
            ->GetComponent<loc::LocalizedText>()
            ->term;
    return {};
  }
};

// Each case plays in a new game and checks all the possible answers to one entry: the target map,
// the advertisement, the reset panel, the message and the counters. A case thus also fails when a
// second answer comes along with the expected one.
TEST(Dungeons, EnterChecksTheCharacterTheLevelRangeAndTheDaysCounter) {
  // kNothing is a silent refusal: no travel, no advertisement, no reset panel and no message.
  enum Result { kTravels, kNothing, kLevel, kAd, kReset, kCantGo };
  struct Case {
    const char* what;
    int level;
    int id;
    std::vector<ContentList> counters;
    bool pass = false;
    bool dead = false;
    bool inEvent = false;
    Result result = kTravels;
  };
  // With no row the entry is free, at 1 it costs an advertisement unless the pass is owned, and at
  // 2 the boss and exp kinds offer a reset while the coin kind refuses. A row at 0 is refused,
  // unlike an absent row. For the ranges, dungeon 700 takes level 21 and refuses 9 and 22, while
  // the three-part entry of 103 still takes level 60.
  const Case cases[] = {
      {"dead", 10, 0, {}, false, true, false, kNothing},
      {"in an event map", 10, 0, {}, false, false, true, kCantGo},
      {"below a four-part range", 9, 700, {}, false, false, false, kLevel},
      {"above a four-part range", 22, 700, {}, false, false, false, kLevel},
      {"inside a four-part range", 21, 700, {}, false, false, false, kTravels},
      {"a three-part entry at 60", 60, 103, {}, false, false, false, kTravels},
      {"count 0", 10, 0, {{0, 0}}, false, false, false, kNothing},
      {"count 1", 10, 0, {{0, 1}}, false, false, false, kAd},
      {"count 1 with the pass", 10, 0, {{0, 1}}, true, false, false, kTravels},
      {"count 2 of a boss", 10, 0, {{0, 2}}, false, false, false, kReset},
      {"count 2 of an exp dungeon", 10, 300, {{300, 2}}, false, false, false, kReset},
      {"count 2 of a coin dungeon", 10, 200, {{200, 2}}, false, false, false, kNothing},
      {"count 3", 10, 0, {{0, 3}}, false, false, false, kNothing},
  };
  for (const Case& c : cases) {
    Dungeons g(c.level);
    if (c.inEvent) {
      // Travels directly instead of through Enter, so the character stands in an event map without
      // a run having been started.
      g.maps->Transport(10003, 0);
      ASSERT_TRUE(g.Arrive(10003)) << c.what;
    }
    g.db().content = c.counters;
    if (c.pass) g.GivePass();
    g.runner.Step(1);  // the stats read the pass
    // Set after the step and on the player alone. The player rereads its death from the
    // calculations each frame, so a step between this line and the entry would bring it back to
    // life.
    if (c.dead) g.player()->die = true;
    // Remembered because the refused cases do not all start from the same map: the event case
    // stands in 10003.
    const int before = g.maps->Target_Map();
    const auto entry = progression::ContentRules::ParseEntry(Dungeons::EntryOf(c.id));
    g.Enter(c.id);
    // The target changes within the call to Enter, so the decision can be read at once, without
    // waiting for the map to load.
    const bool travelled = g.maps->Target_Map() == entry->map;
    EXPECT_EQ(travelled, c.result == kTravels) << c.what;
    if (!travelled) {
      EXPECT_EQ(g.maps->Target_Map(), before) << c.what;
    }
    EXPECT_EQ(g.ads->placements.size(), c.result == kAd ? 1u : 0u) << c.what;
    if (c.result == kAd) {
      EXPECT_EQ(g.ads->placements[0], Content::kAdPlacement) << c.what;
    }
    EXPECT_EQ(g.content->resetPanel->activeSelf(), c.result == kReset) << c.what;
    std::vector<std::string> expected;
    if (c.result == kLevel) expected = {MessageText("notEnough_Level")};
    if (c.result == kCantGo) expected = {MessageText("content_CantGo")};
    // Comes after the checks above because collecting messages steps the game for a second. The
    // whole list is compared, so a refusal that should be silent fails on any message.
    EXPECT_EQ(g.Messages(), expected) << c.what;
    // This holds for the cases that travel too, because their dungeons 0, 103 and 700 are counted
    // at the clear. A farming dungeon such as 200 would add its row here.
    EXPECT_EQ(g.db().content, c.counters) << c.what << ": nothing counted at entry";
  }
}

TEST(Dungeons, AnEntryTextNotOfThreeOrFourNumbersGoesNowhere) {
  Dungeons g(10);
  // Too few and too many numbers, a letter, an empty field in the middle, a trailing comma that
  // opens an empty fourth field, a space before a number, and a value too large for 32 bits. One
  // game serves for all of them, since a refused text must leave no trace for the next.
  for (const char* text : {"", "10", "10,10000", "10,20,30,40,50", "a,10000,180", "10,,180",
                           "10,10000,180,", "10, 10000,180", "10,10000,9999999999"}) {
    g.content->Enter(0, text);
    EXPECT_EQ(g.maps->Target_Map(), field::MapRules::kStartMap) << text;
    EXPECT_TRUE(g.db().content.empty()) << text;
    EXPECT_FALSE(g.content->runId()) << text;
  }
}

TEST(Dungeons, AnEntryToAMapThatCannotBeLoadedIsNotCounted) {
  Dungeons g(10);
  g.content->Enter(200, "10,19999,120");  // a coin dungeon, counted at entry, with no map
  EXPECT_EQ(g.maps->Target_Map(), field::MapRules::kStartMap);
  // Dungeon 200 normally gets its row inside the call to Enter, so the absent row shows that the
  // counting depends on the travel having succeeded.
  EXPECT_FALSE(g.Count(200));
  EXPECT_FALSE(g.content->runId());
  EXPECT_EQ(g.Messages(),
            std::vector<std::string>{MessageText(field::MapManager::kMapFaultMessage)});
}

TEST(Dungeons, ABossClearedAtItsMinimumLevelCountsOnceAndItsBossStaysDead) {
  Dungeons g(10);
  g.Enter(0);
  ASSERT_TRUE(g.Arrive(10000));
  EXPECT_TRUE(g.content->exitButton->activeSelf());
  EXPECT_TRUE(g.TimerOn());
  EXPECT_NE(g.world().Find(progression::Content_Checker::kObjectName), nullptr);
  g.runner.Step(1);
  EXPECT_EQ(g.timer()->timer->text, "02:59");
  EXPECT_FALSE(g.Count(0)) << "a boss dungeon counts at its clear";
  ASSERT_EQ(g.Monsters().size(), 1u);
  g.KillAll();
  const std::vector<std::string> shown = g.Ingame();
  // Searched for instead of compared as a whole list, so other texts may pass through this panel
  // during the four seconds.
  EXPECT_NE(std::find(shown.begin(), shown.end(), MessageText("content_Clear")), shown.end());
  EXPECT_EQ(g.Count(0), 1);
  // One boss clear raises two quests and one achievement. The comparison is exact, so a repeated
  // event or another order fails.
  EXPECT_EQ(g.counted, (std::vector<std::string>{"quest 102", "quest 202", "achievement 111"}));
  EXPECT_FALSE(g.TimerOn());
  EXPECT_FALSE(g.content->runId());
  g.Seconds(10);  // past the fade-out and the 7 s a field monster waits
  // The dead boss is still in the scene, so the size check must hold before its death is read from
  // the first element.
  ASSERT_EQ(g.Monsters().size(), 1u);
  EXPECT_TRUE(g.Monsters()[0]->die) << "no revival in a boss dungeon";
  EXPECT_EQ(g.Count(0), 1) << "counted once";
  g.content->Exit();
  EXPECT_TRUE(g.Arrive(field::MapRules::kStartMap)) << "back to the saved map";
  EXPECT_FALSE(g.content->exitButton->activeSelf());
  EXPECT_FALSE(g.TimerOn());
}

// A character whose story has reached its boss step: steps 100 to 112 claimed, 113
// (clear boss dungeon 0 today) accepted at 0.
struct BossStep : Dungeons {
  static constexpr int kStep = 113;

  BossStep() : Dungeons(testing_support::CharacterSpec{.level = 10, .story = Claimed()}) {}
  // Static because the base class is built from its result, before this object's own part exists.
  // It gives 13 claimed rows, 100 to 112, and then the open one.
  static std::vector<tables::Story_MainList> Claimed() {
    std::vector<tables::Story_MainList> rows;
    for (int id = 100; id < kStep; ++id) rows.emplace_back(id, 1, 1);
    rows.emplace_back(kStep, 0, 0);
    return rows;
  }

  progression::Story_Main* story() { return progression::Story_Main::Instance(); }
  bool StoryOpen() { return story()->object().GetComponent<ui::Canvas>()->enabled(); }
  // The pointer leads into the vector that was passed in and is good only until that vector
  // changes, so the test looks the row up again after it has stepped the game.
  static const tables::Story_MainList* Row(const std::vector<tables::Story_MainList>& rows) {
    for (const auto& r : rows)
      if (r.id == kStep) return &r;
    return nullptr;
  }
  // Decodes what was written to the preferences, so it shows the state of the last save and not
  // the one in memory.
  tables::SaveData Stored() {
    return core::DecodeSave(prefs->GetString("data"), *db().storage.cipher);
  }

  // A press and release at the middle of an interface element, as a player taps it.
  void Tap(const engine::Object& o) {
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the rectangle.
    // The press and the release are stepped separately, which lets the interface see each of them
    // in its own frame.
    const auto c = o.GetComponent<ui::RectTransform>()->WorldCorners();
    const engine::Vec2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    in().Inject(input::PointerEvent{input::PointerEvent::Type::Move, at, {}});
    in().Inject(input::PointerEvent{input::PointerEvent::Type::Down, at, {}});
    runner.Step(1);
    in().Inject(input::PointerEvent{input::PointerEvent::Type::Up, at, {}});
    runner.Step(1);
  }
  // Casts the first quick slot standing beside the monster and facing it, until it
  // dies; false when it still lives after a few casts.
  bool CastUntilDead(field::Monster& m) {
    engine::Object* hero = playerObject();
    // At most eight casts of 43 steps each. The monster's position is read anew for every cast
    // because it may have moved. The hero is put 0.9 to its left, and the positive horizontal
    // scale turns him to the right, towards it.
    for (int cast = 0; cast < 8 && !m.die; ++cast) {
      const engine::Vec3 at = m.object().position();
      hero->SetPosition({at.x - 0.9f, hero->position().y, 0});
      hero->localScale.x = std::abs(hero->localScale.x);
      runner.Step(2);
      Key(input::Key::Num1, true);
      runner.Step(1);
      Key(input::Key::Num1, false);
      runner.Step(40);  // past the attack window
    }
    return m.die;
  }
};

TEST(Dungeons, ABossClearCompletesTheStorysBossStepOnceAndItIsSaved) {
  // Declared outside the block so that the stored preferences outlive the first game, which ends
  // with the block before the second one is built over them.
  std::shared_ptr<storage::MemoryPreferences> kept;
  {
    BossStep g;
    ASSERT_NE(g.story(), nullptr);
    EXPECT_EQ(g.story()->currentStep, BossStep::kStep);
    EXPECT_FALSE(g.StoryOpen()) << "an accepted step offers nothing";

    // The dungeon window from the menu, and its boss tab's entry, tapped.
    engine::Object* menu = g.world().Find("Menu");
    ASSERT_NE(menu, nullptr);
    g.Tap(*menu->FindChild("Icon3"));
    g.Seconds(1);  // the menu opens
    g.Tap(*menu->FindChild("Icon14"));
    ASSERT_TRUE(g.content->object().GetComponent<ui::Canvas>()->enabled());
    g.Seconds(2);
    engine::Object* panel = nullptr;
    for (const auto& ref : g.content->content)
      if (ref && ref->name == "Dungeon_0") panel = ref.Get();
    ASSERT_NE(panel, nullptr);
    panel->FindChild(Content::kEnterButton)->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(g.maps->Target_Map(), 10000);
    ASSERT_TRUE(g.Arrive(10000));
    EXPECT_EQ(g.story()->currentStep, BossStep::kStep) << "the dungeon's story selects it too";
    // Entering the dungeon does not advance the step; the count must still be 0 here for the later
    // 1 to come from the clear.
    EXPECT_EQ(BossStep::Row(g.db().slot->story_Main)->count, 0);

    // Its boss brought to its last point, then the cast that kills it.
    ASSERT_EQ(g.Monsters().size(), 1u);
    field::Monster& boss = *g.Monsters()[0];
    // One hit point is left so that the death comes from a real cast and takes the way of the
    // fight, unlike KillAll, which sets the hit points itself.
    boss.hp = 1;
    ASSERT_TRUE(g.CastUntilDead(boss));
    // The clear has to be noticed and counted before the story can see it, so the game gets two
    // frames before both are checked.
    g.runner.Step(2);
    EXPECT_EQ(g.Count(0), 1) << "the clear is counted";
    const tables::Story_MainList* row = BossStep::Row(g.db().slot->story_Main);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->count, 1) << "the story counts the day's clear";
    EXPECT_EQ(row->clear, 0) << "complete, not claimed";
    EXPECT_TRUE(g.StoryOpen()) << "its clear dialog";
    g.Seconds(10);  // past the fade-out, the story polling all the while
    EXPECT_EQ(BossStep::Row(g.db().slot->story_Main)->count, 1) << "counted once";

    // Back in the field the step reads complete, and the save holds both.
    g.content->exitButton->GetComponent<ui::Button>()->Click();
    ASSERT_TRUE(g.Arrive(field::MapRules::kStartMap));
    g.Seconds(0.3);  // the tracker's refresh
    EXPECT_EQ(g.story()->currentStep, BossStep::kStep);
    EXPECT_EQ(BossStep::Row(g.db().slot->story_Main)->count, 1);
    EXPECT_NE(g.story()->text_Name->text.find("( 1/1 )"), std::string::npos)
        << g.story()->text_Name->text;
    EXPECT_EQ(g.story()->text_Name->color, progression::Story_Main::kGreen);
    g.story()->InfoOpen();
    EXPECT_TRUE(g.StoryOpen() && g.story()->desc->activeSelf()) << "the tracker opens the clear";
    const tables::SaveData stored = g.Stored();
    // The whole list is compared: the save holds one counter row, that of the boss kind, at 1.
    EXPECT_EQ(stored.content, (std::vector<ContentList>{{0, 1}}));
    ASSERT_FALSE(stored.slots.empty());
    const tables::Story_MainList* saved = BossStep::Row(stored.slots[0]->story_Main);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->count, 1);
    EXPECT_EQ(saved->clear, 0);
    kept = g.prefs;
  }

  // The game started again over that save: still complete, never counted a second
  // time, and claimed once.
  testing_support::GameHarness again(kept);
  // No story rows are given here, so the step checked below has to come out of the save.
  ASSERT_NE(again.EnterMap({.level = 10}), nullptr);
  auto* story = progression::Story_Main::Instance();
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(story->currentStep, BossStep::kStep);
  again.Seconds(1);
  EXPECT_EQ(BossStep::Row(again.db().slot->story_Main)->count, 1);
  // Counts the pieces with this id and skips empty places in the inventory. It is run before and
  // after the claim, so only the difference matters and a piece already owned does no harm.
  auto rewards = [&] {
    return std::count_if(again.items().equipmentInfo.begin(), again.items().equipmentInfo.end(),
                         [](const auto& e) { return e && e->id == 1011101; });
  };
  const auto before = rewards();
  story->Reward();
  // The second claim must find the step already cleared and give nothing.
  story->Reward();
  EXPECT_EQ(BossStep::Row(again.db().slot->story_Main)->clear, 1);
  EXPECT_EQ(rewards(), before + 1) << "the step's equipment, once";
  EXPECT_EQ(story->offeredStep, 200) << "the next chapter is offered";
}

TEST(Dungeons, FarmingKindsCountAtEntryAndClearKindsIntoTheirKindsCounter) {
  {
    Dungeons g(10);
    g.Enter(200);
    EXPECT_EQ(g.Count(200), 1) << "a coin dungeon counts at entry";
    ASSERT_TRUE(g.Arrive(10200));
    g.content->Exit();
    ASSERT_TRUE(g.Arrive(field::MapRules::kStartMap));
    EXPECT_EQ(g.Count(200), 1) << "leaving early still used the entry";
    EXPECT_TRUE(g.counted.empty());
  }
  {
    Dungeons g(40);
    g.Enter(102);
    ASSERT_TRUE(g.Arrive(10102));
    EXPECT_FALSE(g.Count(100));
    g.KillAll();
    g.Seconds(1);
    EXPECT_EQ(g.Count(100), 1) << "stone 102 counts into 100";
    EXPECT_FALSE(g.Count(102));
    EXPECT_EQ(g.counted, (std::vector<std::string>{"quest 103", "achievement 102"}));
  }
}

TEST(Dungeons, TheTimeOutFailsTheClearKindsAndSucceedsForTheFarmingKinds) {
  struct Case {
    int id, level;
    const char* message;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {0, 10, "content_Fail", {}},
      {100, 10, "content_Fail", {}},
      {300, 10, "content_Fail", {}},
      {700, 10, "content_Fail", {}},
      {200, 10, "content_Clear", {"quest 104", "achievement 103"}},
      {400, 20, "content_Clear", {"quest 106", "achievement 105"}},
      {500, 15, "content_Clear", {"quest 107", "achievement 112"}},
      {600, 30, "content_Clear", {"quest 108", "achievement 116"}},
  };
  for (const Case& c : cases) {
    Dungeons g(c.level);
    g.Enter(c.id);
    const auto entry = progression::ContentRules::ParseEntry(Dungeons::EntryOf(c.id));
    ASSERT_TRUE(g.Arrive(entry->map)) << c.id;
    // Half a second is left, so the time runs out well inside the four seconds that Ingame
    // watches.
    g.timer()->time = 0.5f;
    const std::vector<std::string> shown = g.Ingame();
    EXPECT_NE(std::find(shown.begin(), shown.end(), MessageText(c.message)), shown.end()) << c.id;
    EXPECT_EQ(g.counted, c.events) << c.id;
    EXPECT_EQ(g.timer()->timer->text, "00:00") << c.id;
    EXPECT_FALSE(g.TimerOn()) << c.id;
    EXPECT_EQ(g.world().Find(Content::kMonsterGroup), nullptr) << c.id << ": monsters put away";
    // The hundreds of the id are the kind: 700 / 100 gives 7. Farming kinds have a row because
    // they were counted at entry, while the clear kinds get theirs only from a clear, which never
    // came.
    const bool farming = !progression::ContentRules::ClearKind(c.id / 100);
    EXPECT_EQ(g.Count(progression::ContentRules::CounterId(c.id)).has_value(), farming)
        << c.id << ": a failed run counts no entry";
  }
}

TEST(Dungeons, TheTimerStandsWhileTheCharacterIsDeadAndAtTimeScaleZero) {
  Dungeons g(10);
  g.Enter(0);
  ASSERT_TRUE(g.Arrive(10000));
  g.timer()->time = 10;
  g.SetDead(true);
  g.Seconds(2);
  // Exactly 10, since no part of the two seconds may have been taken off.
  EXPECT_FLOAT_EQ(g.timer()->time, 10);
  g.SetDead(false);
  g.world().time().timeScale = 0;
  g.Seconds(2);
  EXPECT_FLOAT_EQ(g.timer()->time, 10);
  g.world().time().timeScale = 1;
  g.Seconds(1);
  // The bound leaves a tenth of a second for rounding over the steps; the clock must have started
  // again from 10 and not have caught up the time it stood.
  EXPECT_LT(g.timer()->time, 9.1f);
  EXPECT_EQ(g.timer()->timer->text, "00:09");
}

TEST(Dungeons, ARunEndsInOneOutcome) {
  {
    // The last kill in the frame the time runs out: a clear or a failure, never both.
    Dungeons g(10);
    g.Enter(0);
    ASSERT_TRUE(g.Arrive(10000));
    // Less than one frame at 60 frames a second, so the time runs out in the very next step.
    g.timer()->time = 0.001f;
    // Sets the death itself and not the hit points, because a monster that first had to notice its
    // death could be too late for the same frame.
    for (auto* m : g.Monsters()) m->die = true;
    const std::vector<std::string> shown = g.Ingame();
    const bool cleared =
        std::find(shown.begin(), shown.end(), MessageText("content_Clear")) != shown.end();
    const bool failed =
        std::find(shown.begin(), shown.end(), MessageText("content_Fail")) != shown.end();
    // Either outcome is accepted, but not both and not neither. The counter and the events must
    // then agree with the one that was shown.
    EXPECT_NE(cleared, failed);
    EXPECT_EQ(g.Count(0).has_value(), cleared);
    EXPECT_EQ(g.counted.empty(), !cleared);
  }
  for (bool byExit : {true, false}) {
    // A time-out in the fade after leaving (the exit, or a teleport away) reports nothing.
    Dungeons g(10);
    // A coin dungeon is used because its time-out is a success: if the run were still open after
    // leaving, the clear message and its events would appear.
    g.Enter(200);
    ASSERT_TRUE(g.Arrive(10200));
    if (byExit)
      g.content->Exit();
    else
      g.maps->Transport(100, 0);
    g.timer()->time = 0.001f;
    const std::vector<std::string> shown = g.Ingame(2);
    EXPECT_EQ(std::find(shown.begin(), shown.end(), MessageText("content_Clear")), shown.end())
        << byExit;
    EXPECT_TRUE(g.counted.empty()) << byExit;
  }
}

TEST(Dungeons, TheExpBonusIsPaidBelowLevel60) {
  for (int level : {30, 60}) {
    Dungeons g(30);
    g.Enter(302);
    ASSERT_TRUE(g.Arrive(10302));
    // The level is changed only after the arrival, so both rounds enter the same dungeon at level
    // 30 and differ in nothing but the level at the kill.
    g.db().slot->lv = level;
    // Both inputs of the bonus are read before the kills, so that the expected amount is worked
    // out from the values in force at that moment.
    const float statExp = field::Stat::Instance()->exp;
    const int32_t monsterExp = field::MonsterDatabase::Instance()->Row(402)->exp;
    g.KillAll();
    g.runner.Step(2);
    const int32_t bonus = progression::ContentRules::ExpBonus(302, statExp, monsterExp);
    ASSERT_GT(bonus, 0);
    // The kills' own experience comes on top: only the bonus is looked for.
    // The kills' own experience is logged too: the bonus is its own line.
    const std::string line = " +" + engine::FormatGrouped(bonus);
    bool logged = false;
    for (const auto& l : core::InfoText::Instance()->lines())
      logged = logged || l.find(line) != std::string::npos;
    EXPECT_EQ(logged, level < 60) << level;
    // Expected at both levels: from level 60 on only the bonus falls away, and the clear still
    // counts.
    EXPECT_EQ(g.counted, (std::vector<std::string>{"quest 105", "achievement 104"}));
  }
}

TEST(Dungeons, AResetIsPaidOnlyForACounterAtTwo) {
  Dungeons g(20);
  g.db().content = {{300, 2}};
  g.content->Open();
  // Dungeon 301 shows the reset on its button because it shares the counter 300 with its kind.
  EXPECT_EQ(g.ButtonTerm(301), "Content/content_EnterReset");
  g.Enter(301);
  ASSERT_TRUE(g.content->resetPanel->activeSelf());
  // The price is 50: 49 is refused and left untouched, and 120 becomes 70. The second call must
  // leave it at 70.
  g.db().cash = 49;
  g.content->ContentReset();
  EXPECT_EQ(g.Messages(), std::vector<std::string>{MessageText("notEnough_Cash")});
  EXPECT_EQ(g.Count(300), 2);
  EXPECT_EQ(g.db().cash, 49);
  g.db().cash = 120;
  g.content->ContentReset();
  g.content->ContentReset();  // a second tap in the same frame finds nothing to reset
  EXPECT_EQ(g.db().cash, 70);
  // The reset removes the row instead of setting it to 0. By the entry rules only an absent row
  // gives a free entry, while a row at 0 is refused.
  EXPECT_FALSE(g.Count(300));
  EXPECT_FALSE(g.content->resetPanel->activeSelf());
  EXPECT_EQ(g.ButtonTerm(301), "Content/content_Enter");

  // A panel left open over the daily reset: nothing to pay for.
  g.db().content = {{0, 2}};
  g.Enter(0);
  ASSERT_TRUE(g.content->resetPanel->activeSelf());
  g.db().content.clear();
  // The counter is checked again at the payment, not only when the panel opens, so a panel that
  // has gone stale closes without taking cash.
  g.content->ContentReset();
  EXPECT_EQ(g.db().cash, 70);
  EXPECT_FALSE(g.content->resetPanel->activeSelf());
}

TEST(Dungeons, AnAdvertisedEntryEntersTheDungeonOfItsRequestOnce) {
  {
    Dungeons g(10);
    g.db().content = {{200, 1}};
    g.Enter(200);
    ASSERT_EQ(g.ads->rewards.size(), 1u);
    EXPECT_EQ(g.maps->Target_Map(), field::MapRules::kStartMap) << "not before the reward";
    g.ads->rewards[0]();
    EXPECT_EQ(g.maps->Target_Map(), 10200);
    EXPECT_EQ(g.Count(200), 2);
    g.ads->rewards[0]();  // a second reward for the same request
    // Counted again, it would stand at 3; the request is used up by its first reward.
    EXPECT_EQ(g.Count(200), 2);
  }
  {
    // The reward of a request made before another dungeon was chosen.
    Dungeons g(10);
    g.db().content = {{200, 1}, {0, 2}};
    g.Enter(200);
    g.Enter(0);
    EXPECT_TRUE(g.content->resetPanel->activeSelf());
    ASSERT_EQ(g.ads->rewards.size(), 1u);
    g.ads->rewards[0]();
    // The reward belongs to the dungeon it was requested for, although the later choice of dungeon
    // 0 has opened the reset panel meanwhile. Only counter 200 moves, from 1 to 2.
    EXPECT_EQ(g.maps->Target_Map(), 10200);
    EXPECT_EQ(g.Count(200), 2);
    EXPECT_EQ(g.Count(0), 2);
    EXPECT_EQ(g.content->runId(), 200);
  }
  {
    // A reward while the character is dead enters nothing.
    Dungeons g(10);
    g.db().content = {{200, 1}};
    g.Enter(200);
    g.player()->die = true;
    // The character was alive at the request, so the entry conditions have to be checked once more
    // when the reward arrives.
    g.ads->rewards[0]();
    EXPECT_EQ(g.maps->Target_Map(), field::MapRules::kStartMap);
    EXPECT_EQ(g.Count(200), 1);
  }
  {
    // No advertisement present: not ready, no entry.
    Dungeons g(10);
    g.content->ads.reset();
    g.db().content = {{200, 1}};
    g.Enter(200);
    EXPECT_EQ(g.maps->Target_Map(), field::MapRules::kStartMap);
    EXPECT_EQ(g.Count(200), 1);
    EXPECT_FALSE(g.content->adPending());
  }
}

TEST(Dungeons, TheRedDotLightsWhileAFarmingOrClearKindHasAnEntryLeft) {
  struct Case {
    const char* what;
    std::vector<ContentList> counters;
    bool lit;
  };
  std::vector<ContentList> used;
  // Gives the rows 100 to 700, each at 2, so index 3 below is kind 4 and index 6 is kind 7. The
  // boss counter 0 is left out because it has no say in the dot.
  for (int kind = 1; kind <= 7; ++kind) used.emplace_back(kind * 100, 2);
  std::vector<ContentList> oneLeft = used;
  oneLeft[3].count = 1;
  std::vector<ContentList> oneMissing(used.begin() + 1, used.end());
  std::vector<ContentList> withBoss = used;
  withBoss.emplace_back(0, 1);
  std::vector<ContentList> atZero = used;
  atZero[6].count = 0;
  const Case cases[] = {
      {"a new day", {}, true},     {"every kind used", used, false},
      {"one at 1", oneLeft, true}, {"one kind absent", oneMissing, true},
      {"one at 0", atZero, true},  {"the boss tab does not count", withBoss, false},
  };
  Dungeons g(10);
  auto* count = g.content->object().GetComponent<progression::Content_Count>();
  for (const Case& c : cases) {
    g.db().content = c.counters;
    // The displayed dot follows in a frame, so one step is needed before it is compared with the
    // rule.
    g.runner.Step(1);
    EXPECT_EQ(progression::Content_Count::RedDot(), c.lit) << c.what;
    EXPECT_EQ(count->red->activeSelf(), c.lit) << c.what;
  }
}

TEST(Dungeons, TheWindowShowsTheEntriesLeftAndTheLevelLocks) {
  Dungeons g(12);
  g.db().content = {{100, 1}};
  g.content->Open();
  auto* tabs = g.content->object().GetComponent<progression::Content_Tab>();
  tabs->PanelReset();
  g.runner.Step(1);
  auto* count = g.content->object().GetComponent<progression::Content_Count>();
  const std::string left = loc::Localization::Translate("Content/content_Remaining");
  // The entries left are 2 less the count: kind 1 was used once and shows 1, and kind 2 has no row
  // and shows 2.
  EXPECT_EQ(count->tab[1]->children()[3]->GetComponent<ui::Text>()->text, left + " 1");
  EXPECT_EQ(count->tab[2]->children()[3]->GetComponent<ui::Text>()->text, left + " 2");
  // At level 12 a tab is locked just when its level is above 12; a tab whose level is exactly 12
  // would be open.
  for (size_t kind = 0; kind < scenes::kDungeonTabLevels.size(); ++kind)
    EXPECT_EQ(tabs->tab[kind]->children()[4]->activeSelf(), 12 < scenes::kDungeonTabLevels[kind])
        << kind;
  tabs->TabClick(2);
  for (size_t kind = 0; kind < tabs->tabPanel.size(); ++kind)
    EXPECT_EQ(tabs->tabPanel[kind]->activeSelf(), kind == 2) << kind;
}

// The mines, entered from the mine window.
struct Mines : Dungeons {
  progression::Mining* mining = nullptr;
  Mines() : Dungeons(10) { mining = world().FindObjectOfType<progression::Mining>(true); }
};

TEST(Mines, AMineIsEnteredFromTheFieldAnyNumberOfTimes) {
  Mines g;
  ASSERT_NE(g.mining, nullptr);
  // The second visit shows that the first one left nothing behind that bars the way, and the empty
  // counters at the end show that neither was counted.
  for (int visit = 0; visit < 2; ++visit) {
    g.mining->Open();
    g.mining->Enter("11001");
    EXPECT_FALSE(g.mining->object().GetComponent<ui::Canvas>()->enabled());
    ASSERT_TRUE(g.Arrive(11001)) << visit;
    EXPECT_FALSE(g.TimerOn()) << "a mine has no timer";
    EXPECT_EQ(g.world().Find(progression::Content_Checker::kObjectName), nullptr);
    g.maps->Transport(0, 0);
    ASSERT_TRUE(g.Arrive(field::MapRules::kStartMap)) << visit;
  }
  EXPECT_TRUE(g.db().content.empty());
}

TEST(Mines, AMineIsNotEnteredFromADungeonWhileDeadOrByABrokenMapText) {
  {
    Mines g;
    g.Enter(0);
    ASSERT_TRUE(g.Arrive(10000));
    g.mining->Enter("11001");
    // The target stays at the dungeon the character stands in, and the refusal is told with the
    // same message as for a dungeon entry.
    EXPECT_EQ(g.maps->Target_Map(), 10000);
    EXPECT_EQ(g.Messages(), std::vector<std::string>{MessageText("content_CantGo")});
  }
  Mines g;
  g.player()->die = true;
  g.mining->Enter("11001");
  EXPECT_EQ(g.maps->Target_Map(), field::MapRules::kStartMap);
  EXPECT_TRUE(g.Messages().empty());
  g.player()->die = false;
  // The text must be a number as a whole: one that only begins with digits, holds a space or does
  // not fit into 32 bits is refused, not read in part.
  for (const char* text : {"", "abc", "11001x", "1 1001", "99999999999"}) {
    g.mining->Enter(text);
    EXPECT_EQ(g.maps->Target_Map(), field::MapRules::kStartMap) << text;
  }
  // A panel left empty in the scene is passed over.
  engine::Object* o = g.world().CreateObject("SparseMines");
  auto* sparse = o->AddComponent<progression::Mining>();
  // The empty reference stands before a real panel, so the component has to get past it to reach
  // the second one.
  sparse->content = {engine::Ref<engine::Object>(), g.mining->content[1]};
  g.runner.Step(1);
  EXPECT_TRUE(g.mining->content[1]->children()[4]->children()[0]->activeSelf())
      << "the second mine's rocks drop a material";
}

// The second entry of the day goes through the shop's advertisements as the interface
// joins them: a view is shown, and only its reward enters the dungeon.
TEST(Dungeons, TheSecondEntryOfTheDayIsAnAdvertisementsViewOfTheShop) {
  Dungeons g(10);
  auto* ads = g.world().FindObjectOfType<shop::Ads>(true);
  ASSERT_NE(ads, nullptr);
  auto service = std::make_shared<testing_support::ScriptedAds>();
  // The service is replaced before the load, so that the advertisement is requested from the
  // scripted one and its handlers can be called below.
  ads->service = service;
  ads->CreateAndLoadRewardedAd(shop::Ads::kTicket);
  g.runner.Step(1);
  g.content->ads = g.interfaceAds;  // the game's own, not the fake
  // A counter at 1 without the pass is the one state in which an entry asks for an advertisement.
  g.db().content = {{0, 1}};
  const int before = g.maps->Target_Map();
  g.Enter(0);
  EXPECT_EQ(service->shows[shop::Ads::kTicket], 1) << "the view is shown";
  EXPECT_EQ(g.maps->Target_Map(), before) << "nothing enters before the reward";
  // The reward comes before the view closes, as when an advertisement is watched to its end. The
  // two steps after it give the shop time to pass the reward on to the dungeon.
  service->handlers[shop::Ads::kTicket].earned();
  service->handlers[shop::Ads::kTicket].closed();
  g.runner.Step(2);
  const auto entry = progression::ContentRules::ParseEntry(Dungeons::EntryOf(0));
  ASSERT_TRUE(entry);
  EXPECT_EQ(g.maps->Target_Map(), entry->map) << "the rewarded view enters boss dungeon 0";
}

}  // namespace
