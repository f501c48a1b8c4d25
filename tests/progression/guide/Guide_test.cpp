/*
 * Leads the guide through its chain of missions and checks the saved rows, the payments and the
 * window. One mission is active at a time, named by activeId. It gains its count from GuidePlus
 * events or, for some missions, from save and stats values polled as frames pass. GuideReward pays
 * a complete mission, marks its row claimed and makes the next in table order active, with a row
 * of its own at zero. A refused claim leaves the mission active, so it can be claimed again later.
 */
#include "progression/guide/Guide.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/loc/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/guide/Guide_Slot.h"
#include "tests/progression/RewardRig.h"

namespace {

using tables::GuideList;
using testing_support::ClaimRig;
using testing_support::RewardRig;

// The shipped missions in table order.
const std::vector<int> kOrder = {0, 1, 2, 3, 5, 8, 7, 4, 12, 11, 6, 9, 10, 13, 15, 14};

// Saved rows with every mission before `id` claimed and `id` itself at `count`.
std::vector<GuideList> ClaimedUpTo(int id, int count = 0) {
  // The chain does not run in id order. ClaimedUpTo(7) claims 0, 1, 2, 3, 5 and 8 and then adds 7,
  // while missions 4 and 6 get no row because they come later.
  std::vector<GuideList> rows;
  for (int m : kOrder) {
    if (m == id) {
      // The fields are id, count, clear. Quest rows put clear before count, so values must not be
      // copied from one kind to the other.
      rows.emplace_back(m, count, 0);
      break;
    }
    // Claimed rows get a count of 1 whatever their mission requires; the clear flag is what marks
    // them as done.
    rows.emplace_back(m, 1, 1);
  }
  return rows;
}

// The pointer leads into db.guide and goes stale when that vector grows, so use it at once and
// look the row up again after a claim or a count.
const GuideList* Row(const core::Database& db, int id) {
  for (const auto& g : db.guide)
    if (g.id == id) return &g;
  return nullptr;
}

// -1 stands for a mission without a saved row, which a count of 0 could not be told from.
int CountOf(const core::Database& db, int id) {
  const GuideList* g = Row(db, id);
  return g ? g->count : -1;
}

// A reward rig with the guide made on its window, over the saved rows given.
struct GuideRig : RewardRig {
  progression::Guide* guide = nullptr;
  engine::Object* icon = nullptr;

  explicit GuideRig(std::vector<GuideList> saved = {}) {
    // The saved rows have to be in place before Make, because the guide picks its active mission
    // from them as it starts.
    db->guide = std::move(saved);
    Make();
  }
  // Separate from the constructor so that a test can build a second guide over the same save, as a
  // restart would.
  void Make() {
    icon = world().CreateObject("GuideIcon");
    engine::Object* window = Window("Guide");
    // The window is off while the guide is added, so the icon is set by the time the window turns
    // on and the guide runs its first frame.
    window->SetActive(false);
    guide = window->AddComponent<progression::Guide>();
    guide->icon = icon->ref();
    window->SetActive(true);
    Step();
  }
  // Reads the canvas, because Make leaves the window object active before Open is ever called.
  bool WindowShown() const { return guide->object().GetComponent<ui::Canvas>()->enabled(); }
};

TEST(Guide, TheFirstStartSavesTheFirstMissionAndARestartKeepsTheActiveOne) {
  GuideRig rig;
  const std::string fresh = rig.Stored();
  ASSERT_EQ(rig.db->guide.size(), 1u);
  EXPECT_EQ(rig.guide->activeId, 0);
  EXPECT_TRUE(rig.icon->activeSelf());
  // Four events stay below mission 0's require of 10, so the mission is still active when the
  // guide is made again.
  for (int i = 0; i < 4; ++i) rig.guide->GuidePlus(0);
  const std::string stored = rig.Stored();
  EXPECT_NE(stored, fresh) << "every count saves";
  rig.world().Destroy(&rig.guide->object());
  // A frame passes after Destroy, so the old guide is gone before Make builds the next one.
  rig.Step();
  rig.Make();
  EXPECT_EQ(rig.guide->activeId, 0);
  EXPECT_EQ(CountOf(*rig.db, 0), 4) << "a restart counts on from the save";
  EXPECT_EQ(rig.db->guide.size(), 1u) << "no second row for the active mission";
}

TEST(Guide, GuidePlusCountsOnlyTheActiveMissionBelowItsRequire) {
  struct Case {
    const char* what;
    std::vector<GuideList> saved;
    int event;
    int mission;  // whose count is read
    int expected;
  };
  // Mission 0 requires 10: a count of 3 goes to 4 and a count of 10 stays. An event for a mission
  // that is not active is dropped, not kept for later, so mission 9 still has no row and reads -1.
  const Case cases[] = {
      {"the active mission", ClaimedUpTo(0, 3), 0, 0, 4},
      {"another mission's event is lost", ClaimedUpTo(2), 1, 2, 0},
      {"another mission's event saves no row", ClaimedUpTo(2), 9, 9, -1},
      {"a full count stays", ClaimedUpTo(0, 10), 0, 0, 10},
      {"a claimed mission counts nothing", ClaimedUpTo(1), 0, 0, 1},
  };
  for (const Case& c : cases) {
    GuideRig rig(c.saved);
    rig.guide->GuidePlus(c.event);
    EXPECT_EQ(CountOf(*rig.db, c.mission), c.expected) << c.what;
  }
}

TEST(Guide, ThePolledMissionsCompleteFromWhatTheSaveAndTheStatsHold) {
  struct Case {
    const char* what;
    int mission;
    // Runs after the guide has started, so the change has to be noticed by polling and not by the
    // first look at the save.
    std::function<void(GuideRig&)> arrange;
    int expected;
  };
  // Most cases come in pairs, one just enough and one just short. playtimeClear counts from 0, so
  // index 5 is the sixth tier. For the daily round the clear flag decides: both rows have a count
  // of 3.
  const Case cases[] = {
      {"sixth play-time tier claimed", 6, [](GuideRig& r) { r.db->playtimeClear[5] = 1; }, 1},
      {"fifth tier only", 6, [](GuideRig& r) { r.db->playtimeClear[4] = 1; }, 0},
      {"daily round claimed", 7, [](GuideRig& r) { r.db->quest.emplace_back(100, 1, 3); }, 1},
      {"daily round counting", 7, [](GuideRig& r) { r.db->quest.emplace_back(100, 0, 3); }, 0},
      {"two calendar days", 12, [](GuideRig& r) { r.db->dailyReward = 2; }, 1},
      {"one calendar day", 12, [](GuideRig& r) { r.db->dailyReward = 1; }, 0},
      {"an achievement bonus", 13, [](GuideRig& r) { r.inputs->achieve_Effect = 1; }, 1},
      {"no achievement bonus", 13, [](GuideRig& r) { r.inputs->achieve_Effect = 0; }, 0},
      {"two cards complete", 14, [](GuideRig& r) { r.inputs->completedCards = [] { return 2; }; },
       1},
      {"one card complete", 14, [](GuideRig& r) { r.inputs->completedCards = [] { return 1; }; },
       0},
      {"no stats while a map loads", 13,
       [](GuideRig& r) {
         // This bonus would complete mission 13 if the stats were there, so the expected 0 is owed
         // to their absence alone.
         r.inputs->achieve_Effect = 1;
         r.world().Destroy(&r.stat->object());
       },
       0},
  };
  for (const Case& c : cases) {
    GuideRig rig(ClaimedUpTo(c.mission));
    c.arrange(rig);
    // No GuidePlus is sent; the count can rise only through what the guide reads during these
    // frames.
    rig.Step(3);
    EXPECT_EQ(CountOf(*rig.db, c.mission), c.expected) << c.what;
  }
}

TEST(Guide, ClaimsPayEachKindOrRefuseForRoomAndStayClaimable) {
  struct Case {
    const char* what;
    int mission;
    int item;
    int64_t cash, coin;
    // Cells left free before the claim; 0 makes the equipment reward find no room.
    int freeCells;  // -1: a new character's inventory
    const char* message;
  };
  // The cap cases start 10 below the cap, so the reward would go past it. It is then refused
  // whole, not paid up to the cap.
  const Case cases[] = {
      {"a consumable", 0, 2010000, 0, 0, -1, "success_Reward"},
      {"a material", 1, 3010000, 0, 0, -1, "success_Reward"},
      {"coin", 5, 3000000, 0, 0, -1, "success_Reward"},
      {"cash", 7, 3000001, 0, 0, -1, "success_Reward"},
      {"equipment", 11, 1011201, 0, 0, -1, "success_Reward"},
      {"equipment into a full inventory", 11, 1011201, 0, 0, 0, "max_Inventory"},
      {"cash over its cap", 7, 3000001, core::Database::kCashCap - 10, 0, -1, "max_Cash"},
      {"coin over its cap", 5, 3000000, 0, core::Database::kCoinCap - 10, -1, "max_Coin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A count of 10 is enough for each mission in the table above, so a refusal has to come from
    // room or a cap.
    GuideRig rig(ClaimedUpTo(c.mission, 10));
    rig.db->cash = c.cash;
    rig.db->coin = c.coin;
    if (c.freeCells >= 0) rig.LeaveFreeCells(c.freeCells);
    const int before = rig.Pieces(c.item);
    rig.guide->GuideReward();
    // The expected message decides the rest: a paid claim sets the flag, moves on and gains
    // something, and a refused one does none of the three.
    const bool paid = std::string(c.message) == "success_Reward";
    EXPECT_EQ(rig.Shown(rig.message), std::vector<std::string>{ClaimRig::Message(c.message)});
    EXPECT_EQ(Row(*rig.db, c.mission)->clear, paid ? 1 : 0);
    EXPECT_EQ(rig.guide->activeId == c.mission, !paid) << "refused: still the one to claim";
    // Cash and coin are paid into the account's balances and not as inventory pieces, so their
    // gain is read from there.
    const bool gained = c.item == 3000001   ? rig.db->cash > c.cash
                        : c.item == 3000000 ? rig.db->coin > c.coin
                                            : rig.Pieces(c.item) > before;
    EXPECT_EQ(gained, paid);
  }
}

TEST(Guide, ADoubleTapInOneFrameClaimsOnceAndTheNextMissionStartsAtZero) {
  GuideRig rig(ClaimedUpTo(1, 1));
  const int before = rig.Pieces(3010000);
  rig.guide->GuideReward();
  // The first tap has already made mission 2 active at 0, so this one meets an incomplete mission
  // and pays nothing.
  rig.guide->GuideReward();
  // One reward is 10 pieces; a double payment would show 20.
  EXPECT_EQ(rig.Pieces(3010000) - before, 10);
  EXPECT_EQ(rig.guide->activeId, 2);
  EXPECT_EQ(CountOf(*rig.db, 2), 0);
  // A claim of mission 2 would have made 3 active and given it a row.
  EXPECT_EQ(Row(*rig.db, 3), nullptr) << "the second tap claimed nothing of mission 2";
}

TEST(Guide, TheLastClaimHidesTheIconAndClosesTheWindow) {
  // Mission 14 ends the chain although 15 is the highest id, so no mission is left after this
  // claim.
  GuideRig rig(ClaimedUpTo(14, 1));
  // The window has to be open first, or finding it closed at the end would prove nothing.
  rig.guide->Open();
  EXPECT_TRUE(rig.WindowShown());
  rig.guide->GuideReward();
  rig.Step();
  EXPECT_EQ(rig.guide->activeId, progression::Guide::kNone);
  EXPECT_FALSE(rig.icon->activeSelf());
  EXPECT_FALSE(rig.WindowShown());
  // With no mission active an event is dropped, also for the last one claimed: its count stays 1.
  rig.guide->GuidePlus(14);
  EXPECT_EQ(CountOf(*rig.db, 14), 1);
}

// A row laid out as the window lays it out: the name and the description under the
// first two children, "Slot", "Button" with its caption, "Clear" and "Lock".
progression::Guide_Slot* GuideRow(GuideRig& rig, int id) {
  engine::Object* window = &rig.guide->object();
  engine::Object* row = rig.world().CreateObject("Guide_" + std::to_string(id), window);
  for (const char* part : {"Name", "Desc"}) {
    engine::Object* o = rig.world().CreateObject(part, row);
    engine::Object* text = rig.world().CreateObject("Text", o);
    text->AddComponent<ui::Text>();
    text->AddComponent<loc::LocalizedText>();
  }
  rig.world().CreateObject("Slot", row)->AddComponent<items::Slot>();
  engine::Object* button = rig.world().CreateObject("Button", row);
  button->AddComponent<ui::Image>();
  button->AddComponent<ui::Button>();
  rig.world().CreateObject("Caption", button)->AddComponent<ui::Text>();
  // Clear starts hidden and Lock shown, so a claimed or an active row looks right only once the
  // slot has changed them.
  rig.world().CreateObject("Clear", row)->SetActive(false);
  rig.world().CreateObject("Lock", row);
  auto* slot = row->AddComponent<progression::Guide_Slot>();
  // The slot learns its mission here and not from the row's name. No frame runs in between, so it
  // never updates with another id.
  slot->id = id;
  return slot;
}

TEST(Guide, EachRowShowsItsMissionsStateWhileTheWindowIsOpen) {
  struct Case {
    const char* what;
    int id;
    std::string caption;
    bool lock, clear, claimable;
  };
  // Missions 0 and 1 claimed, 2 active at 0 of 1, 5 saved out of turn, 3 not reached.
  auto saved = ClaimedUpTo(2);
  // Mission 5 has its count, but 3 comes before it in the chain, so the row must stay locked and
  // not claimable.
  saved.emplace_back(5, 1, 0);
  GuideRig rig(saved);
  const Case cases[] = {
      {"claimed", 1, "Quest/quest_Get", false, true, false},
      {"active, counting", 2, "0/1", false, false, false},
      {"saved out of turn", 5, "Quest/quest_Get", true, false, false},
      {"not reached", 3, "Quest/quest_Get", true, false, false},
  };
  std::vector<progression::Guide_Slot*> rows;
  for (const Case& c : cases) rows.push_back(GuideRow(rig, c.id));
  rig.guide->Open();
  rig.Step(2);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Case& c = cases[i];
    engine::Object& row = rows[i]->object();
    // The caption is the button's only child in GuideRow; another child made before it would break
    // this lookup.
    EXPECT_EQ(row.FindChild("Button")->children()[0]->GetComponent<ui::Text>()->text, c.caption)
        << c.what;
    EXPECT_EQ(row.FindChild("Lock")->activeSelf(), c.lock) << c.what;
    EXPECT_EQ(row.FindChild("Clear")->activeSelf(), c.clear) << c.what;
    EXPECT_EQ(row.FindChild("Button")->GetComponent<ui::Button>()->interactable, c.claimable)
        << c.what;
  }
  // One event takes mission 2 from 0/1 to complete, and the caption changes from the count to the
  // claim text.
  rig.guide->GuidePlus(2);
  rig.Step();
  EXPECT_EQ(rows[1]->object().FindChild("Button")->children()[0]->GetComponent<ui::Text>()->text,
            "Quest/quest_Get");
  EXPECT_TRUE(rows[1]->object().FindChild("Button")->GetComponent<ui::Button>()->interactable)
      << "complete: claimable";
  // A claim from the row goes through the same chain as GuideReward: mission 2 is marked and 3
  // becomes active.
  rows[1]->Reward();
  EXPECT_EQ(Row(*rig.db, 2)->clear, 1);
  EXPECT_EQ(rig.guide->activeId, 3);
}

}  // namespace
