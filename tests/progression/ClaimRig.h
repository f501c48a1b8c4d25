#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "items/store/ItemDatabase.h"
#include "online/Online_Auth.h"
#include "online/Online_Log.h"
#include "platform/loc/TermTable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progression/achievements/Achievement.h"
#include "progression/quests/Quest.h"
#include "tables/Content.h"
#include "tests/support/FakeBackend.h"
#include "tests/support/FixtureAsset.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SaveFixture.h"

namespace testing_support {

// While it lives, the content is an asset of this table's rows (and the row of the
// slot table the item store needs); the shipped content comes back afterwards.
struct OnTables {
  OnTables(const std::string& table, const std::string& rows) {
    fixture.Rows("slot", "40,5,100\n").Rows(table, rows);
    tables::OpenContent(fixture.Build());
  }
  ~OnTables() { tables::OpenContent(); }
  OnTables(const OnTables&) = delete;
  OnTables& operator=(const OnTables&) = delete;
  FixtureAsset fixture;
};

// What a claim touches, on the content that is open: Database and the item store on
// one object over preferences in memory, the message panels, the signed-in account
// with analytics on a fake backend, and the quest and achievement managers on closed
// windows. A character of slot 0 is made as the game makes one; the saved achievement
// rows given are in place before the achievements start.
struct ClaimRig : GameWorld {
  static constexpr const char* kClaimTerms =
      "key,English,Korean\n"
      "Achieve/achieve_Text_0,Bonus,보너스\n"
      "Achieve/achieve_Text_1,Progress,달성률\n";

  std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>(world().dispatcher());
  core::Database* db = nullptr;
  items::ItemDatabase* items = nullptr;
  core::PanelManager* panels = nullptr;
  engine::Object* message = nullptr;
  engine::Object* ingame = nullptr;
  progression::Quest* quest = nullptr;
  progression::Achievement* achievement = nullptr;

  explicit ClaimRig(std::vector<tables::AchievementList> achieve = {}) {
    loc->SetTable(std::make_shared<const loc::TermTable>(loc::TermTable::FromText(kClaimTerms)));
    engine::Object* system = world().CreateObject("SystemManager");
    system->AddComponent<core::SystemManager>()->SetEnabled(false);
    world().CreateObject("online_Auth", system)->AddComponent<online::Online_Auth>()->uid =
        "player-1";
    // The backend's rules keep events under the signed-in account.
    backend->currentUser = services::User{"player-1", "", false};
    world().CreateObject("Online_Log", system)->AddComponent<online::Online_Log>()->analytics =
        backend;
    engine::Object* kept = world().CreateObject("Database");
    db = kept->AddComponent<core::Database>();
    items = kept->AddComponent<items::ItemDatabase>();
    db->WireItemStore();
    db->storage = {prefs, {}, TestSaveCipher()};
    db->Load_Slot();
    db->achieve = std::move(achieve);
    engine::Object* ui = world().CreateObject("UI");
    message = Panel("Panel_Message", ui);
    ingame = Panel("Panel_MessageIngame", ui);
    for (auto* p : {message, ingame}) p->SetActive(false);
    panels = ui->AddComponent<core::PanelManager>();
    panels->Panel_Message = message->ref();
    panels->Panel_MessageIngame = ingame->ref();
    quest = Window("Quest")->AddComponent<progression::Quest>();
    quest->red = world().CreateObject("QuestRed")->ref();
    engine::Object* window = Window("Achievement");
    achievement = window->AddComponent<progression::Achievement>();
    achievement->red = world().CreateObject("AchievementRed")->ref();
    achievement->rateText =
        world().CreateObject("Rate", window)->AddComponent<ui::Text>()->ref<ui::Text>();
    achievement->effectText =
        world().CreateObject("Effect", window)->AddComponent<ui::Text>()->ref<ui::Text>();
    Step();
  }

  engine::Object* Window(const std::string& name) {
    engine::Object* o = world().CreateObject(name);
    o->AddComponent<ui::Canvas>()->SetEnabled(false);
    return o;
  }

  // The save as it stands in the preferences; unchanged when nothing was saved.
  std::string Stored() { return prefs->GetString("data"); }

  // The texts a panel shows over the next seconds, in order, each once.
  std::vector<std::string> Shown(engine::Object* panel, double seconds = 3) {
    std::vector<std::string> seen;
    std::string last;
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      Step();
      std::string now = panel->activeSelf() ? PanelText(panel)->text : "";
      if (now != last && !now.empty()) seen.push_back(now);
      last = now;
    }
    return seen;
  }
  static std::string Message(const std::string& key) { return "Message/message_" + key; }

  // Pieces of one id in the inventory: the stacks' quantities, or the equipment items.
  int Pieces(int id) const {
    int n = 0;
    for (const auto& s : items->etcInfo) n += s->id == id ? s->quantity : 0;
    for (const auto& s : items->consumeInfo) n += s->id == id ? s->quantity : 0;
    for (const auto& e : items->equipmentInfo) n += e->id == id ? 1 : 0;
    return n;
  }
  // Fills the inventory with equipment until `free` cells are left.
  void LeaveFreeCells(int free) {
    while (items->FreeCells() > free) items->EquipmentStaticAdd(1011000);
  }
  // The analytics events named earn_virtual_currency sent so far.
  std::vector<services::AnalyticsEvent> Earnings() const {
    std::vector<services::AnalyticsEvent> out;
    for (const auto& e : backend->events)
      if (e.name == services::analytics::kEventEarnVirtualCurrency) out.push_back(e);
    return out;
  }
};

}  // namespace testing_support
