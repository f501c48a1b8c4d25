/*
 * Fixes the JSON text form of SaveData in both directions. Populated builds a record in memory and
 * kGolden spells out its exact text; WriteSaveJson must turn the first into the second, and
 * ReadSaveJson must bring it back. Other tests feed the reader partial, oversized and malformed
 * texts to separate what is filled with defaults from what is refused with a SaveFormatError. The
 * last test compares the writer with the nlohmann JSON library as an independent judge.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tables/saved/SaveJson.h"

namespace {

using namespace tables;

// The numbers after the uid are locks, enchant, upgrade, transcendence and random, as kSword
// spells them. Both must change together, and kGolden contains that text twice: once in the item
// list and once in the slot.
std::shared_ptr<EquipmentInfo> Sword() {
  return std::make_shared<EquipmentInfo>(1011000, "0f8fad5b-d9cb-469f-a165-70867728950e", 1, 5, 2,
                                         1, -3,
                                         std::vector<EquipmentOption>{{1, 10}, {4, 20}, {11, 3}});
}

// Sets every member except guideReward, cloudTime and rankInfo_Combat, which stay at their
// defaults. The values mostly differ from their neighbours', so two swapped members would show in
// the golden text.
SaveData Populated() {
  SaveData d;
  d.equipmentInfo = {
      Sword(), std::make_shared<EquipmentInfo>(1070000, "7c9e6679-7425-40de-944b-e07fc1f90ae7", 0,
                                               0, 0, 0, 10, std::vector<EquipmentOption>{})};
  d.consumeInfo = {std::make_shared<ConsumeInfo>(2010000, "c", 200)};
  d.etcInfo = {std::make_shared<EtcInfo>(3010000, "e", 7)};
  d.cash = 5000000000;  // beyond 32 bits: the currencies are 64-bit
  d.coin = -3;          // a negative balance is a reachable state
  d.mileage = 7;
  d.soul = 8;
  d.slotExpand = 2;
  d.slotPackage = 1;
  d.quest = {QuestList(5, 0, 3)};
  d.playtime = 90;
  d.playtimeClear = {1, 1, 0, 0, 0, 0};
  d.achieve = {AchievementList(101, 0, 1)};
  d.dailyRewardCheck = 1;
  d.dailyReward = 3;
  d.content = {ContentList(100, 1)};
  d.purchase = {PurchaseList(500)};
  d.firstPurchase = 2;
  // Only the first of ten entries is set; the other nine are still written, as empty texts.
  d.limit_Time[0] = "12/30/2026 07:00:00";
  d.ad_Count = {3, 0};
  d.ad_Time[0] = "12/30/2026 08:00:00";
  d.petLv = 4;
  d.petExp = 55;
  d.card = {CardList(7, 2)};
  d.shopLimit = {ShopLimit(2010000, 1)};
  d.guide = {GuideList(1, 2, 1)};
  d.review = 1;
  d.loginTime_10Min = "12/30/2026 07:30:00";
  d.loginTime_Day = "12/30/2026 00:00:00";
  d.loginTime_Week = "12/28/2026 00:00:00";
  d.uid = "player-1";
  d.userPlaytime = 1234;
  // The first nine numbers are id, lv, hp, mp, exp, map, costumeEquip, hpPotion and mpPotion.
  // Sword() is called anew here, so the slot's item is a separate object with the same contents as
  // the one in equipmentInfo, and the text repeats it in full instead of referring to it.
  d.slots = {std::make_shared<SlotList>(
      0, 12, 500, 80, 33, 113, 0, 2010000, 2020000, std::vector<SkillList>{{1, 2}},
      SlotList::SkillButtons{1, 0, 0, 0, 0, 0, 0, 0, 0}, std::vector<Story_MainList>{{1, 5, 0}},
      EquipmentList{Sword()})};
  d.rankInfo_Lv = {RankInfo("12/30/2026 07:00:00", "\xC3\x9Cnal", 60, 10, 9999, 1, 3)};
  d.rankCheck = 1;
  d.transferId = "9b2e6c1a-0d4f-4a57-8c3e-2f1b7a6d5e40";
  d.grantedTransactions = {"test-1", "test-2"};
  return d;
}

// Has to stay above kGolden: strings at namespace scope in one source file are initialised in the
// order of their definitions, and kGolden copies this one while it is being built.
const std::string kSword =
    R"({"id":1011000,"uid":"0f8fad5b-d9cb-469f-a165-70867728950e","locks":1,"enchant":5,)"
    R"("upgrade":2,"transcendence":1,"random":-3,"option":[{"optionId":1,"optionValue":10},)"
    R"({"optionId":4,"optionValue":20},{"optionId":11,"optionValue":3}]})";

// Fixes names, order and spacing byte for byte. A renamed member is more than a cosmetic change:
// the reader skips unknown names and fills missing ones with defaults, so the value in an existing
// save would be lost without an error.
const std::string kGolden =
    R"({"equipmentInfo":[)" + kSword +
    R"(,{"id":1070000,"uid":"7c9e6679-7425-40de-944b-e07fc1f90ae7","locks":0,"enchant":0,)"
    R"("upgrade":0,"transcendence":0,"random":10,"option":[]}],)"
    R"("consumeInfo":[{"id":2010000,"uid":"c","quantity":200}],)"
    R"("etcInfo":[{"id":3010000,"uid":"e","quantity":7}],)"
    R"("cash":5000000000,"coin":-3,"mileage":7,"soul":8,"slotExpand":2,"slotPackage":1,)"
    R"("quest":[{"id":5,"clear":0,"count":3}],"playtime":90,"playtimeClear":[1,1,0,0,0,0],)"
    R"("achieve":[{"id":101,"level":0,"count":1}],"dailyRewardCheck":1,"dailyReward":3,)"
    R"("content":[{"id":100,"count":1}],"purchase":[{"id":500}],"firstPurchase":2,)"
    R"("limit_Time":["12/30/2026 07:00:00","","","","","","","","",""],)"
    R"("ad_Count":[3,0],"ad_Time":["12/30/2026 08:00:00",""],"petLv":4,"petExp":55,)"
    R"("card":[{"id":7,"count":2}],"shopLimit":[{"itemId":2010000,"limit":1}],)"
    R"("guide":[{"id":1,"count":2,"clear":1}],"guideReward":0,"review":1,)"
    R"("loginTime_10Min":"12/30/2026 07:30:00","loginTime_Day":"12/30/2026 00:00:00",)"
    R"("loginTime_Week":"12/28/2026 00:00:00","uid":"player-1","cloudTime":"",)"
    R"("userPlaytime":1234,"slots":[{"id":0,"lv":12,"hp":500,"mp":80,"exp":33,"map":113,)"
    R"("costumeEquip":0,"hpPotion":2010000,"mpPotion":2020000,"skill":[{"id":1,"level":2}],)"
    R"("skillButton":[1,0,0,0,0,0,0,0,0],"story_Main":[{"id":1,"count":5,"clear":0}],)"
    R"("equipInfo":[)" +
    kSword +
    R"(]}],"rankInfo_Lv":[{"time":"12/30/2026 07:00:00","names":"Ünal","level":60,"exp":10,)"
    R"("combat":9999,"costume":1,"pet":3,"equipInfo":[]}],"rankInfo_Combat":[],"rankCheck":1,)"
    R"("transferId":"9b2e6c1a-0d4f-4a57-8c3e-2f1b7a6d5e40",)"
    R"("grantedTransactions":["test-1","test-2"]})";

TEST(SaveDataJsonTest, GoldenTextOfAPopulatedRecord) {
  EXPECT_EQ(WriteSaveJson(Populated()), kGolden);
}

TEST(SaveDataJsonTest, NewRecordWritesEveryMemberWithDefaults) {
  // Empty lists, zeros and empty texts are written out and not left away, and fixed arrays appear
  // at full length, such as ten empty entries for limit_Time.
  EXPECT_EQ(WriteSaveJson(SaveData{}),
            R"({"equipmentInfo":[],"consumeInfo":[],"etcInfo":[],"cash":0,"coin":0,)"
            R"("mileage":0,"soul":0,"slotExpand":0,"slotPackage":0,"quest":[],"playtime":0,)"
            R"("playtimeClear":[0,0,0,0,0,0],"achieve":[],"dailyRewardCheck":0,)"
            R"("dailyReward":0,"content":[],"purchase":[],"firstPurchase":0,)"
            R"("limit_Time":["","","","","","","","","",""],"ad_Count":[0,0],)"
            R"("ad_Time":["",""],"petLv":0,"petExp":0,"card":[],"shopLimit":[],"guide":[],)"
            R"("guideReward":0,"review":0,"loginTime_10Min":"","loginTime_Day":"",)"
            R"("loginTime_Week":"","uid":"","cloudTime":"","userPlaytime":0,"slots":[],)"
            R"("rankInfo_Lv":[],"rankInfo_Combat":[],"rankCheck":0,"transferId":"",)"
            R"("grantedTransactions":[]})");
}

TEST(SaveDataJsonTest, ReadingTheGoldenTextGivesTheSameRecord) {
  SaveData back = ReadSaveJson(kGolden);
  // Writing the record again checks all members at once; the lines below look at single values, so
  // that an error made alike in reader and writer cannot hide.
  EXPECT_EQ(WriteSaveJson(back), kGolden);
  EXPECT_EQ(back.cash, 5000000000);
  ASSERT_EQ(back.slots.size(), 1u);
  EXPECT_EQ(back.slots[0]->skillButton[0], 1);
  ASSERT_EQ(back.slots[0]->equipInfo.size(), 1u);
  EXPECT_EQ(back.slots[0]->equipInfo[0]->option.size(), 3u);
  // itemDB has no member in the text, so a loaded item starts with a null link until something
  // sets it.
  EXPECT_EQ(back.slots[0]->equipInfo[0]->itemDB, nullptr) << "the table link is never read";
  EXPECT_EQ(back.quest[0], QuestList(5, 0, 3));
  EXPECT_EQ(back.rankInfo_Lv[0].names, "\xC3\x9Cnal");
  EXPECT_EQ(back.transferId, "9b2e6c1a-0d4f-4a57-8c3e-2f1b7a6d5e40");
  EXPECT_EQ(back.grantedTransactions, (std::vector<std::string>{"test-1", "test-2"}));
}

TEST(SaveDataJsonTest, MissingNullAndUnknownMembers) {
  // A null counts as a missing member, for a text as well as for a list, and an unknown member is
  // skipped together with everything nested in it.
  SaveData d = ReadSaveJson(
      R"({"cash":12,"future":{"x":[1,2]},"uid":null,"quest":null,)"
      R"("equipmentInfo":[{"id":1011000,"option":null},{"id":1021000},{"id":1031000,"option":[]}],)"
      R"("slots":[{"id":2,"lv":5}]})");
  EXPECT_EQ(d.cash, 12);
  EXPECT_EQ(d.coin, 0);
  EXPECT_EQ(d.uid, "");
  EXPECT_TRUE(d.quest.empty());
  ASSERT_EQ(d.equipmentInfo.size(), 3u);
  // The three items give option as null, not at all, and as an empty array; all must end with an
  // empty list.
  for (const auto& e : d.equipmentInfo) EXPECT_TRUE(e->option.empty()) << e->id;
  EXPECT_EQ(d.equipmentInfo[1]->uid, "");
  ASSERT_EQ(d.slots.size(), 1u);
  EXPECT_EQ(d.slots[0]->lv, 5);
  // The slot gave only id and lv, so its nine buttons are zero.
  EXPECT_EQ(d.slots[0]->skillButton, SlotList::SkillButtons{});
  EXPECT_EQ(d.playtimeClear.size(), 6u);
  EXPECT_EQ(ReadSaveJson("{}").ad_Time[1], "");
  EXPECT_EQ(ReadSaveJson(R"({"rankCheck":1})").transferId, "") << "a save from before the mark";
  EXPECT_TRUE(ReadSaveJson(R"({"rankCheck":1})").grantedTransactions.empty())
      << "a save from before the ledger";
}

TEST(SaveDataJsonTest, FixedArraysKeepTheirPrefixAndFillTheRest) {
  // The lengths lie on both sides of the fixed sizes: 4 of 6, 3 of 2, 1 of 2 and 12 of 10, then 8
  // and 10 for the nine skill buttons.
  SaveData d = ReadSaveJson(
      R"({"playtimeClear":[1,2,3,4],"ad_Count":[5,6,7],"ad_Time":["a"],)"
      R"("limit_Time":["1","2","3","4","5","6","7","8","9","10","11","12"],)"
      R"("slots":[{"skillButton":[1,2,3,4,5,6,7,8]},{"skillButton":[1,2,3,4,5,6,7,8,9,10]}]})");
  EXPECT_EQ(d.playtimeClear, (std::array<int32_t, 6>{1, 2, 3, 4, 0, 0}));
  // The surplus 7 is dropped without an error, as are the last two of the twelve limit_Time
  // entries.
  EXPECT_EQ(d.ad_Count, (std::array<int32_t, 2>{5, 6}));
  EXPECT_EQ(d.ad_Time, (std::array<std::string, 2>{"a", ""}));
  EXPECT_EQ(d.limit_Time[9], "10");
  EXPECT_EQ(d.slots[0]->skillButton, (SlotList::SkillButtons{1, 2, 3, 4, 5, 6, 7, 8, 0}));
  EXPECT_EQ(d.slots[1]->skillButton, (SlotList::SkillButtons{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(SaveDataJsonTest, ValuesAtTheEdgesOfTheirTypesLoad) {
  // These are the exact ends of the ranges. The refusal test below takes values one step further,
  // such as 2147483648 for playtime.
  SaveData d = ReadSaveJson(
      R"({"cash":-9223372036854775808,"coin":9223372036854775807,"playtime":2147483647,)"
      R"("consumeInfo":[{"id":2010000,"uid":"u","quantity":250}],"petLv":-2147483648})");
  EXPECT_EQ(d.cash, INT64_MIN);
  EXPECT_EQ(d.coin, INT64_MAX);
  EXPECT_EQ(d.playtime, INT32_MAX);
  EXPECT_EQ(d.petLv, INT32_MIN);
  EXPECT_EQ(d.consumeInfo[0]->quantity, 250) << "a stack above 200 is a reachable state";
}

TEST(SaveDataJsonTest, TextsThatAreNotRecordsAreRefusedWithTheMemberNamed) {
  struct Case {
    // Only a fragment of the message has to match, so its wording may grow as long as the member's
    // path and the reason remain.
    std::string text;
    std::string mentions;
  };
  // Paths join nested members with dots and count from zero: slots[0].skillButton[2] is the third
  // button of the first slot. An element past a fixed size is still checked before it is dropped,
  // hence the error at playtimeClear[7] although only six are kept. A number must also be spelled
  // as an integer, so 1e3 is refused even though it equals 1000.
  const std::vector<Case> cases = {
      {"", "not JSON"},
      {"[1,2]", "not an object"},
      {"{\"cash\":1}x", "not JSON"},
      {R"({"playtime":2147483648})", "playtime: outside the 32-bit"},
      {R"({"playtime":-2147483649})", "playtime: outside the 32-bit"},
      {R"({"cash":9223372036854775808})", "cash: outside the 64-bit"},
      {R"({"cash":1e3})", "cash: not an integer"},
      {R"({"review":1.5})", "review: not an integer"},
      {R"({"review":"1"})", "review: not an integer"},
      {R"({"uid":5})", "uid: not a text"},
      {R"({"quest":{}})", "quest: not an array"},
      {R"({"quest":[5]})", "quest[0]: not an object"},
      {R"({"quest":[null]})", "quest[0]: not an object"},
      {R"({"playtimeClear":[1,true]})", "playtimeClear[1]: not an integer"},
      {R"({"playtimeClear":[0,0,0,0,0,0,0,0.5]})", "playtimeClear[7]: not an integer"},
      {R"({"ad_Time":[1]})", "ad_Time[0]: not a text"},
      {R"({"slots":[{"skillButton":[1,2,4294967296]}]})", "slots[0].skillButton[2]: outside"},
      {R"({"slots":[{"equipInfo":[{"option":[{"optionValue":"x"}]}]}]})",
       "slots[0].equipInfo[0].option[0].optionValue: not an integer"},
      {"{\"uid\":\"\xC3\x28\"}", "not JSON"},  // broken UTF-8 inside a text
      {"{\"uid\":\"ok\"}\xFF", "not JSON"},
  };
  for (const auto& c : cases) {
    try {
      ReadSaveJson(c.text);
      // Reached only when nothing was thrown. It records the failure and lets the loop go on to
      // the remaining texts.
      ADD_FAILURE() << "read: " << c.text;
    } catch (const SaveFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos)
          << c.text << " -> " << e.what();
    }
  }
}

TEST(SaveDataJsonTest, WriterNeverProducesAnUnreadableText) {
  SaveData d;
  // 0xC3 opens a two-byte sequence, but 0x28 is a plain "(" and cannot continue it. Only the first
  // byte is replaced, and the bracket survives.
  d.uid = "bad \xC3\x28 bytes";
  // The null entry is left out of the text, so the blank character moves from index 1 to index 0.
  // A position in slots is therefore not a stable slot number.
  d.slots = {nullptr, std::make_shared<SlotList>(SlotList::Blank())};
  d.equipmentInfo = {nullptr};
  std::string text = WriteSaveJson(d);
  SaveData back = ReadSaveJson(text);
  EXPECT_EQ(back.uid, "bad \xEF\xBF\xBD( bytes") << "broken bytes become U+FFFD";
  EXPECT_EQ(back.slots.size(), 1u) << "an empty slot pointer holds no character";
  EXPECT_TRUE(back.equipmentInfo.empty());
}

}  // namespace

namespace {

// Parsing the written text with the library and dumping it again must give the same bytes, which
// ties the writer's escaping, number format and spacing to the library's own.
TEST(SaveDataJsonTest, TextWriterAgreesWithTheDocumentLibrary) {
  tables::SaveData d = Populated();
  // Quote, backslash, tab, newline and control character 0x01 must be escaped in JSON, while DEL
  // may stand as it is.
  d.uid = std::string("quote\" slash\\ tab\t nl\n ctl\x01 del\x7F \xE2\x82\xAC", 32);
  // Two kinds of broken UTF-8: a three-byte sequence cut off after two bytes, and 0xFF, which is
  // valid nowhere. Both are replaced on writing, so this member cannot come back unchanged.
  d.loginTime_Day = "broken \xE2\x82 and \xFF end";
  // The length of 9 is given because construction from a plain literal would stop at the zero byte
  // after "zero".
  d.cloudTime = std::string("zero\0byte", 9);
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(tables::WriteSaveJson(d));
  // The arguments ask for no line breaks, leave non-ASCII letters unescaped and replace broken
  // bytes, matching what the writer does.
  EXPECT_EQ(doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
            tables::WriteSaveJson(d));
  // ordered_json keeps the order of insertion; a sorting JSON type would put "achieve" first.
  EXPECT_EQ(tables::SaveToJson(d).begin().key(), "equipmentInfo");
  EXPECT_EQ(tables::ReadSaveJson(tables::WriteSaveJson(d)).cloudTime, d.cloudTime);
  EXPECT_EQ(tables::ReadSaveJson(tables::WriteSaveJson(d)).uid, d.uid);
}

}  // namespace
