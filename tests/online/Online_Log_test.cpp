/*
 * Checks the analytics events the log component sends through the fake backend: their names, their
 * parameters in order and the account id they go out under. Make builds an auth component, a
 * Database with known values and the log, then runs one frame so that the log has started before a
 * test calls it. The tests then call the log's methods and compare what the fake recorded.
 */
#include <gtest/gtest.h>

#include "core/save/Database.h"
#include "online/Online_Auth.h"
#include "online/Online_Log.h"
#include "tests/online/OnlineFixture.h"

namespace {

using services::AnalyticsEvent;
using services::EventParameter;

class OnlineLogTest : public testing_support::OnlineFixture {
 protected:
  online::Online_Log* Make(const std::string& uid) {
    auto* auth = world().CreateObject("online_Auth")->AddComponent<online::Online_Auth>();
    auth->object().SetParent(&system->object());
    auth->uid = uid;
    // With an empty uid no user is put on the backend, which gives the tests a log without an
    // account.
    if (!uid.empty()) backend->currentUser = services::User{uid, "", false};
    database = world().CreateObject("Database")->AddComponent<core::Database>();
    // These values come back in the expected events: 321 as "playtime" in each of them, slot 2 and
    // level 17 in "level_up". They differ from each other and from map 5, so swapped parameters
    // would show.
    database->userPlaytime = 321;
    database->slotNum = 2;
    database->slot->lv = 17;
    auto* log = world().CreateObject("Online_Log")->AddComponent<online::Online_Log>();
    log->analytics = backend;
    log->currentMap = [] { return 5; };
    // The log takes its account id during this frame, so auth->uid has to be set before it; a
    // later change has no effect on the log.
    Frames(1);
    return log;
  }
  core::Database* database = nullptr;
};

// "time" (no server time in these tests, so empty) and "playtime" come first.
std::vector<EventParameter> With(std::vector<EventParameter> rest) {
  // The 321 repeats the userPlaytime set in Make; the two must change together.
  std::vector<EventParameter> all{{"time", std::string()}, {"playtime", int64_t{321}}};
  all.insert(all.end(), rest.begin(), rest.end());
  return all;
}

TEST_F(OnlineLogTest, EveryEventCarriesItsNameAndParametersInOrder) {
  online::Online_Log* log = Make("U1");
  EXPECT_EQ(backend->analyticsUserId, "U1");
  using P = EventParameter;
  using S = std::string;
  using I = int64_t;
  // Each call is stored here and run later in the loop, on the one log they share. The expected
  // parameters are listed in sending order, after the two that With puts in front.
  struct Case {
    std::function<void()> call;
    AnalyticsEvent expected;
  } cases[] = {
      {[&] { log->Login(); }, {"login", With({})}},
      {[&] { log->LevelUp(); },
       {"level_up", With({P{"slot", I{2}}, P{"level", I{17}}, P{"map", I{5}}})}},
      {[&] { log->EarnVirtualCurrency("coin", 100, 150, 50, "sell"); },
       {"earn_virtual_currency",
        With({P{"virtual_currency_name", S("coin")}, P{"before", I{100}}, P{"after", I{150}},
              P{"value", I{50}}, P{"where", S("sell")}})}},
      {[&] {
         // The amounts are past the 32-bit range: 9000000000 less 10 is 8999999990, and both must
         // arrive without being cut.
         log->SpendVirtualCurrency("cash", 9000000000, 8999999990, 10, "teleport", "teleport");
       },
       {"spend_virtual_currency",
        With({P{"virtual_currency_name", S("cash")}, P{"before", I{9000000000}},
              P{"after", I{8999999990}}, P{"value", I{10}}, P{"item_name", S("teleport")},
              P{"where", S("teleport")}})}},
      {[&] { log->AdLog("ticket"); }, {"ad", With({P{"type", S("ticket")}})}},
      {[&] { log->AdLog("coin", 500); },
       {"ad", With({P{"type", S("coin")}, P{"currency", I{500}}})}},
      {[&] { log->Equip_Upgrade(1010001, 1, 2, "success"); },
       {"upgrade", With({P{"item", I{1010001}}, P{"before", I{1}}, P{"after", I{2}},
                         P{"result", S("success")}})}},
      {[&] { log->Equip_Enchant(1010001, 5, 4, "degrade"); },
       {"enchant", With({P{"item", I{1010001}}, P{"before", I{5}}, P{"after", I{4}},
                         P{"result", S("degrade")}})}},
      {[&] { log->Equip_Transcendence(1010001, 0, 0, "failed"); },
       {"transcendence", With({P{"item", I{1010001}}, P{"before", I{0}}, P{"after", I{0}},
                               P{"result", S("failed")}})}},
      {[&] { log->Refining(1010001, 3, 4); },
       {"refining", With({P{"item", I{1010001}}, P{"before", I{3}}, P{"after", I{4}}})}},
      {[&] { log->Skill_Enchant(3004, 1, 2); },
       {"skill", With({P{"skill", I{3004}}, P{"before", I{1}}, P{"after", I{2}}})}},
      {[&] { log->EquipmentRandom(10, 1020003, 2); },
       {"equipment_random", With({P{"number", I{10}}, P{"item", I{1020003}}, P{"tier", I{2}}})}},
      {[&] { log->Pet(4, 5, "growth"); },
       {"pet", With({P{"before", I{4}}, P{"after", I{5}}, P{"result", S("growth")}})}},
      {[&] { log->Artifact(1120001, 3); },
       {"artifact", With({P{"item", I{1120001}}, P{"tier", I{3}}})}},
      {[&] { log->Purchase("vx_cash_0", "T-1"); },
       {"purchase", With({P{"product_id", S("vx_cash_0")}, P{"transaction_id", S("T-1")}})}},
  };
  for (const auto& c : cases) {
    size_t before = backend->events.size();
    c.call();
    // Exactly one new event per call. The assertion stops the test otherwise, so the comparison
    // below reads the event of this call and not an older one.
    ASSERT_EQ(backend->events.size(), before + 1) << c.expected.name;
    EXPECT_EQ(backend->events.back(), c.expected) << c.expected.name;
  }
  size_t before = backend->events.size();
  log->Content();
  log->Costume();
  log->Card();
  EXPECT_EQ(backend->events.size(), before) << "these send nothing";
}

TEST_F(OnlineLogTest, NothingIsSentWithoutAnAccountId) {
  online::Online_Log* log = Make("");
  log->Login();
  log->LevelUp();
  log->EarnVirtualCurrency("coin", 0, 1, 1, "quest");
  log->Purchase("vx_cash_0", "T");
  EXPECT_TRUE(backend->events.empty());
}

TEST_F(OnlineLogTest, TheAccountIdIsTakenOnceWhenTheComponentStarts) {
  online::Online_Log* log = Make("U1");
  // Make has already run the first frame with "U1", so this change comes after the id was taken
  // and the event must still carry "U1".
  log->auth->uid = "U2";
  log->Login();
  EXPECT_EQ(log->userId(), "U1");
  EXPECT_EQ(backend->eventUserIds.back(), "U1");
}

}  // namespace
