#include "tables/saved/JsonFields.h"
#include "tables/saved/SaveJson.h"

namespace tables {
namespace {

EquipmentOption ReadOption(const JsonFields& f) {
  EquipmentOption o(0, 0);
  f.Int("optionId", o.optionId);
  f.Int("optionValue", o.optionValue);
  return o;
}

std::shared_ptr<EquipmentInfo> ReadEquipment(const JsonFields& f) {
  auto e = std::make_shared<EquipmentInfo>(0, "", 0, 0, 0, 0, 0, std::vector<EquipmentOption>{});
  f.Int("id", e->id);
  f.Text("uid", e->uid);
  f.Int("locks", e->locks);
  f.Int("enchant", e->enchant);
  f.Int("upgrade", e->upgrade);
  f.Int("transcendence", e->transcendence);
  f.Int("random", e->random);
  // [], null and a missing member all mean "no options yet".
  f.Records("option", e->option, ReadOption);
  return e;
}

template <class Stack>
std::shared_ptr<Stack> ReadStack(const JsonFields& f) {
  auto s = std::make_shared<Stack>(0, "", 0);
  f.Int("id", s->id);
  f.Text("uid", s->uid);
  f.Int("quantity", s->quantity);
  return s;
}

std::shared_ptr<SlotList> ReadSlot(const JsonFields& f) {
  auto s = std::make_shared<SlotList>(SlotList::Blank());
  f.Int("id", s->id);
  f.Int("lv", s->lv);
  f.Int("hp", s->hp);
  f.Int("mp", s->mp);
  f.Int("exp", s->exp);
  f.Int("map", s->map);
  f.Int("costumeEquip", s->costumeEquip);
  f.Int("hpPotion", s->hpPotion);
  f.Int("mpPotion", s->mpPotion);
  f.Records("skill", s->skill, [](const JsonFields& k) {
    SkillList out(0, 0);
    k.Int("id", out.id);
    k.Int("level", out.level);
    return out;
  });
  f.IntArray("skillButton", s->skillButton);
  f.Records("story_Main", s->story_Main, [](const JsonFields& m) {
    Story_MainList out(0, 0, 0);
    m.Int("id", out.id);
    m.Int("count", out.count);
    m.Int("clear", out.clear);
    return out;
  });
  f.Records("equipInfo", s->equipInfo, ReadEquipment);
  return s;
}

RankInfo ReadRank(const JsonFields& f) {
  RankInfo r("", "", 0, 0, 0, 0, 0);
  f.Text("time", r.time);
  f.Text("names", r.names);
  f.Int("level", r.level);
  f.Int("exp", r.exp);
  f.Int("combat", r.combat);
  f.Int("costume", r.costume);
  f.Int("pet", r.pet);
  f.Records("equipInfo", r.equipInfo, ReadEquipment);
  return r;
}

template <class Record>
Record ReadIdCount(const JsonFields& f) {
  Record r(0, 0);
  f.Int("id", r.id);
  f.Int("count", r.count);
  return r;
}

void ReadProgress(const JsonFields& f, SaveData& d) {
  f.Records("quest", d.quest, [](const JsonFields& q) {
    QuestList out(0, 0, 0);
    q.Int("id", out.id);
    q.Int("clear", out.clear);
    q.Int("count", out.count);
    return out;
  });
  f.Int("playtime", d.playtime);
  f.IntArray("playtimeClear", d.playtimeClear);
  f.Records("achieve", d.achieve, [](const JsonFields& a) {
    AchievementList out(0, 0, 0);
    a.Int("id", out.id);
    a.Int("level", out.level);
    a.Int("count", out.count);
    return out;
  });
  f.Int("dailyRewardCheck", d.dailyRewardCheck);
  f.Int("dailyReward", d.dailyReward);
  f.Records("content", d.content, ReadIdCount<ContentList>);
  f.Records("purchase", d.purchase, [](const JsonFields& p) {
    PurchaseList out(0);
    p.Int("id", out.id);
    return out;
  });
  f.Int("firstPurchase", d.firstPurchase);
  f.TextArray("limit_Time", d.limit_Time);
  f.IntArray("ad_Count", d.ad_Count);
  f.TextArray("ad_Time", d.ad_Time);
  f.Int("petLv", d.petLv);
  f.Int("petExp", d.petExp);
  f.Records("card", d.card, ReadIdCount<CardList>);
  f.Records("shopLimit", d.shopLimit, [](const JsonFields& s) {
    ShopLimit out(0, 0);
    s.Int("itemId", out.itemId);
    s.Int("limit", out.limit);
    return out;
  });
  f.Records("guide", d.guide, [](const JsonFields& g) {
    GuideList out(0, 0, 0);
    g.Int("id", out.id);
    g.Int("count", out.count);
    g.Int("clear", out.clear);
    return out;
  });
}

}  // namespace

SaveData SaveFromJson(const nlohmann::json& json) {
  JsonFields f(json, "");
  SaveData d;
  f.Records("equipmentInfo", d.equipmentInfo, ReadEquipment);
  f.Records("consumeInfo", d.consumeInfo, ReadStack<ConsumeInfo>);
  f.Records("etcInfo", d.etcInfo, ReadStack<EtcInfo>);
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
  f.Records("slots", d.slots, ReadSlot);
  f.Records("rankInfo_Lv", d.rankInfo_Lv, ReadRank);
  f.Records("rankInfo_Combat", d.rankInfo_Combat, ReadRank);
  f.Int("rankCheck", d.rankCheck);
  f.Text("transferId", d.transferId);
  return d;
}

SaveData ReadSaveJson(std::string_view text) {
  // The parser refuses broken UTF-8 inside strings and any byte outside them that
  // JSON does not allow, so a text that is not UTF-8 never becomes a record.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) throw SaveFormatError("the save is not JSON text");
  return SaveFromJson(json);
}

}  // namespace tables
