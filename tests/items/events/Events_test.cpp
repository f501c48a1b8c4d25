// Event boxes opened with scripted draws on a small event item table, the event
// banner, and the drop table the monster drops read.
#include "items/events/Events.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "platform/ui/Canvas.h"
#include "tables/Content.h"
#include "tests/progression/ClaimRig.h"
#include "tests/support/FixtureAsset.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using items::Events;
using services::EventParameter;
using testing_support::ClaimRig;

// Opens event boxes against a small content table with scripted draws, so that each outcome can be
// stated exactly. OnTable puts the table in place for the length of a test, and BoxRig builds the
// banner, its Events and a GameManager on top of it. A box test scripts its draws first, opens the
// box, then compares what is held, stored, shown and sent. The remaining tests call the row choice
// directly, step the banner through event numbers, or read the drop table.
constexpr int kStone = 3020000;  // a material
constexpr int kPotion = 2010000;
constexpr int kSword = 1011000;

// Boxes: 70 / 30 between a material and five potions; one sword whatever the amount;
// thirds of 33.3, 33.3 and 33.4 with souls last; ten souls; rates of only 90.
constexpr const char* kEventItems =
    "2040001,3020000,1,3,70\n"
    "2040001,2010000,5,5,30\n"
    "2040002,1011000,3,4,100\n"
    "2040003,3020000,1,1,33.3\n"
    "2040003,2010000,1,1,33.3\n"
    "2040003,3120002,2,2,33.4\n"
    "2040004,3120002,10,10,100\n"
    "2040005,3020000,1,1,90\n";

// The opened content is shared by the whole process, so it must be replaced before anything reads
// the tables and put back afterwards. The destructor's body runs before the fixture member is
// destroyed, so the default content is open again by the time the fixture goes.
struct OnTable {
  OnTable() {
    fixture.Rows("slot", "40,5,100\n")
        .Rows("equipment", "1011000,0,0,4,20,0,6,0,0,0,0,0,0,0,0,0,0,100\n")
        .Rows("consume", "2010000,150,2\n2040001,0,100\n2040002,0,100\n")
        .Rows("etc", "3020000,500\n3120002,0\n")
        .Rows("eventItem", kEventItems)
        .Rows("eventDrop", "1,2040001,1,1,3\n2,2040002,1,2,1.5\n");
    tables::OpenContent(fixture.Build());
  }
  ~OnTable() { tables::OpenContent(); }
  testing_support::FixtureAsset fixture;
};

// The member order matters: the table is built before the rig and destroyed after it, so the rig's
// world never outlives the rows it was made from. The two raw pointers refer to components in that
// world and are valid only as long as the rig.
struct BoxRig {
  OnTable table;
  ClaimRig rig;
  Events* events = nullptr;
  core::GameManager* game = nullptr;

  BoxRig() {
    engine::Object* banner = rig.world().CreateObject("EventBanner");
    banner->AddComponent<ui::Canvas>()->SetEnabled(false);
    events = banner->AddComponent<Events>();
    game = rig.world().CreateObject("GameManager")->AddComponent<core::GameManager>();
    // Runs after both components exist, so a test starts with the banner and the GameManager
    // already stepped once.
    rig.Step();
  }
  testing_support::ScriptedDraws Draws() { return testing_support::ItemDraws(rig.world()); }
  int Pieces(int id) const { return rig.Pieces(id); }
};

// Draws run from 1 to 10,000,000, so one percent of rate covers 100,000 of them. A rate of 70
// takes the draws up to and including 7,000,000, and the next row starts one later.
TEST(EventBoxes, ADrawPicksTheRowWhoseStretchOfTheRatesHoldsIt) {
  struct Case {
    const char* what;
    int box;
    float draw;
    std::optional<int> amount;  // scripted; none: the seeded draw
    int item, added;
  } cases[] = {
      {"7,000,000 is the last draw of the 70", 2040001, 7000000, 2, kStone, 2},
      {"7,000,001 is the first of the 30; min = max = 5 gives 5", 2040001, 7000001, {}, kPotion, 5},
      {"the first draw", 2040001, 1, 3, kStone, 3},
      {"equipment is one piece whatever the amount", 2040002, 5000000, {}, kSword, 1},
      {"10,000,000 with rates of 33.3, 33.3 and 33.4 is the last row",
       2040003,
       10000000,
       {},
       Events::kSoul,
       2},
  };
  // A new rig for each case keeps holdings and scripted draws from carrying over.
  for (const Case& c : cases) {
    BoxRig b;
    auto draws = b.Draws();
    draws.Floats({c.draw});
    // Where no amount is scripted the result is still fixed: the row's minimum equals its maximum,
    // or the reward is equipment and counts as one.
    if (c.amount) draws.Ints({*c.amount});
    // Souls are a balance in the database and not an item stack, so they are counted separately.
    auto held = [&] {
      return c.item == Events::kSoul ? static_cast<int>(b.rig.db->soul) : b.Pieces(c.item);
    };
    const int had = held();  // a new character holds potions
    const std::string before = b.rig.Stored();
    EXPECT_TRUE(b.events->ItemOpen(c.box)) << c.what;
    EXPECT_EQ(held() - had, c.added) << c.what;
    EXPECT_NE(b.rig.Stored(), before) << c.what << ": saved";
  }
}

// As a float, 33.3 is slightly below 33.3, so two of them end at about 6,659,999.85: draw
// 6,659,999 is in the second row and 6,660,000 in the third. Rates of 50 and 49.9995 end at about
// 9,999,950, close enough to 100 for the top draw to fall to the last row; a total of 90 leaves a
// real gap, and a draw there picks nothing.
TEST(EventBoxes, RatesAreSummedInDoublePrecisionAndOnlyRoundingReachesTheLastRow) {
  struct Case {
    const char* what;
    std::vector<float> rates;
    double draw;
    std::optional<size_t> row;
  } cases[] = {
      {"the first row's last draw", {70, 30}, 7000000, 0},
      {"the second row's first draw", {70, 30}, 7000001, 1},
      {"the lowest draw", {70, 30}, 1, 0},
      {"thirds at the top", {33.3f, 33.3f, 33.4f}, 10000000, 2},
      {"thirds: the second row ends where the float rates put it",
       {33.3f, 33.3f, 33.4f},
       6659999,
       1},
      {"and the third begins", {33.3f, 33.3f, 33.4f}, 6660000, 2},
      {"a total a rounding short of 100", {50, 49.9995f}, 10000000, 1},
      {"a total of 90, drawn beyond", {90}, 9000001, std::nullopt},
      {"no rows", {}, 5000000, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Events::Pick(c.rates, c.draw), c.row) << c.what;
}

// The cap itself cannot be reached: 99,990 + 10 = 100,000 is refused, while one soul fewer at the
// start is accepted in the next test.
TEST(EventBoxes, ABoxIsKeptWithNoSaveAndNoEventWhenNothingCanBeGiven) {
  struct Case {
    const char* what;
    int box;
    float draw;
    int64_t soul;
    const char* message;  // shown, or nullptr
  } cases[] = {
      {"ten souls at 99,990 would reach the cap", 2040004, 5000000, 99990, "max_Soul"},
      {"a box without rows", 2040009, 5000000, 0, nullptr},
      {"a draw beyond rates of 90", 2040005, 9500000, 0, nullptr},
  };
  for (const Case& c : cases) {
    BoxRig b;
    b.rig.db->soul = c.soul;
    b.Draws().Floats({c.draw}).Ints({10});
    const std::string before = b.rig.Stored();
    EXPECT_FALSE(b.events->ItemOpen(c.box)) << c.what;
    EXPECT_EQ(b.rig.Stored(), before) << c.what << ": nothing saved";
    EXPECT_EQ(b.rig.db->soul, c.soul) << c.what;
    EXPECT_EQ(b.Pieces(kStone), 0) << c.what;
    EXPECT_TRUE(b.rig.Earnings().empty()) << c.what;
    const auto shown = b.rig.Shown(b.rig.message, 0.5);
    // Only the refusal at the cap is told to the player; the other two pass silently.
    if (c.message)
      EXPECT_EQ(shown, std::vector<std::string>{ClaimRig::Message(c.message)}) << c.what;
    else
      EXPECT_TRUE(shown.empty()) << c.what;
  }
}

TEST(EventBoxes, SoulsFromABoxAreOneEarnEventOfTheBox) {
  BoxRig b;
  b.rig.db->soul = 99989;  // ten more stay below the cap
  b.Draws().Floats({5000000}).Ints({10});
  ASSERT_TRUE(b.events->ItemOpen(2040004));
  EXPECT_EQ(b.rig.db->soul, 99999);
  const auto sent = b.rig.Earnings();
  ASSERT_EQ(sent.size(), 1u);
  // Only the last five parameters are compared, in order, so the event may carry others in front
  // of them.
  EXPECT_EQ(std::vector<EventParameter>(sent[0].parameters.end() - 5, sent[0].parameters.end()),
            (std::vector<EventParameter>{{"virtual_currency_name", "soul"},
                                         {"before", int64_t{99989}},
                                         {"after", int64_t{99999}},
                                         {"value", int64_t{10}},
                                         {"where", "event_box"}}));
  // A draw of 5,000,000 lies within the 70 of the material's row; the count of earn events must
  // then stay at one.
  b.Draws().Floats({5000000});
  EXPECT_TRUE(b.events->ItemOpen(2040001)) << "a material sends nothing";
  EXPECT_EQ(b.rig.Earnings().size(), 1u);
}

// The box is taken after the reward is settled and before it is added, so that no save
// holds both; a box that cannot be taken grants nothing.
TEST(EventBoxes, TheBoxIsTakenBetweenTheRollAndTheReward) {
  BoxRig b;
  b.rig.db->soul = 99995;
  b.Draws().Floats({5000000}).Ints({10});
  int asked = 0;
  // The callback counts its calls and reports the box as taken. Since 99,995 + 10 passes the cap,
  // it must not be called at all.
  EXPECT_FALSE(b.events->ItemOpen(2040004, [&] { return ++asked, true; })) << "past the cap";
  EXPECT_EQ(asked, 0);

  b.rig.db->soul = 0;
  b.Draws().Floats({5000000}).Ints({10});
  // Here the reward fits, so the box is asked for once; the refusal must leave both the souls and
  // the earn events untouched.
  EXPECT_FALSE(b.events->ItemOpen(2040004, [&] { return ++asked, false; })) << "no box";
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(b.rig.db->soul, 0);
  EXPECT_TRUE(b.rig.Earnings().empty());

  b.Draws().Floats({5000000}).Ints({10});
  // Starts at a value the balance never has here, so reading 0 afterwards proves that the callback
  // ran, and ran before the ten souls were added.
  int64_t soulWhenTaken = -1;
  EXPECT_TRUE(b.events->ItemOpen(2040004, [&] { return soulWhenTaken = b.rig.db->soul, true; }));
  EXPECT_EQ(soulWhenTaken, 0);
  EXPECT_EQ(b.rig.db->soul, 10);
}

TEST(EventBanner, ShownExactlyWhileAnEventRuns) {
  BoxRig b;
  auto* canvas = b.events->object().GetComponent<ui::Canvas>();
  // Covers hidden, shown, a change from one event straight to another, and hidden again.
  for (int event : {0, 3, 1, 0}) {
    b.game->eventNum = event;
    b.rig.Step();
    EXPECT_EQ(canvas->enabled(), event != 0) << "eventNum " << event;
  }
}

// BoxRig is not used because its constructor steps the world; here the drops must be there as soon
// as the component is added.
TEST(EventBanner, TheEventDropsAreReadyInTableOrderFromCreation) {
  OnTable table;
  testing_support::GameWorld w;
  Events* events = w.world().CreateObject("EventBanner")->AddComponent<Events>();
  ASSERT_EQ(events->eventDropDB.size(), 2u) << "before the first frame";
  EXPECT_EQ(events->eventDropDB[0].itemId, 2040001);
  EXPECT_EQ(events->eventDropDB[1].eventId, 2);
  EXPECT_EQ(events->eventDropDB[1].max, 2);
  EXPECT_FLOAT_EQ(events->eventDropDB[1].rate, 1.5f);
}

}  // namespace
