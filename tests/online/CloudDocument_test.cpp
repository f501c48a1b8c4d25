/*
 * Takes a save through the cloud document and back: Build turns a SaveData into a map of named
 * values, and Read turns such a map into a SaveData. The tests cover a full save, members that
 * stay out of the document, and zeros and empties that Build omits and Read restores as defaults.
 * They also cover loosely typed input that Read accepts, and malformed input that it refuses with
 * the path to the bad member.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "online/CloudDocument.h"
#include "tables/saved/SaveJson.h"

namespace {

using services::Value;
using services::ValueList;
using services::ValueMap;
using namespace tables;
namespace cloud = online::CloudDocument;

std::shared_ptr<EquipmentInfo> Item(int id, const char* uid, int enchant, int random,
                                    std::vector<EquipmentOption> options = {}) {
  return std::make_shared<EquipmentInfo>(id, uid, 1, enchant, 2, 1, random, std::move(options));
}

// Builds a save whose members mostly differ from their defaults, so that one lost on the way shows
// up in the comparison. A member newly added to the document needs such a value here too.
SaveData Populated() {
  SaveData d;
  d.equipmentInfo = {Item(1011000, "a", 5, -3, {{1, 10}, {4, 20}, {11, 3}}),
                     Item(1021000, "b", 0, 0)};
  d.consumeInfo = {std::make_shared<ConsumeInfo>(2010000, "c", 250)};
  d.etcInfo = {std::make_shared<EtcInfo>(3000002, "d", 7)};
  // Cut to 32 bits, 5000000000 would become 705032704 and the -4294967296 below would become 0.
  d.cash = 5000000000;  // above 2^31
  d.coin = -4294967296;
  d.mileage = 1;
  d.soul = 99999;
  d.slotExpand = 2;
  d.slotPackage = 1;
  d.quest = {{101, 0, 3}, {205, 1, 0}};
  d.playtime = 30;
  d.playtimeClear = {1, 0, 1, 0, 0, 0};
  d.achieve = {{101, 0, 1}};
  d.dailyRewardCheck = 1;
  d.dailyReward = 28;
  d.content = {{1, 2}};
  d.purchase = {PurchaseList(500), PurchaseList(300)};
  d.firstPurchase = 1;
  // The place in the array is kept, so an empty text must travel too; dropped, it would move the
  // later texts forward.
  d.limit_Time = {"", "03/01/2025 00:00:00", "", "", "", "", "", "", "", "x"};
  d.ad_Count = {0, 2};
  d.ad_Time = {"", "03/07/2025 10:00:00"};
  d.petLv = 4;
  d.petExp = 55;
  d.card = {{7, 2}};
  d.shopLimit = {{2010000, 1}};
  d.guide = {{1, 2, 1}};
  d.review = 1;
  d.loginTime_10Min = "03/07/2025 14:00:00";
  d.loginTime_Day = "03/07/2025 00:00:00";
  d.loginTime_Week = "03/03/2025 00:00:00";
  d.uid = "player-1";
  d.cloudTime = "03/06/2025 09:00:00";
  d.userPlaytime = 1234;
  d.slots = {std::make_shared<SlotList>(
                 0, 30, 500, 80, 33, 113, 2, 2010000, 2020000, std::vector<SkillList>{{1, 2}},
                 SlotList::SkillButtons{1, 2, 3, 4, 5, 6, 7, 8, 9},
                 std::vector<Story_MainList>{{1, 5, 0}}, EquipmentList{Item(1031000, "e", 3, 10)}),
             std::make_shared<SlotList>(SlotList::Blank())};
  d.slots[1]->id = 2;
  d.transferId = "transfer-7";
  d.grantedTransactions = {"test-3"};
  return d;
}

TEST(CloudDocumentTest, APopulatedSaveComesBackWhole) {
  SaveData original = Populated();
  ValueMap document = cloud::Build(original, "03/07/2025 23:05:09", "1.0.0");
  SaveData back = cloud::Read(document);
  // The save's JSON text stands in for comparing the records member by member. The checks below
  // read some members directly, since one that the JSON writer left out would go unnoticed on both
  // sides.
  EXPECT_EQ(WriteSaveJson(back), WriteSaveJson(original));
  EXPECT_EQ(back.cash, 5000000000);
  EXPECT_EQ(back.equipmentInfo[0]->random, -3);
  EXPECT_EQ(back.limit_Time[1], "03/01/2025 00:00:00");
  EXPECT_EQ(back.limit_Time[0], "");
  EXPECT_EQ(back.slots[0]->skillButton, (SlotList::SkillButtons{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(back.transferId, "transfer-7");
  EXPECT_EQ(back.grantedTransactions, std::vector<std::string>{"test-3"}) << "the ledger travels";
}

TEST(CloudDocumentTest, TheRankingCacheStaysBehind) {
  SaveData original = Populated();
  // These get non-default values first, so finding defaults afterwards shows that the document did
  // not carry them.
  original.rankInfo_Lv = {RankInfo("t", "n", 1, 2, 3, 4, 5)};
  original.rankCheck = 1;
  original.guideReward = 3;
  SaveData back = cloud::Read(cloud::Build(original, "", ""));
  EXPECT_TRUE(back.rankInfo_Lv.empty());
  EXPECT_EQ(back.rankCheck, 0);
  EXPECT_EQ(back.guideReward, 0);
}

TEST(CloudDocumentTest, ZerosAndEmptiesAreLeftOutWhereTheFormatSays) {
  ValueMap empty = cloud::Build(SaveData{}, "ts", "1.0.0");
  std::vector<std::string> names;
  for (const auto& [name, value] : empty) names.push_back(name);
  // The names are compared in order, so this also fixes the order in which the map hands out its
  // members. The four arrays appear even for a new save, because their entries are told apart by
  // position.
  EXPECT_EQ(names, (std::vector<std::string>{"timestamp", "version", "playtimeClear", "ad_Count",
                                             "limit_Time", "ad_Time"}));
  ASSERT_NE(empty.Find("limit_Time"), nullptr);
  EXPECT_EQ(empty.Find("limit_Time")->AsList()->size(), 10u) << "empty texts included";

  SaveData d;
  d.slots = {std::make_shared<SlotList>(SlotList::Blank())};
  // The first item has no enchant and no options, the second no uid and an option with id 0. Those
  // zeros and empties must be missing from the maps, while -3 and 5 stay.
  d.equipmentInfo = {Item(1011000, "u", 0, -3), Item(1021000, "", 0, 0, {{0, 5}})};
  ValueMap document = cloud::Build(d, "", "");
  const ValueMap& slot = *document.Find("slots")->AsList()->at(0).AsMap();
  EXPECT_EQ(slot.Find("id")->ToText(), "0") << "a slot's id always";
  EXPECT_EQ(slot.Find("skillButton")->AsList()->size(), 9u);
  EXPECT_EQ(slot.Find("lv"), nullptr);
  EXPECT_EQ(slot.Find("skill"), nullptr);
  const ValueList& items = *document.Find("equipmentInfo")->AsList();
  const ValueMap& first = *items[0].AsMap();
  EXPECT_EQ(first.Find("enchant"), nullptr);
  EXPECT_EQ(first.Find("random")->ToText(), "-3");
  EXPECT_EQ(first.Find("option"), nullptr) << "no options, no list";
  const ValueMap& second = *items[1].AsMap();
  EXPECT_EQ(second.Find("uid"), nullptr);
  const ValueMap& option = *second.Find("option")->AsList()->at(0).AsMap();
  EXPECT_EQ(option.Find("optionId"), nullptr);
  EXPECT_EQ(option.Find("optionValue")->ToText(), "5");
  SaveData back = cloud::Read(document);
  EXPECT_EQ(back.equipmentInfo[0]->enchant, 0);
  EXPECT_TRUE(back.equipmentInfo[0]->option.empty());
  EXPECT_EQ(back.cash, 0) << "no member, the new record's 0";
}

TEST(CloudDocumentTest, NumbersMayComeAsTextAndShortArraysFillWithZeros) {
  // Text that holds a number is read as one, [4] becomes {4, 0}, a null entry counts as 0 in its
  // place, and an unknown member is passed over.
  SaveData d = cloud::Read(
      ValueMap{{"cash", "12"},
               {"ad_Count", ValueList{Value(4)}},
               {"slots", ValueList{ValueMap{{"skillButton", ValueList{1, nullptr, 3}}}}},
               {"future", "ignored"}});
  EXPECT_EQ(d.cash, 12);
  EXPECT_EQ(d.ad_Count, (std::array<int32_t, 2>{4, 0}));
  EXPECT_EQ(d.slots[0]->skillButton, (SlotList::SkillButtons{1, 0, 3, 0, 0, 0, 0, 0, 0}));
}

TEST(CloudDocumentTest, AMalformedCopyIsRefusedWithTheMemberNamed) {
  // Covers text that is no number, a number too large for its member (2^40), a fraction, and
  // values of the wrong kind. The last case nests three lists to show that the path grows by a
  // name and an index at each level.
  struct Case {
    ValueMap document;
    const char* mentions;
  } cases[] = {
      {{{"cash", "lots"}}, "cash"},
      {{{"petLv", Value(int64_t{1} << 40)}}, "petLv"},
      {{{"review", 1.5}}, "review"},
      {{{"quest", "none"}}, "quest: not a list"},
      {{{"quest", ValueList{Value(5)}}}, "quest[0]: not a map"},
      {{{"playtimeClear", ValueList{1, "x"}}}, "playtimeClear[1]"},
      {{{"slots",
         ValueList{ValueMap{
             {"equipInfo",
              ValueList{ValueMap{{"option", ValueList{ValueMap{{"optionValue", "x"}}}}}}}}}}},
       "slots[0].equipInfo[0].option[0].optionValue"},
  };
  for (const auto& c : cases) {
    // The exception is caught by hand because its text is checked as well; reaching ADD_FAILURE
    // means that Read accepted the document.
    try {
      cloud::Read(c.document);
      ADD_FAILURE() << "read: " << c.mentions;
    } catch (const online::CloudDocumentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

}  // namespace
