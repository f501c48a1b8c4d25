// The reference run of the rankings: one backend file seeded by the operators' tool,
// two players on it, each in a data folder of their own, the whole game headless from
// its start-up chain to the ranking window.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/screens/FadeInOut.h"
#include "core/screens/Slots.h"
#include "core/time/TimeCheck.h"
#include "core/time/TimeRules.h"
#include "core/time/TimeServer.h"
#include "field/maps/MapRules.h"
#include "online/Online_Auth.h"
#include "online/rank/Online_Rank.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/services/RankEntry.h"
#include "platform/ui/Text.h"
#include "progression/rank/Rank.h"
#include "tests/support/BackendWorlds.h"
#include "tests/support/ChainRig.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::DaytimeNow;

using services::ValueMap;
using testing_support::ChainRig;
using testing_support::DeviceDriver;

// The seeded entries: 30 of 12 accounts, named by their document ids. Ties on level
// and experience (R02_0 and R03_0: the month-first time puts 01/05/2026 first), on
// combat with one time (R09_1 and R10_1: by id) and with two (R01_2 and R02_2), and
// accounts with two and three slots on a board.
struct Seed {
  // The account is not stored: Json takes it from the id, and the id also serves as the name
  // shown, so a board can be compared with a list of ids.
  const char* id;
  int level, exp, combat;
  const char* time;
};
// Shared by the entries whose place does not depend on time, which leaves the few rows with other
// times to test that tie-break.
constexpr const char* kTime = "02/01/2026 10:00:00";
// Rows run from level 58 down to 32, in the order of the level board. The twentieth is R08_1,
// level 41 with 100 experience; R09_1, level 41 with 50, just misses it. Changing a row means
// checking both expected lists below.
constexpr Seed kSeeds[] = {
    {"R01_0", 58, 0, 120000, kTime},
    {"R02_0", 57, 500, 121000, "01/05/2026 09:00:00"},
    {"R03_0", 57, 500, 122000, "12/31/2025 09:00:00"},
    {"R04_0", 57, 200, 123000, kTime},
    {"R05_0", 56, 0, 124000, kTime},
    {"R05_1", 55, 0, 125000, kTime},
    {"R06_0", 54, 0, 126000, kTime},
    {"R07_0", 53, 0, 127000, kTime},
    {"R08_0", 52, 0, 128000, kTime},
    {"R09_0", 51, 0, 129000, kTime},
    {"R10_0", 50, 0, 130000, kTime},
    {"R11_0", 49, 0, 131000, kTime},
    {"R12_0", 48, 0, 132000, kTime},
    {"R01_1", 47, 0, 133000, kTime},
    {"R02_1", 46, 0, 134000, kTime},
    {"R03_1", 45, 0, 135000, kTime},
    {"R04_1", 44, 0, 136000, kTime},
    {"R06_1", 43, 0, 137000, kTime},
    {"R07_1", 42, 0, 138000, kTime},
    {"R08_1", 41, 100, 139000, kTime},
    {"R09_1", 41, 50, 190000, kTime},
    {"R10_1", 40, 0, 190000, kTime},
    {"R11_1", 39, 0, 141000, kTime},
    {"R12_1", 38, 0, 142000, kTime},
    {"R01_2", 37, 0, 180000, "01/05/2026 09:00:00"},
    {"R02_2", 36, 0, 180000, "12/31/2025 09:00:00"},
    {"R03_2", 35, 0, 143000, kTime},
    {"R04_2", 34, 0, 144000, kTime},
    {"R06_2", 33, 0, 145000, kTime},
    {"R07_2", 32, 0, 146000, kTime},
};

// The first twenty seeds in table order. The last place matters: player A enters with 41 and 101
// to take it from R08_1.
const std::vector<std::string> kLevelBoard = {
    "R01_0", "R02_0", "R03_0", "R04_0", "R05_0", "R05_1", "R06_0", "R07_0", "R08_0", "R09_0",
    "R10_0", "R11_0", "R12_0", "R01_1", "R02_1", "R03_1", "R04_1", "R06_1", "R07_1", "R08_1"};
// The two at 190000 come first, then the two at 180000, then 146000 downwards. R10_0 with 130000
// is last, and R09_0 with 129000 falls just outside.
const std::vector<std::string> kCombatBoard = {
    "R09_1", "R10_1", "R01_2", "R02_2", "R07_2", "R06_2", "R04_2", "R03_2", "R12_1", "R11_1",
    "R08_1", "R07_1", "R06_1", "R04_1", "R03_1", "R02_1", "R01_1", "R12_0", "R11_0", "R10_0"};

std::string Json(const Seed& s) {
  std::string id = s.id;
  // Cut at the last underscore: "R05_1" belongs to "R05", so R05_0 and R05_1 share one account.
  std::string owner = id.substr(0, id.rfind('_'));
  return "{\"time\": \"" + std::string(s.time) + "\", \"uid\": \"" + owner + "\", \"names\": \"" +
         id + "\", \"version\": \"1.0.0\", \"level\": " + std::to_string(s.level) +
         ", \"exp\": " + std::to_string(s.exp) + ", \"combat\": " + std::to_string(s.combat) +
         ", \"costume\": 0, \"pet\": 3}";
}

// The backend as the rankings use it, each call written down.
class CountedBackend : public services::Backend {
 public:
  // Shares ownership of the real backend and forwards to it, so the game gets real answers while
  // the test reads the calls.
  explicit CountedBackend(std::shared_ptr<services::Backend> inner) : inner_(std::move(inner)) {}
  // Labels in call order for reads, writes and board queries. The other methods forward without
  // leaving a label.
  std::vector<std::string> calls;

  void CheckDependencies(services::Callback<services::DependencyStatus> done) override {
    inner_->CheckDependencies(std::move(done));
  }
  bool CreateDefaultApp() override { return inner_->CreateDefaultApp(); }
  std::optional<services::User> CurrentUser() const override { return inner_->CurrentUser(); }
  void SignInAnonymously(services::Callback<services::User> done) override {
    inner_->SignInAnonymously(std::move(done));
  }
  void SignInWithCredential(const services::PlatformCredential& c,
                            services::Callback<services::User> done) override {
    inner_->SignInWithCredential(c, std::move(done));
  }
  void LinkWithCredential(const services::PlatformCredential& c,
                          services::Callback<services::User> done) override {
    inner_->LinkWithCredential(c, std::move(done));
  }
  void GetDocument(const std::string& c, const std::string& id,
                   services::Callback<services::DocumentSnapshot> done) override {
    // The label holds the collection alone, while a write's label adds the id, so that the test
    // can tell whose entry was written.
    calls.push_back("get " + c);
    inner_->GetDocument(c, id, std::move(done));
  }
  void SetDocument(const std::string& c, const std::string& id, ValueMap fields,
                   services::Callback<services::Done> done) override {
    calls.push_back("set " + c + "/" + id);
    inner_->SetDocument(c, id, std::move(fields), std::move(done));
  }
  void CreateDocument(const std::string& c, const std::string& id, ValueMap fields,
                      services::Callback<services::Done> done) override {
    inner_->CreateDocument(c, id, std::move(fields), std::move(done));
  }
  void DeleteDocument(const std::string& c, const std::string& id,
                      services::Callback<services::Done> done) override {
    inner_->DeleteDocument(c, id, std::move(done));
  }
  void Query(const std::string& c, std::vector<services::OrderBy> order, size_t limit,
             services::Callback<std::vector<services::DocumentSnapshot>> done) override {
    // The label has to be worked out before order is moved into the inner call. A query is named
    // by its sort order; whatever is not the level order counts as combat.
    calls.push_back(services::BoardOf(order) == services::RankBoard::Level ? "level board"
                                                                           : "combat board");
    inner_->Query(c, std::move(order), limit, std::move(done));
  }
  void SetAnalyticsUserId(const std::string& uid) override { inner_->SetAnalyticsUserId(uid); }
  void LogEvent(services::AnalyticsEvent event) override { inner_->LogEvent(std::move(event)); }

 private:
  std::shared_ptr<services::Backend> inner_;
};

// One player's run: the start-up chain, the first slot's character at a level, the
// start map, and the ranking window's rankings with their calls counted.
struct Player {
  ChainRig rig;
  // Null until Enter succeeds, as is rank below, so Open and the call checks have to come after
  // it.
  std::shared_ptr<CountedBackend> counted;
  online::Online_Rank* rank = nullptr;

  Player(const std::filesystem::path& folder, const testing_support::ChainRigOptions& options)
      : rig(folder, options) {}

  // Returns false as soon as the slots, the start map or the ranking object is not reached. It
  // sets the slot's level and experience each time, also for a save that already has them.
  bool Enter(int level, int exp) {
    if (!rig.BootToSlots()) return false;
    rig.world().FindObjectOfType<core::Slots>()->Play(0);
    core::Database& db = rig.db();
    db.slot->lv = level;
    db.slot->exp = exp;
    // Saved before the wait for the map, so the character's level is already stored when the
    // rankings look at it.
    db.Save();
    const std::string map = field::MapRules::SceneName(field::MapRules::kStartMap);
    if (!rig.StepUntil([&] { return rig.world().ActiveSceneName() == map; })) return false;
    // A missing fade counts as finished. The result is not checked: this wait merely lets the
    // screen clear before the window is opened.
    rig.StepUntil([] {
      const core::FadeInOut* fade = core::FadeInOut::Instance();
      return !fade || fade->Clear();
    });
    // The search includes inactive objects, since the ranking window has not been opened yet.
    rank = rig.world().FindObjectOfType<online::Online_Rank>(true);
    if (!rank) return false;
    counted = std::make_shared<CountedBackend>(rig.backend);
    // Swapped in after start-up and for the rankings alone, so the calls of the chain and of the
    // test's own DeviceDriver on rig.backend do not appear in the list.
    rank->backend = counted;
    return true;
  }
  // Opens the window and waits for the refresh, if one starts, to end.
  bool Open() {
    // When the boards are still current no refresh starts and the wait ends at once; false means
    // that a refresh did not finish.
    rank->Open();
    return rig.StepUntil([&] { return !rank->refreshing(); });
  }
  std::vector<std::string> Names(const std::vector<tables::RankInfo>& board) {
    std::vector<std::string> names;
    for (const auto& e : board) names.push_back(e.names);
    return names;
  }
  // Goes by position: the row's second child is its name. It relies on Rank sitting on the same
  // object as Online_Rank.
  ui::Text* NameOfRow(size_t row) {
    auto* boards = rank->object().GetComponent<progression::Rank>();
    return boards->content_Lv->children()[row]->children()[1]->GetComponent<ui::Text>();
  }
};

// A refreshes and writes its entry, B enters above everyone and tries forbidden writes, then A
// returns with its old save. The order matters: B's attempts need A's entry to exist, and A's last
// refresh needs B's.
TEST(Rankings, TwoPlayersOnASeededBackendSeeTheBoardsAndWriteOnlyTheirOwn) {
  testing_support::TempDir dir;
  const std::filesystem::path backend = dir / "backend.sqlite";
  for (size_t i = 0; i < std::size(kSeeds); ++i) {
    std::vector<std::string> args = {"--file", backend.string()};
    // The first run creates the file and the other 29 add to it. The options come before the
    // command, giving --file, path, --create, set, rank, id, JSON.
    if (i == 0) args.push_back("--create");
    for (const char* a : {"set", "rank"}) args.push_back(a);
    args.push_back(kSeeds[i].id);
    args.push_back(Json(kSeeds[i]));
    auto run = testing_support::RunProgram(QUOMB_BACKEND_ADMIN, args);
    ASSERT_EQ(run.status, 0) << kSeeds[i].id << ": " << run.err;
  }
  testing_support::LoopbackServer time{testing_support::LoopbackServer::Mode::Reply, DaytimeNow()};
  ASSERT_TRUE(time.ok());
  // Both players get the same backend file and time server but a config folder each, which keeps
  // their accounts apart. The folder is created here because B's profile is written into it before
  // the game starts.
  auto options = [&](const char* user) {
    testing_support::ChainRigOptions o{time.endpoint()};
    o.backendFile = backend;
    o.configFolder = dir / user;
    std::filesystem::create_directories(o.configFolder);
    return o;
  };
  for (const char* folder : {"data-A", "data-B"}) std::filesystem::create_directories(dir / folder);
  // B's games-platform name carries markup.
  const std::string beeName = "<color=red>Bee</color>";
  {
    auto b = options("user-B");
    // The stream is a temporary, closed at the end of this statement, so the profile is complete
    // on disk before B's rig reads it.
    std::ofstream(b.configFolder / "games-platform-profile.json")
        << nlohmann::json{{"id", "local-bee"}, {"name", beeName}, {"accepted", true}}.dump();
  }
  // Kept outside the block: B needs A's uid for its forbidden writes, and A's second run must come
  // back with the same one.
  std::string a;

  {  // A: one refresh, with A's entry written (41 with 101 passes 41 with 100).
    Player p(dir / "data-A", options("user-A"));
    ASSERT_TRUE(p.Enter(41, 101)) << p.rig.system->processText->text;
    a = p.rig.auth().uid;
    ASSERT_TRUE(p.Open());
    // The boards are read twice. The first reading shows that A's 41 and 101 beat the last place,
    // so the entry is written, and the second brings boards that include it.
    EXPECT_EQ(p.counted->calls,
              (std::vector<std::string>{"get banned", "level board", "combat board",
                                        "set rank/" + a + "_0", "level board", "combat board"}));
    std::vector<std::string> level = kLevelBoard;
    // The names list holds player names, so the last seed id is replaced by A's name, not by its
    // document id.
    level.back() = p.rig.auth().playerName;  // A's entry took the 20th place
    EXPECT_EQ(p.Names(p.rig.db().rankInfo_Lv), level);
    EXPECT_EQ(p.Names(p.rig.db().rankInfo_Combat), kCombatBoard);
    EXPECT_EQ(p.rig.db().rankCheck, 1);
    EXPECT_FALSE(p.rank->rankProcess->activeSelf());
    // The save holds them.
    p.rig.db().Load();
    EXPECT_EQ(p.Names(p.rig.db().rankInfo_Combat), kCombatBoard);
    DeviceDriver driver(p.rig.runner, p.rig.backend);
    auto own = driver.Get("rank", a + "_0");
    ASSERT_TRUE(own.value.exists);
    EXPECT_EQ(*own.value.fields.Find("level")->AsInt(), 41);
    // The time was written by the game, so its value is not known here; the check is that it can
    // be read back in the stored format.
    EXPECT_TRUE(core::TimeRules::ReadStored(*own.value.fields.Find("time")->AsText()));
    // The count is taken after the refresh. A second Open has to leave it unchanged, with
    // rankCheck at 1 holding back another refresh.
    const size_t calls = p.counted->calls.size();
    ASSERT_TRUE(p.Open());
    EXPECT_EQ(p.counted->calls.size(), calls) << "a second opening within the window";
  }

  {  // B: its entry at level 60; its writes for A, as A and past the caps are refused.
    Player p(dir / "data-B", options("user-B"));
    ASSERT_TRUE(p.Enter(60, 0)) << p.rig.system->processText->text;
    const std::string b = p.rig.auth().uid;
    ASSERT_NE(b, a);
    ASSERT_TRUE(p.Open());
    DeviceDriver driver(p.rig.runner, p.rig.backend);
    // Starts from a complete entry at level 60 and lets the case change one thing, so that a
    // refusal can be put down to that change or to the owner.
    auto entry = [](const std::string& uid, auto change) {
      ValueMap e = testing_support::RankEntry(uid, 60, 0, 999999, kTime);
      change(e);
      return e;
    };
    // Whole field maps are kept, so a refused write that altered even one field would show in the
    // comparison.
    const ValueMap beforeA = driver.Get("rank", a + "_0").value.fields;
    const ValueMap beforeB = driver.Get("rank", b + "_0").value.fields;
    // The first case writes to A's document, the second puts A's uid under B's id, the third goes
    // one above level 60 and the fourth sends the number as text.
    struct Refused {
      const char* what;
      std::string id;
      ValueMap fields;
    } refused[] = {
        {"A's entry", a + "_0", entry(a, [](ValueMap&) {})},
        {"A's uid in its own", b + "_1", entry(a, [](ValueMap&) {})},
        {"level 61", b + "_0", entry(b, [](ValueMap& e) { e.Set("level", 61); })},
        {"a text level", b + "_0", entry(b, [](ValueMap& e) { e.Set("level", "60"); })},
    };
    for (const auto& r : refused)
      EXPECT_FALSE(driver.Set("rank", r.id, r.fields).succeeded()) << r.what;
    EXPECT_EQ(driver.Get("rank", a + "_0").value.fields, beforeA);
    EXPECT_EQ(driver.Get("rank", b + "_0").value.fields, beforeB);
    // Slot 1 of B had no entry before, so a refused write must not leave a new document behind.
    EXPECT_FALSE(driver.Get("rank", b + "_1").value.exists);
  }

  {  // A again: within the window nothing is read; once the guard clears it, B shows.
    // The same data folder brings back the save with its rankCheck mark, and the same config
    // folder brings back the account.
    Player p(dir / "data-A", options("user-A"));
    ASSERT_TRUE(p.Enter(41, 101)) << p.rig.system->processText->text;
    ASSERT_EQ(p.rig.auth().uid, a);
    ASSERT_TRUE(p.Open());
    EXPECT_TRUE(p.counted->calls.empty()) << "the save's mark holds across a restart";
    auto* guard = p.rig.system->object().FindChild("TimeCheck")->GetComponent<core::TimeCheck>();
    auto now = core::TimeServer::Instance()->ServerTime();
    // Passes a time one minute beyond the reset period, so the mark is cleared without a real
    // wait.
    guard->RankCheckReset(core::TimeRules::AddSeconds(now, core::TimeRules::kRankResetPeriod + 60));
    ASSERT_EQ(p.rig.db().rankCheck, 0);
    ASSERT_TRUE(p.Open());
    // B at the top pushes A off the level board; A's entry is not written again.
    EXPECT_EQ(p.counted->calls,
              (std::vector<std::string>{"get banned", "level board", "combat board"}));
    ASSERT_FALSE(p.rig.db().rankInfo_Lv.empty());
    EXPECT_EQ(p.rig.db().rankInfo_Lv[0].names, beeName);
    EXPECT_EQ(p.NameOfRow(0)->text, beeName) << "shown as typed";
    // With rich text off the label shows the tags as letters; with it on, the player's name could
    // colour the row.
    EXPECT_FALSE(p.NameOfRow(0)->richText);
    EXPECT_EQ(p.rig.db().rankCheck, 1);
  }
}

}  // namespace
