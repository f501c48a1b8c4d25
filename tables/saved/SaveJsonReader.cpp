/*
 * Turns save text into a SaveData in two stages: the text is parsed into a JSON document, then the
 * members are copied field by field through JsonFields and the shared record readers. Members are
 * looked up by name, so their order in the text does not matter. An error in either stage leaves
 * as a SaveFormatError, and the caller then receives no half-filled record.
 */
#include "tables/saved/JsonFields.h"
#include "tables/saved/RecordReaders.h"
#include "tables/saved/SaveJson.h"

namespace tables {
namespace {

using records::ReadAchievement;
using records::ReadEquipment;
using records::ReadGuide;
using records::ReadIdCount;
using records::ReadPurchase;
using records::ReadQuest;
using records::ReadShopLimit;
using records::ReadSlot;
using records::ReadStack;
using F = JsonFields;

// Ranking entries are held by value, unlike slots and items, so this returns a plain record. Only
// the worn items inside it are shared objects.
RankInfo ReadRank(const JsonFields& f) {
  RankInfo r("", "", 0, 0, 0, 0, 0);
  f.Text("time", r.time);
  f.Text("names", r.names);
  f.Int("level", r.level);
  f.Int("exp", r.exp);
  f.Int("combat", r.combat);
  f.Int("costume", r.costume);
  f.Int("pet", r.pet);
  f.Records("equipInfo", r.equipInfo, ReadEquipment<F>);
  return r;
}

// Reads a run of members that lie directly in the root object, not in a nested one, so it takes
// the same reader as its caller.
void ReadProgress(const JsonFields& f, SaveData& d) {
  f.Records("quest", d.quest, ReadQuest<F>);
  f.Int("playtime", d.playtime);
  f.IntArray("playtimeClear", d.playtimeClear);
  f.Records("achieve", d.achieve, ReadAchievement<F>);
  f.Int("dailyRewardCheck", d.dailyRewardCheck);
  f.Int("dailyReward", d.dailyReward);
  f.Records("content", d.content, ReadIdCount<ContentList, F>);
  f.Records("purchase", d.purchase, ReadPurchase<F>);
  f.Int("firstPurchase", d.firstPurchase);
  f.TextArray("limit_Time", d.limit_Time);
  f.IntArray("ad_Count", d.ad_Count);
  f.TextArray("ad_Time", d.ad_Time);
  f.Int("petLv", d.petLv);
  f.Int("petExp", d.petExp);
  f.Records("card", d.card, ReadIdCount<CardList, F>);
  f.Records("shopLimit", d.shopLimit, ReadShopLimit<F>);
  f.Records("guide", d.guide, ReadGuide<F>);
}

}  // namespace

SaveData SaveFromJson(const nlohmann::json& json) {
  // The empty path marks the root. An entry reader made by Records gets a path such as slots[1],
  // which is how an error comes to name slots[1].lv.
  JsonFields f(json, "");
  SaveData d;
  f.Records("equipmentInfo", d.equipmentInfo, ReadEquipment<F>);
  f.Records("consumeInfo", d.consumeInfo, ReadStack<ConsumeInfo, F>);
  f.Records("etcInfo", d.etcInfo, ReadStack<EtcInfo, F>);
  // These four fields are 64 bits wide; read through Int, a balance above 2147483647 would be
  // refused.
  f.Int64("cash", d.cash);
  f.Int64("coin", d.coin);
  f.Int64("mileage", d.mileage);
  f.Int64("soul", d.soul);
  f.Int("slotExpand", d.slotExpand);
  f.Int("slotPackage", d.slotPackage);
  ReadProgress(f, d);
  f.Int("guideReward", d.guideReward);
  f.Int("review", d.review);
  f.Text("loginTime_10Min", d.loginTime_10Min);
  f.Text("loginTime_Day", d.loginTime_Day);
  f.Text("loginTime_Week", d.loginTime_Week);
  f.Text("uid", d.uid);
  f.Text("cloudTime", d.cloudTime);
  f.Int("userPlaytime", d.userPlaytime);
  f.Records("slots", d.slots, ReadSlot<F>);
  f.Records("rankInfo_Lv", d.rankInfo_Lv, ReadRank);
  f.Records("rankInfo_Combat", d.rankInfo_Combat, ReadRank);
  f.Int("rankCheck", d.rankCheck);
  f.Text("transferId", d.transferId);
  // A text without this member leaves the list empty, and a null entry in it becomes an empty
  // text.
  f.TextList("grantedTransactions", d.grantedTransactions);
  return d;
}

SaveData ReadSaveJson(std::string_view text) {
  // The parser refuses broken UTF-8 inside strings and any byte outside them that
  // JSON does not allow, so a text that is not UTF-8 never becomes a record.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  // With exceptions switched off, the parser reports bad text as a discarded value, which is
  // turned here into the one error type callers expect.
  if (json.is_discarded()) throw SaveFormatError("the save is not JSON text");
  // Valid JSON can still be no save: for [] the JsonFields constructor throws because the root is
  // not an object.
  return SaveFromJson(json);
}

}  // namespace tables
