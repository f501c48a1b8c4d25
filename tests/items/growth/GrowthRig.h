#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "items/growth/Enchant.h"
#include "items/growth/Refining.h"
#include "items/growth/Reinforce.h"
#include "items/growth/SkillEnchant.h"
#include "items/growth/Transcendence.h"
#include "items/growth/Upgrade.h"
#include "items/inventory/ItemPanel.h"
#include "items/inventory/Slot.h"
#include "tests/progression/ClaimRig.h"
#include "tests/support/ScriptedDraws.h"

namespace items {
inline void PrintTo(const Reinforce::Columns& c, std::ostream* os) {
  *os << "{" << testing::PrintToString(c.label) << ", " << testing::PrintToString(c.before) << ", "
      << testing::PrintToString(c.arrow) << ", " << testing::PrintToString(c.after) << "}";
}
}  // namespace items

namespace testing_support {

// The content of the growth tests: items of the three groups and several tiers, and
// growth tables with round chances and costs.
struct GrowthTables {
  // id, tier, premium, up, attack, defense, hitRate, then hp .. drop and price.
  static constexpr const char* kEquipment =
      "1011001,0,0,10,200,0,0,0,0,0,0,0,0,0,0,0,0,100\n"   // a tier-0 weapon
      "1012002,2,0,10,100,0,0,0,0,0,0,0,0,0,0,0,0,100\n"   // a tier-2 weapon
      "1013003,3,0,10,100,0,0,0,0,0,0,0,0,0,0,0,0,100\n"   // a tier-3 weapon
      "1015005,5,0,10,100,0,0,0,0,0,0,0,0,0,0,0,0,100\n"   // a tier-5 weapon
      "1017007,7,0,10,100,0,0,0,0,0,0,0,0,0,0,0,0,100\n"   // a tier-7 weapon
      "1011100,0,0,10,100,50,0,0,0,0,0,0,0,0,0,0,0,100\n"  // attack and defence
      "1021001,1,0,4,0,50,0,0,0,0,0,0,0,0,0,0,0,100\n"     // a tier-1 armour piece
      "1071001,1,0,4,0,0,30,0,0,0,0,0,0,0,0,0,0,100\n";    // a tier-1 accessory
  // id, rate, enchantCount, price
  static constexpr const char* kUpgrade =
      "0,37,2,1000\n1,60,2,1000\n2,100,1,500\n3,25,4,16000\n4,15,5,32000\n";
  static std::string Enchant();
  static std::string SkillEnchant();
  static constexpr const char* kTranscendence =
      "1,10,15,20,25,30,35,10000,20000,30000,40000,50000,60000\n"
      "2,0,25,30,35,40,45,0,40000,60000,80000,100000,120000\n"
      "3,0,0,40,45,50,55,0,0,90000,120000,150000,180000\n"
      "4,0,0,0,55,60,65,0,0,0,160000,200000,240000\n"
      "5,0,0,0,0,70,75,0,0,0,0,250000,300000\n"
      "6,0,0,0,0,0,85,0,0,0,0,0,360000\n";

  GrowthTables();
  ~GrowthTables();
  GrowthTables(const GrowthTables&) = delete;
  GrowthTables& operator=(const GrowthTables&) = delete;
  FixtureAsset fixture;
};

// A claim rig with the growth windows closed on their canvases, each with its preview
// and its result window laid out as the growth window reads them, the item panel whose
// selection they take, the growth effect panel and counters that note what they hear.
struct GrowthRig : GrowthTables, ClaimRig {
  items::ItemPanel* panel = nullptr;
  items::Upgrade* upgrade = nullptr;
  items::Enchant* enchant = nullptr;
  items::Transcendence* transcendence = nullptr;
  items::Refining* refining = nullptr;
  items::SkillEnchant* skill = nullptr;
  engine::Object* effect = nullptr;  // the growth effect panel
  engine::Object* effectText = nullptr;
  std::vector<int> quests, achievements, guides;
  // The analytics events sent before each save.
  std::vector<size_t> eventsAtSave;

  GrowthRig();

  // A new item of the id in the inventory, selected on the item panel.
  std::shared_ptr<tables::EquipmentInfo> Select(int id, int enchantLevel = 0, int grade = 0,
                                                int transcendenceLevel = 0);
  void Give(int materialId, int n) { items->EtcAdd(materialId, n); }
  ScriptedDraws Draws() { return ItemDraws(world()); }

  static bool Open(const engine::Component& c) { return items::growth::IsOpen(c.object()); }
  static items::Reinforce* ResultView(const engine::Ref<engine::Object>& window);
  // The names of the analytics events sent so far, in order.
  std::vector<std::string> EventNames() const;
  const services::AnalyticsEvent* Last(const std::string& name) const;
  static int64_t IntOf(const services::AnalyticsEvent& e, const std::string& parameter);
  static std::string TextOf(const services::AnalyticsEvent& e, const std::string& parameter);
  // The message panel's texts over the next two seconds, long enough for one message
  // to come and go.
  std::vector<std::string> Said() { return Shown(message, 2); }
  void ClearHeard() {
    quests.clear();
    achievements.clear();
    guides.clear();
  }

 private:
  engine::Object* GrowthWindow(const std::string& name);
  items::Reinforce* View(engine::Object* parent);
};

}  // namespace testing_support
