// The online rankings' refresh against the fake backend, whose successes apply the
// backends' rules: when the own entry is written, the chain from the ban read to the
// second reading, what ends a refresh, and the entries that are left out.
#include "online/rank/Online_Rank.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "core/time/TimeCheck.h"
#include "items/store/ItemDatabase.h"
#include "online/Online_Auth.h"
#include "online/rank/RankBoards.h"
#include "online/rank/RankDocument.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/services/NullDeviceSystem.h"
#include "platform/services/RankEntry.h"
#include "platform/storage/MemoryPreferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/support/BackendWorlds.h"
#include "tests/support/FakeBackend.h"
#include "tests/support/SaveFixture.h"

namespace {

using services::ValueList;
using services::ValueMap;
using testing_support::ScriptedOutcome;

constexpr const char* kUid = "A";
constexpr const char* kTime = "03/07/2026 10:00:00";

// The boards' drawing, counted.
struct CountedBoards : online::RankBoards {
  int made = 0, drawn = 0;
  void SlotMake_Lv(int n) override { made += n; }
  void SlotMake_Combat(int n) override { made += n; }
  void Setting_Lv() override { ++drawn; }
  void Setting_Combat() override {}
};

// The ranking window of account A over the fake backend: a held-still start-up manager
// with the signed-in account, Database with a level-30 character in slot 0, the
// message panel, and the window with its drawing and the rankings. The server time is
// valid unless a test clears it.
struct RankRig {
  engine::HeadlessRunner runner;
  std::shared_ptr<testing_support::FakeBackend> backend =
      std::make_shared<testing_support::FakeBackend>(runner.world().dispatcher());
  std::shared_ptr<services::NullDeviceSystem> deviceSystem =
      std::make_shared<services::NullDeviceSystem>();
  std::shared_ptr<services::Device> device = std::make_shared<services::Device>(deviceSystem);
  online::RankCharacter character{0, 30, 5000, 1000, 0, 0, {}};
  std::string serverTime = kTime;
  online::Online_Auth* auth = nullptr;
  core::Database* db = nullptr;
  engine::Object* message = nullptr;
  CountedBoards* boards = nullptr;
  online::Online_Rank* rank = nullptr;

  RankRig() {
    engine::World& w = runner.world();
    engine::ConstructionScope scope(w);
    engine::Object* system = w.CreateObject("SystemManager");
    system->AddComponent<core::SystemManager>()->SetEnabled(false);
    auth = w.CreateObject("online_Auth", system)->AddComponent<online::Online_Auth>();
    auth->uid = kUid;
    auth->playerName = "Alpha";
    backend->currentUser = services::User{kUid, "Alpha", false};
    engine::Object* root = w.CreateObject("GameRoot");
    db = root->AddComponent<core::Database>();
    root->AddComponent<items::ItemDatabase>();
    db->WireItemStore();
    db->storage = {
        std::make_shared<storage::MemoryPreferences>(), {}, testing_support::TestSaveCipher()};
    db->Load_Slot();
    message = w.CreateObject("Panel_Message", root);
    w.CreateObject("Text", w.CreateObject("Frame", message))->AddComponent<ui::Text>();
    message->SetActive(false);
    root->AddComponent<core::PanelManager>()->Panel_Message = message->ref();
    engine::Object* window = w.CreateObject("Rank");
    window->AddComponent<ui::Canvas>()->SetEnabled(false);
    boards = window->AddComponent<CountedBoards>();
    rank = window->AddComponent<online::Online_Rank>();
    engine::Object* process = w.CreateObject("RankProcess", window);
    process->SetActive(false);
    rank->rankProcess = process->ref();
    rank->backend = backend;
    rank->device = device;
    rank->appVersion = "1.0.0";
    rank->character = [this] { return character; };
    rank->timestamp = [this] { return serverTime; };
  }

  // Another player's entry on the boards, as their game wrote it.
  void Entry(const std::string& id, int level, int exp, int combat,
             const std::string& time = "01/02/2026 10:00:00") {
    std::string owner = id.substr(0, id.rfind('_'));
    backend->documents[{"rank", id}] = testing_support::RankEntry(owner, level, exp, combat, time);
  }
  // Twenty entries of other accounts: the 20th by level at level 30 with 5000
  // experience, the 20th by combat at 1000.
  void FullBoards() {
    for (int i = 0; i < 19; ++i) Entry("P" + std::to_string(i) + "_0", 31 + i, 0, 2000 + i);
    Entry("Last_0", 30, 5000, 1000);
  }
  // Opens the window and steps until the refresh has ended (or the frames run out).
  void Refresh(int frames = 30) {
    rank->Open();
    for (int i = 0; i < frames && (i < 2 || rank->refreshing()); ++i) runner.Step(1);
  }
  bool Written() const { return backend->documents.count({"rank", EntryId()}) == 1; }
  std::string EntryId() const { return std::string(kUid) + "_" + std::to_string(character.slot); }
  int Calls(const std::string& op) const {
    int n = 0;
    for (const auto& c : backend->calls()) n += c == op;
    return n;
  }
  bool ProcessShown() const { return rank->rankProcess->activeSelf(); }
  // The message on show once the panels have had their frames.
  std::string Message() {
    runner.Step(2);
    return message->activeSelf()
               ? message->children()[0]->children()[0]->GetComponent<ui::Text>()->text
               : "";
  }
  bool WindowOpen() const { return rank->object().GetComponent<ui::Canvas>()->enabled(); }
};

// The own entry is written unless it is not on a board, the level board is full, its
// last entry is at least as high (not the same level with less experience) and the
// combat board's last entry has at least the character's combat power.
TEST(Online_Rank, TheOwnEntryIsWrittenWhenItBelongsOnABoard) {
  struct Case {
    const char* what;
    bool full;
    int slot, level, exp, combat;
    const char* onBoard;  // an entry of the account already on the boards, or ""
    bool written;
  } cases[] = {
      {"fewer than 20 entries", false, 0, 1, 0, 0, "", true},
      {"level 30 with 5001 experience passes 30 with 5000", true, 0, 30, 5001, 10, "", true},
      {"level 30 with 5000: combat 1000 does not beat 1000", true, 0, 30, 5000, 1000, "", false},
      {"level 30 with 5000: combat 1001 beats 1000", true, 0, 30, 5000, 1001, "", true},
      {"a higher level", true, 0, 31, 0, 0, "", true},
      {"a lower level and less combat", true, 0, 29, 9999, 999, "", false},
      {"its own entry on a board is always written again", true, 0, 1, 0, 0, "A_0", true},
      {"another slot's entry is not this slot's", true, 2, 1, 0, 0, "A_0", false},
  };
  for (const auto& c : cases) {
    RankRig r;
    if (c.full) r.FullBoards();
    if (*c.onBoard) r.Entry(c.onBoard, 60, 0, 99999);
    r.character = {c.slot, c.level, c.exp, c.combat, 0, 0, {}};
    r.Refresh();
    EXPECT_EQ(r.Written(), c.written) << c.what;
    EXPECT_EQ(r.Calls("Query"), c.written ? 4 : 2) << c.what << ": read again after a write";
    EXPECT_EQ(r.db->rankCheck, 1) << c.what;
    EXPECT_FALSE(r.ProcessShown()) << c.what;
    EXPECT_FALSE(r.rank->refreshing()) << c.what;
  }
}

TEST(Online_Rank, ARefreshReadsTheBanThenBothBoardsWritesAndReadsThemAgain) {
  RankRig r;
  r.Entry("B_0", 40, 10, 300, "12/31/2025 10:00:00");
  r.Entry("B_1", 40, 10, 900, "01/05/2026 10:00:00");  // two slots of one account
  r.character.equipInfo = {std::make_shared<tables::EquipmentInfo>(
      1010000, "u1", 0, 3, 2, 0, -4, std::vector<tables::EquipmentOption>{{1, 7}, {2, 0}})};
  r.character.costume = 2;
  r.character.pet = 12;
  r.Refresh();
  EXPECT_EQ(r.backend->calls(), (std::vector<std::string>{"GetDocument", "Query", "Query",
                                                          "SetDocument", "Query", "Query"}));
  ASSERT_EQ(r.db->rankInfo_Lv.size(), 3u);
  // Equal level and experience: the time text, which begins with the month, decides.
  EXPECT_EQ(r.db->rankInfo_Lv[0].time, "01/05/2026 10:00:00");
  EXPECT_EQ(r.db->rankInfo_Lv[1].time, "12/31/2025 10:00:00");
  EXPECT_EQ(r.db->rankInfo_Lv[2].names, "Alpha");
  ASSERT_EQ(r.db->rankInfo_Combat.size(), 3u);
  EXPECT_EQ(r.db->rankInfo_Combat[0].combat, 1000);
  EXPECT_EQ(r.db->rankInfo_Combat[0].costume, 2);
  EXPECT_EQ(r.db->rankInfo_Combat[0].pet, 12);
  ASSERT_EQ(r.db->rankInfo_Combat[0].equipInfo.size(), 1u);
  EXPECT_EQ(r.db->rankInfo_Combat[0].equipInfo[0]->random, -4);
  EXPECT_EQ(r.db->rankInfo_Combat[0].equipInfo[0]->option.size(), 2u);
  const ValueMap& own = r.backend->documents.at({"rank", "A_0"});
  EXPECT_EQ(*own.Find("time")->AsText(), kTime);
  EXPECT_EQ(*own.Find("uid")->AsText(), kUid);
  EXPECT_EQ(*own.Find("version")->AsText(), "1.0.0");
  EXPECT_EQ(r.db->rankCheck, 1);
  EXPECT_GE(r.boards->drawn, 1);
  EXPECT_EQ(r.boards->made, 40) << "twenty rows a board, made when the window is";
  // The save holds the boards.
  r.db->Load();
  EXPECT_EQ(r.db->rankInfo_Lv.size(), 3u);
}

TEST(Online_Rank, TheEntryIsBuiltWithOnlyTheMembersThatSaySomething) {
  online::RankCharacter bare{1, 12, 34, 56, 0, 0, {}};
  ValueMap entry = online::RankDocument::Build(bare, {kTime, "A", "Alpha", "1.0.0"});
  EXPECT_EQ(entry.Find("equipInfo"), nullptr) << "nothing worn, no list";
  EXPECT_EQ(services::CheckRankEntry(entry, "A"), "") << "the backends take it";
  auto worn = std::make_shared<tables::EquipmentInfo>(1010000, "u", 1, 0, 0, 0, 0,
                                                      std::vector<tables::EquipmentOption>{});
  auto withOptions = std::make_shared<tables::EquipmentInfo>(
      1020000, "v", 0, 5, 0, 0, 0, std::vector<tables::EquipmentOption>{{3, 0}});
  online::RankCharacter dressed = bare;
  dressed.equipInfo = {worn, withOptions};
  entry = online::RankDocument::Build(dressed, {kTime, "A", "Alpha", "1.0.0"});
  const ValueList& items = *entry.Find("equipInfo")->AsList();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(*items[0].AsMap(), (ValueMap{{"id", 1010000}})) << "no zeros, no lock, no uid";
  EXPECT_EQ(*items[1].AsMap(), (ValueMap{{"id", 1020000},
                                         {"enchant", 5},
                                         {"option", ValueList{ValueMap{{"optionId", 3}}}}}));
}

// Another player's entry is outside input: one whose members do not read is left
// out, the rest keep their order.
TEST(Online_Rank, AnEntryThatDoesNotReadIsLeftOutAndTheOthersStay) {
  auto bad = [](auto change) {
    ValueMap e = testing_support::RankEntry("X", 50, 0, 5000, kTime);
    change(e);
    return e;
  };
  struct Case {
    const char* what;
    ValueMap fields;
  } cases[] = {
      {"a text level", bad([](ValueMap& e) { e.Set("level", "50"); })},
      {"a level past 32 bits", bad([](ValueMap& e) { e.Set("level", int64_t{1} << 32); })},
      {"a double combat", bad([](ValueMap& e) { e.Set("combat", 5000.0); })},
      {"a name that is a number", bad([](ValueMap& e) { e.Set("names", 7); })},
      {"worn items that are no list", bad([](ValueMap& e) { e.Set("equipInfo", "sword"); })},
      {"a worn item that is no map", bad([](ValueMap& e) { e.Set("equipInfo", ValueList{1}); })},
      {"an option of text", bad([](ValueMap& e) {
         e.Set("equipInfo",
               ValueList{ValueMap{{"option", ValueList{ValueMap{{"optionId", "x"}}}}}});
       })},
  };
  for (const auto& c : cases) {
    RankRig r;
    r.Entry("B_0", 40, 0, 400);
    r.Entry("C_0", 20, 0, 200);
    r.backend->documents[{"rank", "X_0"}] = c.fields;  // past the rules, as a damaged store
    r.Refresh();
    std::vector<int> levels;
    for (const auto& e : r.db->rankInfo_Lv) levels.push_back(e.level);
    EXPECT_EQ(levels, (std::vector<int>{40, 30, 20})) << c.what;
    EXPECT_EQ(r.db->rankInfo_Combat.size(), 3u) << c.what;
    EXPECT_EQ(r.db->rankCheck, 1) << c.what;
    EXPECT_FALSE(r.ProcessShown()) << c.what << ": the indicator goes";
  }
  std::string why;
  EXPECT_TRUE(online::RankDocument::Read(ValueMap{{"level", 3}}, &why)) << "absent members are 0";
}

// A failed read ends the refresh with a word and leaves the boards in the save; a
// failed write still reads the boards again.
TEST(Online_Rank, WhatEndsARefreshAndWhatDoesNot) {
  struct Case {
    const char* what;
    const char* op;
    int calls;  // the op's calls that succeed before the fault
    bool ends;
    int queries;
  } cases[] = {
      {"the ban read fails", "GetDocument", 0, true, 0},
      {"the level board fails", "Query", 0, true, 2},
      {"the combat board fails", "Query", 1, true, 2},
      {"the second reading fails", "Query", 2, true, 4},
      {"the write fails", "SetDocument", 0, false, 4},
  };
  for (const auto& c : cases) {
    RankRig r;
    r.Entry("B_0", 40, 0, 400);
    r.db->rankInfo_Lv = {tables::RankInfo("01/01/2026 00:00:00", "Cached", 9, 0, 9, 0, 0)};
    for (int i = 0; i < c.calls; ++i) r.backend->Script(c.op, ScriptedOutcome::Succeed());
    r.backend->Script(c.op, ScriptedOutcome::Fault());
    r.Refresh();
    EXPECT_FALSE(r.rank->refreshing()) << c.what;
    EXPECT_FALSE(r.ProcessShown()) << c.what << ": the indicator goes";
    EXPECT_EQ(r.Calls("Query"), c.queries) << c.what;
    EXPECT_EQ(r.db->rankCheck, c.ends ? 0 : 1) << c.what;
    EXPECT_EQ(r.Message().find("etc_RankFailed") != std::string::npos, c.ends) << c.what;
    if (c.ends && c.queries < 4) {
      ASSERT_EQ(r.db->rankInfo_Lv.size(), 1u) << c.what;
      EXPECT_EQ(r.db->rankInfo_Lv[0].names, "Cached") << c.what << ": the cache stays";
    }
  }
  RankRig again;
  again.backend->Script("GetDocument", ScriptedOutcome::Fault());
  again.Refresh();
  again.Refresh();
  EXPECT_EQ(again.db->rankCheck, 1) << "the next opening starts a new refresh";
}

TEST(Online_Rank, OpeningDuringARefreshOnlyShowsTheWindow) {
  RankRig r;
  r.backend->Script("Query", ScriptedOutcome::Succeed().After(5));
  r.rank->Open();
  r.runner.Step(2);
  ASSERT_TRUE(r.rank->refreshing());
  r.rank->Back();
  r.rank->Open();
  r.rank->Open();
  EXPECT_TRUE(r.WindowOpen());
  for (int i = 0; i < 40 && r.rank->refreshing(); ++i) r.runner.Step(1);
  EXPECT_EQ(r.Calls("GetDocument"), 1);
  EXPECT_EQ(r.Calls("Query"), 4) << "one refresh: two readings";
  EXPECT_EQ(r.db->rankCheck, 1);
}

// Within the clock guard's 30 minutes the window shows the boards it has; once the
// guard clears the mark, the next opening refreshes.
TEST(Online_Rank, ARefreshComesOncePerThirtyMinuteWindow) {
  RankRig r;
  r.Refresh();
  ASSERT_EQ(r.db->rankCheck, 1);
  const size_t calls = r.backend->calls().size();
  r.Refresh();
  EXPECT_EQ(r.backend->calls().size(), calls) << "a second opening reads nothing";
  EXPECT_TRUE(r.WindowOpen());
  auto* guard = r.runner.world().CreateObject("TimeCheck")->AddComponent<core::TimeCheck>();
  r.db->loginTime_10Min = "03/07/2026 10:00:00";
  guard->RankCheckReset({2026, 3, 7, 10, 30, 0});
  EXPECT_EQ(r.db->rankCheck, 1) << "30 minutes are not past";
  guard->RankCheckReset({2026, 3, 7, 10, 30, 1});
  ASSERT_EQ(r.db->rankCheck, 0);
  r.Refresh();
  EXPECT_GT(r.backend->calls().size(), calls);
  EXPECT_EQ(r.db->rankCheck, 1);
}

TEST(Online_Rank, AGuestIsToldAnAccountIsNeededAndTheWindowStaysClosed) {
  RankRig r;
  r.auth->guest = true;
  r.rank->Open();
  r.runner.Step(2);
  EXPECT_NE(r.Message().find("etc_NeedAccount"), std::string::npos) << r.Message();
  EXPECT_FALSE(r.WindowOpen());
  EXPECT_TRUE(r.backend->calls().empty());
}

TEST(Online_Rank, ABannedAccountEndsTheAppWhenARefreshStarts) {
  RankRig r;
  r.backend->documents[{"banned", kUid}] = {{"reason", "cheat"}};
  r.Refresh();
  EXPECT_TRUE(r.device->quitRequested());
  EXPECT_EQ(r.Calls("Query"), 0);
  EXPECT_FALSE(r.Written());
}

TEST(Online_Rank, ADevelopmentRunReadsNoBanAndRanksAsUsual) {
  RankRig r;
  r.backend->documents[{"banned", kUid}] = {{"reason", "cheat"}};
  r.rank->developmentRun = true;
  r.Refresh();
  EXPECT_EQ(r.Calls("GetDocument"), 0);
  EXPECT_FALSE(r.device->quitRequested());
  EXPECT_EQ(r.Calls("Query"), 4);
}

// The entry orders the ties of a board by its time: none is written before the
// server has told the time.
TEST(Online_Rank, TheEntryWaitsForAValidServerTime) {
  RankRig r;
  r.serverTime = "";
  r.Refresh(20);
  EXPECT_EQ(r.Calls("SetDocument"), 0);
  EXPECT_TRUE(r.rank->refreshing());
  EXPECT_TRUE(r.ProcessShown());
  r.serverTime = "01/01/0001 09:00:00";  // the year before the first poll
  r.runner.Step(5);
  EXPECT_EQ(r.Calls("SetDocument"), 0);
  r.serverTime = kTime;
  for (int i = 0; i < 20 && r.rank->refreshing(); ++i) r.runner.Step(1);
  EXPECT_TRUE(r.Written());
  EXPECT_EQ(r.db->rankCheck, 1);
}

}  // namespace
