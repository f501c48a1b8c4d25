/*
 * Tests making artifacts: fragments are paid, a random draw picks the tier, and one artifact of
 * that tier joins the inventory. ArtifactRig adds the maker's window and the guide to the reward
 * rig and collects what the maker would show. Most tests add fragments, script or seed the item
 * draws, call Make and then read the inventory, the save, the events and the results. A refused
 * make must leave all of these as they were.
 */
#include "progression/collections/Artifact.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "items/inventory/Slot.h"
#include "items/store/ItemIds.h"
#include "platform/engine/Random.h"
#include "platform/ui/Text.h"
#include "progression/guide/Guide.h"
#include "tests/progression/RewardRig.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using progression::Artifact;
using testing_support::ClaimRig;
using testing_support::RewardRig;

constexpr int kFragment = Artifact::kMaterial;

// The shipped guide missions before 15, in table order: claimed, so that 15 counts.
const std::vector<int> kGuideBefore = {0, 1, 2, 3, 5, 8, 7, 4, 12, 11, 6, 9, 10, 13};

// A reward rig with the guide at mission 15 and the artifact maker on its closed
// window, with its price cell, count text and list.
struct ArtifactRig : RewardRig {
  Artifact* artifact = nullptr;
  progression::Guide* guide = nullptr;
  // One entry for each call of showResult, so an empty list means that no result was shown.
  std::vector<tables::EquipmentList> results;

  ArtifactRig() {
    for (int m : kGuideBefore) db->guide.emplace_back(m, 1, 1);
    // Mission 15 starts with nothing counted, so a successful make can be seen as GuideCount going
    // from 0 to 1.
    db->guide.emplace_back(Artifact::kGuideEvent, 0, 0);
    engine::Object* guideWindow = Window("Guide");
    guide = guideWindow->AddComponent<progression::Guide>();
    guide->icon = world().CreateObject("GuideIcon")->ref();
    engine::Object* window = Window("Artifact");
    // Kept inactive while its references are set, so the maker does not start before its list,
    // slots and texts exist; the Step after activation lets it run.
    window->SetActive(false);
    artifact = window->AddComponent<Artifact>();
    engine::Object* list = world().CreateObject("List", window);
    artifact->content = list->ref();
    artifact->slotPref = [this](engine::Object& parent) {
      return world().CreateObject("Slot", &parent)->AddComponent<items::Slot>();
    };
    artifact->makeSlot =
        world().CreateObject("MakeSlot", window)->AddComponent<items::Slot>()->ref<items::Slot>();
    artifact->countText =
        world().CreateObject("CountText", window)->AddComponent<ui::Text>()->ref<ui::Text>();
    artifact->showResult = [this](const tables::EquipmentList& list) { results.push_back(list); };
    window->SetActive(true);
    Step();
  }
  int Artifacts() const {
    int n = 0;
    for (const auto& e : items->equipmentInfo) n += e && items::IsArtifact(e->id) ? 1 : 0;
    return n;
  }
  // Gives one quantity per stack in list order, where Count would only give the sum; 40 and 9 stay
  // apart.
  std::vector<int> Stacks(int id) const {
    std::vector<int> quantities;
    for (const auto& s : items->etcInfo)
      if (s && s->id == id) quantities.push_back(s->quantity);
    return quantities;
  }
  // Gives -1 when the mission has no row, which keeps that apart from a row with count 0.
  int GuideCount() const {
    for (const auto& g : db->guide)
      if (g.id == Artifact::kGuideEvent) return g.count;
    return -1;
  }
  // The tier of the artifact made last.
  int LastTier() const {
    // Needs at least one piece of equipment, since back() on an empty list is undefined. LinkTable
    // has to run before itemDB is read; -1 means no table row was found.
    auto made = items->equipmentInfo.back();
    items->LinkTable(*made);
    return made->itemDB ? made->itemDB->tier : -1;
  }
};

TEST(Artifacts, EachTierRunsFromAboveItsLowerBoundToItsUpperBound) {
  ArtifactRig rig;
  const struct {
    float draw;
    // Pairs on both sides of each bound: 6000000 is still tier 0 and 6000001 is tier 1. A float
    // holds whole numbers of this size exactly, so a difference of one is not lost.
    int tier;
  } cases[] = {{1, 0},       {6000000, 0}, {6000001, 1}, {8500000, 1}, {8500001, 2},
               {9400000, 2}, {9400001, 3}, {9900000, 3}, {9900001, 4}, {10000000, 4}};
  auto draws = testing_support::ItemDraws(rig.world());
  for (const auto& c : cases) {
    EXPECT_EQ(Artifact::TierOf(c.draw), c.tier) << c.draw;
    // The same draw through a make: the artifact of that tier.
    rig.items->EtcAdd(kFragment, Artifact::kPrice);
    // The float decides the tier and the integer picks among that tier's artifacts; both must be
    // scripted before Make draws them.
    draws.Floats({c.draw}).Ints({0});
    rig.artifact->Make();
    EXPECT_EQ(rig.LastTier(), c.tier) << c.draw;
  }
  EXPECT_EQ(rig.Artifacts(), static_cast<int>(std::size(cases)));
}

TEST(Artifacts, FortyNineFragmentsMakeNothingAndFiftyMakeOne) {
  ArtifactRig rig;
  rig.items->EtcAdd(kFragment, 40);
  // Pushed straight into the list so that there are surely two stacks, whatever EtcAdd does with
  // an existing one.
  rig.items->etcInfo.push_back(
      std::make_shared<tables::EtcInfo>(kFragment, rig.items->NewUid(), 9));  // two stacks: 49
  const std::string saved = rig.Stored();
  const size_t events = rig.backend->events.size();
  rig.artifact->Make();
  EXPECT_EQ(rig.Stacks(kFragment), (std::vector<int>{40, 9})) << "nothing removed";
  EXPECT_EQ(rig.Artifacts(), 0);
  EXPECT_EQ(rig.Stored(), saved);
  EXPECT_EQ(rig.backend->events.size(), events);
  EXPECT_TRUE(rig.results.empty());
  EXPECT_EQ(rig.Shown(rig.message), std::vector<std::string>{ClaimRig::Message("notEnough_Item")});

  // One more makes 50 over three stacks: exactly 50 go, in list order.
  rig.items->EtcAdd(kFragment, 1);
  rig.items->EtcAdd(3050001, 7);  // another material stays
  // Read just before the make, so that the check is on the increase of one and not on an absolute
  // count.
  const int achieved = rig.AchieveCount(Artifact::kAchieveEvent);
  rig.artifact->Make();
  EXPECT_TRUE(rig.Stacks(kFragment).empty());
  EXPECT_EQ(rig.Stacks(3050001), std::vector<int>{7});
  ASSERT_EQ(rig.Artifacts(), 1);
  const auto& made = rig.items->equipmentInfo.back();
  EXPECT_EQ(made->random, 0) << "no random bonus";
  EXPECT_EQ(made->uid.size(), 36u);
  EXPECT_NE(rig.Stored(), saved);
  EXPECT_EQ(rig.AchieveCount(Artifact::kAchieveEvent), achieved + 1);
  EXPECT_EQ(rig.GuideCount(), 1);
  ASSERT_EQ(rig.results.size(), 1u);
  ASSERT_EQ(rig.results[0].size(), 1u);
  EXPECT_EQ(rig.results[0][0]->id, made->id);
  // Compares pointers: the shown record has the same id but is a separate object, so changing one
  // leaves the other alone.
  EXPECT_NE(rig.results[0][0], made) << "a plain record, not the inventory's";
  ASSERT_FALSE(rig.backend->events.empty());
  EXPECT_EQ(rig.backend->events.back().name, "artifact");
}

TEST(Artifacts, TheCountTurnsWhiteAtFiftyAndRedAgainAfterAMake) {
  ArtifactRig rig;
  rig.artifact->Open();
  const engine::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
  auto colour = [&] {
    // Seven frames at sixty a second are about 0.117 s, just enough for one poll to refresh the
    // text.
    rig.Step(7);  // past the 0.1 s poll
    return rig.artifact->countText->color;
  };
  rig.items->EtcAdd(kFragment, 49);
  EXPECT_EQ(colour(), red);
  EXPECT_EQ(rig.artifact->countText->text, "49/50");
  rig.items->EtcAdd(kFragment, 1);
  EXPECT_EQ(colour(), white);
  rig.artifact->Make();
  EXPECT_EQ(colour(), red);
  EXPECT_EQ(rig.artifact->countText->text, "0/50");

  // Game time: at time scale 0 the text waits.
  rig.items->EtcAdd(kFragment, 60);
  rig.world().time().timeScale = 0;
  EXPECT_EQ(colour(), red);
  rig.world().time().timeScale = 1;
  EXPECT_EQ(colour(), white);
  EXPECT_EQ(rig.artifact->cells.size(), rig.artifact->artifactDB.size());
  ASSERT_TRUE(rig.artifact->makeSlot->etcInfo);
  EXPECT_EQ(rig.artifact->makeSlot->etcInfo->id, kFragment);
  // The price cell shows what a make costs, not what is owned: 50 here, while 60 fragments are
  // held.
  EXPECT_EQ(rig.artifact->makeSlot->etcInfo->quantity, Artifact::kPrice);
}

TEST(Artifacts, ATierWithoutArtifactsRefusesTheMakeWithNothingChanged) {
  // Artifacts of tiers 0, 1, 3 and 4: none of tier 2.
  testing_support::OnTables table("equipment",
                                  "1125000,0,0,0,0,0,0,0,0,1,0,0,0,0,2,0,0,500\n"
                                  "1125100,1,0,0,0,0,0,0,0,2,0,0,0,0,4,0,0,1000\n"
                                  "1125300,3,0,0,0,0,0,0,0,4,0,0,0,0,8,0,0,2000\n"
                                  "1125400,4,0,0,0,0,0,0,0,5,0,0,0,0,10,0,0,2500\n");
  // Built after the table is opened, because artifactDB is filled from the open content.
  ArtifactRig rig;
  ASSERT_EQ(rig.artifact->artifactDB.size(), 4u);
  // Sixty fragments cover the price of 50, so the refusal can only come from the empty tier.
  rig.items->EtcAdd(kFragment, 60);
  const std::string saved = rig.Stored();
  const size_t events = rig.backend->events.size();
  auto draws = testing_support::ItemDraws(rig.world());
  // 9000000 lies above 8500000 and not above 9400000, which makes it tier 2, the one without a
  // row.
  draws.Floats({9000000});
  rig.artifact->Make();
  EXPECT_EQ(rig.Stacks(kFragment), std::vector<int>{60});
  EXPECT_EQ(rig.Artifacts(), 0);
  EXPECT_EQ(rig.Stored(), saved);
  EXPECT_EQ(rig.backend->events.size(), events);
  EXPECT_TRUE(rig.results.empty());
  EXPECT_EQ(rig.GuideCount(), 0);

  // A tier that has one still makes.
  draws.Floats({8000000}).Ints({0});
  rig.artifact->Make();
  EXPECT_EQ(rig.Stacks(kFragment), std::vector<int>{10});
  ASSERT_EQ(rig.Artifacts(), 1);
  EXPECT_EQ(rig.items->equipmentInfo.back()->id, 1125100);
}

TEST(Artifacts, SeededMakesComeOutNearTheShares) {
  ArtifactRig rig;
  // A fixed seed makes the draws the same on each run, so the test cannot fail by chance now and
  // then.
  rig.world().random().Set(engine::RandomConcern::Items,
                           std::make_unique<engine::SeededRandom>(22));
  constexpr int kMakes = 100000;
  std::array<int, Artifact::kTiers> made{};
  for (int i = 0; i < kMakes; ++i) {
    rig.items->EtcAdd(kFragment, Artifact::kPrice);
    rig.artifact->Make();
    const int tier = rig.LastTier();
    // Stops on -1 before the cast to size_t would turn it into a huge index.
    ASSERT_GE(tier, 0);
    ++made[static_cast<size_t>(tier)];
    // Emptied on each pass so that the inventory cannot fill up and block later makes; the events
    // and results would otherwise pile up too.
    rig.items->equipmentInfo.clear();
    rig.backend->events.clear();
    rig.results.clear();
  }
  // Percentages that follow from the tier bounds: tier 1 runs from 6000000 to 8500000 of 10000000,
  // so 25. With 100000 makes the standard deviation stays below 0.16 points, well inside the
  // tolerance of 1.
  const std::array<double, Artifact::kTiers> shares = {60, 25, 9, 5, 1};
  for (size_t tier = 0; tier < shares.size(); ++tier)
    EXPECT_NEAR(100.0 * made[tier] / kMakes, shares[tier], 1.0) << "tier " << tier;
}

}  // namespace
