/*
 * Drives the main story from the saved steps to the claim. The StoryStep tests check the pure
 * rules, which turn a step number into its kind, target and texts, and need no world. The Story
 * tests build a rig from a list of saved rows, let a frame run so that the story finds its current
 * or offered step, and then tap through the dialog or change what is counted. Results are read
 * from the rows in the save, the window's parts and the inventory. A step is offered, accepted as
 * a row with clear 0, counted, and claimed when clear becomes 1, after which the next is offered.
 */
#include "progression/story/Story_Main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/TimeCheck.h"
#include "field/maps/MapManager.h"
#include "items/inventory/Slot.h"
#include "platform/engine/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/story/StoryStep.h"
#include "tables/CopyTable.h"
#include "tests/progression/ClaimRig.h"

namespace {

using progression::StepKind;
using progression::Story_Main;
using progression::StoryStep;
using tables::Story_MainList;
using testing_support::ClaimRig;

// The shipped steps of chapter 1 and 2 up to `step` claimed, and `step` accepted at
// `count` (none when count is -1: it is the one offered).
std::vector<Story_MainList> Before(int step, int count = 0) {
  // Rows hold id, count and clear. Before(102) gives 100 and 101 as claimed and 102 at count 0;
  // Before(102, -1) leaves 102 out, so the story has to offer it. A step missing from the list
  // below gives all of them claimed.
  std::vector<Story_MainList> rows;
  for (int id : {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
                 112, 113, 200, 201, 202, 203, 204, 205, 206, 207, 208}) {
    if (id == step) {
      if (count >= 0) rows.emplace_back(id, count, 0);
      break;
    }
    // The count of 1 is not each step's real need; for these rows the clear flag is what marks
    // them as done.
    rows.emplace_back(id, 1, 1);
  }
  return rows;
}

// A claim rig with a map manager on map `map` and the story on its window: the dialog
// and the objective page with their texts, the reward cell, the buttons and the
// tracker line.
struct StoryRig : ClaimRig {
  Story_Main* story = nullptr;
  field::MapManager* maps = nullptr;
  ui::Text *desc = nullptr, *info = nullptr, *clear = nullptr, *tracker = nullptr;
  engine::Object *accept = nullptr, *reward = nullptr, *teleport = nullptr, *close = nullptr;

  explicit StoryRig(std::vector<Story_MainList> saved, int map = 101) {
    // The saved rows and the map go in before the story component is made, because its start works
    // from them.
    db->slot->story_Main = std::move(saved);
    db->slot->map = map;
    maps = world().CreateObject("Maps")->AddComponent<field::MapManager>();
    // The target begins as the map the character is on, so a later change of it means a teleport.
    maps->SetTarget_Map(map);
    engine::Object* window = Window("Story");
    story = window->AddComponent<Story_Main>();
    engine::Object* dialog = world().CreateObject("Desc", window);
    story->desc = dialog->ref();
    story->characterImage =
        world().CreateObject("Portrait", dialog)->AddComponent<ui::Image>()->ref<ui::Image>();
    desc = world().CreateObject("Text", dialog)->AddComponent<ui::Text>();
    story->text_Desc = desc->ref<ui::Text>();
    engine::Object* page = world().CreateObject("Info", window);
    story->info = page->ref();
    info = world().CreateObject("InfoDesc", page)->AddComponent<ui::Text>();
    clear = world().CreateObject("Clear", page)->AddComponent<ui::Text>();
    story->text_infoDesc = info->ref<ui::Text>();
    story->text_Clear = clear->ref<ui::Text>();
    story->slot =
        world().CreateObject("Slot", page)->AddComponent<items::Slot>()->ref<items::Slot>();
    accept = world().CreateObject("Accept", page);
    reward = world().CreateObject("Reward", page);
    teleport = world().CreateObject("Teleport", page);
    close = world().CreateObject("Close", page);
    story->buttonAccept = accept->ref();
    story->buttonReward = reward->ref();
    story->buttonTeleport = teleport->ref();
    story->buttonClose = close->ref();
    tracker = world().CreateObject("Tracker")->AddComponent<ui::Text>();
    story->text_Name = tracker->ref<ui::Text>();
    // The first frame lets the story read the save; tests may look at the offer as soon as the rig
    // is built.
    Step();
  }
  bool Open() const { return story->object().GetComponent<ui::Canvas>()->enabled(); }
  bool DialogShown() const { return story->desc->activeSelf(); }
  bool PageShown() const { return story->info->activeSelf(); }
  // Null when the step has no row, which is how the tests see that it was not accepted or was
  // pruned. The pointer goes into the save's vector, so fetch it again after any change to the
  // rows.
  const Story_MainList* Row(int id) const {
    for (const auto& s : db->slot->story_Main)
      if (s.id == id) return &s;
    return nullptr;
  }
  // Tells whether the stored save differs from the one at the last call. It gives 1 at most, even
  // after several writes, and the first call compares with an empty string, so call it once to set
  // the starting point.
  int Saves() {
    const std::string now = Stored();
    const int changed = now != last_ ? 1 : 0;
    last_ = now;
    return changed;
  }
  // Adds n pieces to those already held, then runs a frame so that the story counts them.
  void Hold(int id, int n) {
    items->EtcAdd(id, n);
    Step();
  }

 private:
  std::string last_;
};

TEST(StoryStep, EachStepCountsItsOwnTarget) {
  struct Case {
    int step;
    StepKind kind;
    int target;
  };
  // Within a chapter odd steps collect and even ones hunt, with a target that rises by one every
  // two steps: 101 wants 3900100 and 111 wants 3900105, 102 hunts 100 and 112 hunts 105. Step 113
  // is the boss of dungeon 0 and 613 that of dungeon 5. Numbers outside the chapters' steps have
  // no kind and target 0.
  const Case cases[] = {
      {100, StepKind::Arrival, 100},
      {101, StepKind::Collection, 3900100},
      {111, StepKind::Collection, 3900105},
      {102, StepKind::Hunt, 100},
      {612, StepKind::Hunt, 605},
      {113, StepKind::BossDungeon, 0},
      {613, StepKind::BossDungeon, 5},
      {114, StepKind::None, 0},
      {700, StepKind::None, 0},
      {99, StepKind::None, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StoryStep::Kind(c.step), c.kind) << c.step;
    EXPECT_EQ(StoryStep::Target(c.step), c.target) << c.step;
  }
  // The way back from monster to step: 105 is the sixth of its chapter and belongs to 112. 106
  // would fall on 114, which is no hunt, so it gives 0 like the other ids without a step.
  const std::pair<int, int> hunts[] = {{100, 102}, {105, 112}, {600, 602}, {605, 612},
                                       {106, 0},   {700, 0},   {11, 0},    {-100, 0}};
  for (const auto& [monster, step] : hunts)
    EXPECT_EQ(StoryStep::HuntStep(monster), step) << monster;
}

TEST(StoryStep, TextsFollowTheNeedTheMapAndTheCount) {
  struct Case {
    const char* what;
    tables::Story_MainTable row;
    int count;
    std::string tracker;
    std::string objective;
  };
  // Expected at the end of the tracker line only where the row names a map, the second number of
  // each row below.
  const std::string touch = " <color=orange>StoryMain/story_Main_TouchMove</color>";
  const Case cases[] = {
      {"no target, no map",
       {100, 0, 0, 1, 0, 0, 0},
       0,
       "StoryMain/story_Main_100_0 ( 0/1 )",
       "StoryMain/story_Main_100_2"},
      {"no target on a map, reached",
       {100, 100, 0, 1, 0, 0, 0},
       1,
       "StoryMain/story_Main_100_0 ( 1/1 )" + touch,
       "StoryMain/story_Main_100_2"},
      {"a monster on a map, below",
       {102, 101, 100, 10, 0, 0, 0},
       3,
       "Monster/monster_00100 10 StoryMain/story_Main_Hunt ( 3/10 )" + touch,
       "StoryMain/story_Main_102_2\n\n<color=green>Map/map_00101</color> "
       "<color=orange>Monster/monster_00100</color> 10 StoryMain/story_Main_Hunt"},
      {"a material without a map, reached",
       {101, 0, 3900100, 5, 0, 0, 0},
       15,
       "Item/item_3900100_Name 5 StoryMain/story_Main_Collect ( 15/5 )",
       "StoryMain/story_Main_101_2\n\n<color=green>Map/map_00000</color> "
       "<color=orange>Item/item_3900100_Name</color> 5 StoryMain/story_Main_Collect"},
  };
  // The tracker shows the count as it is, even above the need, as in 15/5. The objective text
  // takes no count and names map and target only when the step has a target; ids are padded to
  // five digits for monsters and maps.
  for (const Case& c : cases) {
    EXPECT_EQ(StoryStep::TrackerText(c.row, c.count), c.tracker) << c.what;
    EXPECT_EQ(StoryStep::ObjectiveText(c.row), c.objective) << c.what;
  }
}

TEST(Story, TheOfferOpensAtEveryStartUntilAcceptedAndAcceptsOnce) {
  StoryRig rig(Before(101, -1));
  EXPECT_TRUE(rig.Open() && rig.DialogShown()) << "the offer of step 101";
  EXPECT_EQ(rig.story->offeredStep, 101);
  // Nothing is current while a step is merely offered.
  EXPECT_EQ(rig.story->currentStep, 0);
  EXPECT_EQ(rig.story->characterImage->sprite.path, "Story/Portrait_2")
      << "a portrait the scene lacks: the placeholder of its path";
  // The second tap comes without a frame in between, when the window could still be taken for
  // open.
  rig.story->Process_3();
  rig.story->Process_3();
  EXPECT_EQ(rig.story->currentStep, 101);
  ASSERT_NE(rig.Row(101), nullptr);
  EXPECT_EQ(rig.Row(102), nullptr) << "the second tap accepts nothing more";
  EXPECT_FALSE(rig.Open());
}

TEST(Story, AStaleOfferIsNotAccepted) {
  StoryRig again(Before(102, -1));
  EXPECT_TRUE(again.Open());
  // The save's next step is 102, so the offer and the save now disagree and the tap must accept
  // neither.
  again.story->offeredStep = 103;  // a stale offer
  again.story->Process_3();
  EXPECT_EQ(again.Row(102), nullptr) << "only the step the dialog offers is accepted";
}

TEST(Story, HuntsCountOnlyTheCurrentStepsMonster) {
  {
    // Step 208 hunts monster 203, so one kill counts one.
    StoryRig on(Before(208));
    on.story->MonsterCalc(203);
    EXPECT_EQ(on.Row(208)->count, 1);
  }
  StoryRig off(Before(206));
  // Step 206 hunts 202: neither the monster of a later step nor an unknown id may add to it.
  off.story->MonsterCalc(203);
  off.story->MonsterCalc(999);
  EXPECT_EQ(off.Row(206)->count, 0);
}

TEST(Story, ACollectionCountsWhatIsHeldSavesOnChangeAndTheClaimTakesTheRequire) {
  StoryRig rig(Before(111));  // 3900105, require 10
  // Sets the starting point for the later calls; the result itself does not matter.
  rig.Saves();
  rig.Hold(3900105, 15);
  EXPECT_EQ(rig.Saves(), 1);
  rig.Step(5);
  EXPECT_EQ(rig.Saves(), 0) << "an unchanged count saves nothing";
  // The two counts differ by design: the story keeps all 15 pieces held, while the saved row stops
  // at the 10 required.
  EXPECT_EQ(rig.story->stepCount, 15);
  EXPECT_EQ(rig.Row(111)->count, 10);
  rig.Seconds(0.2);
  EXPECT_EQ(rig.tracker->text.find("( 15/10 )") != std::string::npos, true) << rig.tracker->text;
  EXPECT_EQ(rig.tracker->color, Story_Main::kGreen);

  // 15 less 6 leaves 9, one short, so the saved count must go down again and the green of a
  // finished step must go.
  rig.items->EtcRemove("3900105", 6);
  rig.Seconds(0.2);
  EXPECT_EQ(rig.Row(111)->count, 9);
  EXPECT_EQ(rig.tracker->color, Story_Main::kWhite);
  rig.story->Reward();
  EXPECT_EQ(rig.Row(111)->clear, 0) << "9 of 10 is not complete";

  rig.Hold(3900105, 6);  // 15 again
  // The second call in the same frame finds step 111 already claimed. Were it paid twice, no
  // pieces would be left of the 5 and the reward would be 6.
  rig.story->Reward();
  rig.story->Reward();
  EXPECT_EQ(rig.Row(111)->clear, 1);
  EXPECT_EQ(rig.Pieces(3900105), 5) << "exactly the require is taken, once";
  EXPECT_EQ(rig.Pieces(3012000), 3) << "the reward, once";
  EXPECT_EQ(rig.story->offeredStep, 112);
  EXPECT_TRUE(rig.Open() && rig.DialogShown()) << "the next offer";
}

TEST(Story, ARefusedClaimChangesNothing) {
  // Count 1 completes the boss step, so only the full inventory stands in the way of the claim.
  StoryRig rig(Before(113, 1));  // equipment 1011101
  rig.LeaveFreeCells(0);
  // Compared as a difference, in case the character already has this equipment.
  const int before = rig.Pieces(1011101);
  rig.story->Reward();
  EXPECT_EQ(rig.Shown(rig.message), std::vector<std::string>{ClaimRig::Message("max_Inventory")});
  EXPECT_EQ(rig.Row(113)->clear, 0);
  EXPECT_EQ(rig.story->currentStep, 113);
  EXPECT_EQ(rig.Pieces(1011101), before);
  EXPECT_FALSE(rig.Open()) << "the window stays closed";
}

TEST(Story, TheBossStepCountsTodaysClearOnly) {
  {
    StoryRig today(Before(113, -1));
    // The first number is the dungeon and matches the step's target 0. The clear is there before
    // the step is accepted, and still counts because it is from the same day.
    today.db->content.push_back({0, 1});
    today.story->Process_3();
    today.Step();
    ASSERT_NE(today.Row(113), nullptr);
    EXPECT_EQ(today.Row(113)->count, 1) << "the day's clear completes it on accept";
    EXPECT_TRUE(today.DialogShown()) << "the clear dialog";
  }
  StoryRig reset(Before(113, -1));
  reset.db->content.push_back({0, 1});
  auto* check = reset.world().CreateObject("Reset")->AddComponent<core::TimeCheck>();
  // The component is switched off and its reset called by hand with both times given, so the clock
  // of the machine plays no part.
  check->SetEnabled(false);
  reset.db->loginTime_Day = engine::FormatTime({2025, 3, 9, 12, 0, 0});
  check->DailyReset({2025, 3, 10, 0, 0, 1});
  reset.story->Process_3();
  reset.Step(3);
  EXPECT_EQ(reset.Row(113)->count, 0) << "after the reset the counters are empty";
  // The step's target is dungeon 0, so a clear of dungeon 1 leaves the count alone.
  reset.db->content.push_back({1, 1});
  reset.Step();
  EXPECT_EQ(reset.Row(113)->count, 0) << "another boss dungeon";
  reset.db->content.push_back({0, 1});
  reset.Step();
  EXPECT_EQ(reset.Row(113)->count, 1) << "a new clear";
}

TEST(Story, ThePruneDropsUnknownStepsUnlessTheTableIsEmpty) {
  {
    auto saved = Before(102);
    // Neither 150 nor 999 is a step of the table. 150 has progress on it and is dropped all the
    // same.
    saved.emplace_back(150, 3, 0);
    saved.emplace_back(999, 0, 0);
    StoryRig rig(saved);
    EXPECT_EQ(rig.Row(150), nullptr);
    EXPECT_EQ(rig.Row(999), nullptr);
    EXPECT_NE(rig.Row(101), nullptr);
  }
  // Declared before the rig so that the empty table is in place when the story starts and is put
  // back only after the rig is gone. Pruning against it would wipe the player's whole story.
  testing_support::OnTables empty("storymain", "");
  auto saved = Before(102);
  saved.emplace_back(150, 3, 0);
  StoryRig rig(saved);
  EXPECT_EQ(rig.db->slot->story_Main.size(), saved.size()) << "an empty table keeps them all";
}

TEST(Story, TheDialogIgnoresTapsDuringTheLockAndTurnsItsPages) {
  StoryRig rig(Before(102, -1));
  const std::string intro = "StoryMain/story_Main_102_1";
  // Half a second is inside the 0.9 s lock, so this tap must not turn the page; the 0.45 s that
  // follow bring the total to 0.95 s, just past it.
  rig.Seconds(0.5);
  rig.story->Process_2();
  EXPECT_FALSE(rig.story->pageShown) << "0.5 s: locked";
  rig.Seconds(0.45);
  rig.story->Process_2();
  EXPECT_TRUE(rig.story->pageShown) << "after 0.9 s the objective page";
  rig.Seconds(2);
  // A search from position 0 that returns 0 means the text starts with this key; the map and
  // target that follow are left open.
  EXPECT_EQ(rig.desc->text.rfind("StoryMain/story_Main_102_2", 0), 0u) << rig.desc->text;
  EXPECT_EQ(rig.info->text.rfind(intro + "\n", 0), 0u);
  // The second accepted tap leaves the dialog for the page, which offers only the accept button
  // because the step has no row yet.
  rig.story->Process_2();
  EXPECT_FALSE(rig.DialogShown());
  EXPECT_TRUE(rig.PageShown());
  EXPECT_TRUE(rig.accept->activeSelf());
  EXPECT_FALSE(rig.reward->activeSelf());
  EXPECT_EQ(rig.clear->text, "StoryMain/story_Main_Start");
}

TEST(Story, ACompletedStepGoesFromTheClearDialogToTheClaim) {
  StoryRig done(Before(102, 10));  // complete: the tracker tap shows the clear dialog
  done.story->InfoOpen();
  done.Seconds(2);
  EXPECT_EQ(done.desc->text, "StoryMain/story_Main_102_3");
  // A single tap is enough here: the clear dialog has no objective page to turn to, unlike the
  // offer's.
  done.story->Process_2();
  EXPECT_TRUE(done.PageShown());
  EXPECT_TRUE(done.reward->activeSelf());
  EXPECT_FALSE(done.accept->activeSelf());
  EXPECT_EQ(done.clear->text, "StoryMain/story_Main_Clear");
}

TEST(Story, TheTeleportAnswersByWhereTheCharacterIs) {
  struct Case {
    const char* what;
    int step;
    int map;  // where the character is
    std::vector<std::string> messages;
    bool travels;
  };
  // Step 102 belongs to map 101. Only the last case changes the target map, and it does so without
  // a message; a step without a map does nothing at all.
  const Case cases[] = {
      {"a step without a map", 113, 101, {}, false},
      {"on the step's map", 102, 101, {ClaimRig::Message("etc_Here")}, false},
      {"in a dungeon", 102, 10001, {ClaimRig::Message("etc_CantMove")}, false},
      {"elsewhere", 102, 104, {}, true},
  };
  for (const Case& c : cases) {
    StoryRig rig(Before(c.step), c.map);
    rig.story->Teleport();
    EXPECT_EQ(rig.Shown(rig.message, 1), c.messages) << c.what;
    // The target is 101 from the start when the character already stands there, so those cases
    // must not be taken for a journey.
    EXPECT_EQ(rig.maps->Target_Map() == 101 && c.map != 101, c.travels) << c.what;
  }
}

TEST(Story, AfterTheLastStepTheTrackerIsReadyAndATapOpensNothing) {
  std::vector<Story_MainList> all;
  // The rows come from the table itself, so the test still covers the end of the story when steps
  // are added.
  for (const auto& row : tables::CopyTable<tables::Story_MainTable>())
    all.emplace_back(row.id, 1, 1);
  StoryRig rig(all);
  rig.Seconds(0.2);
  EXPECT_EQ(rig.tracker->text, "StoryMain/story_Main_Ready");
  EXPECT_EQ(rig.story->currentStep, 0);
  rig.story->InfoOpen();
  EXPECT_FALSE(rig.Open());
}

}  // namespace
