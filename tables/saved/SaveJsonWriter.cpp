#include "tables/saved/SaveJson.h"

namespace tables {
namespace {

using Json = nlohmann::ordered_json;

template <class T, class Write>
Json Array(const std::vector<T>& list, Write write) {
  Json out = Json::array();
  for (const auto& item : list) out.push_back(write(item));
  return out;
}

// Shared records: an empty pointer holds no item and is left out rather than
// written as a null that no reader could take back.
template <class T, class Write>
Json SharedArray(const std::vector<std::shared_ptr<T>>& list, Write write) {
  Json out = Json::array();
  for (const auto& item : list)
    if (item) out.push_back(write(*item));
  return out;
}

template <class T, size_t N>
Json FixedArray(const std::array<T, N>& values) {
  Json out = Json::array();
  for (const auto& v : values) out.push_back(v);
  return out;
}

Json Write(const EquipmentOption& o) {
  return Json{{"optionId", o.optionId}, {"optionValue", o.optionValue}};
}

Json Write(const EquipmentInfo& e) {
  Json j;
  j["id"] = e.id;
  j["uid"] = e.uid;
  j["locks"] = e.locks;
  j["enchant"] = e.enchant;
  j["upgrade"] = e.upgrade;
  j["transcendence"] = e.transcendence;
  j["random"] = e.random;
  j["option"] = Array(e.option, [](const EquipmentOption& o) { return Write(o); });
  return j;
}

template <class Stack>
Json WriteStack(const Stack& s) {
  Json j;
  j["id"] = s.id;
  j["uid"] = s.uid;
  j["quantity"] = s.quantity;
  return j;
}

Json Items(const EquipmentList& list) {
  return SharedArray(list, [](const EquipmentInfo& e) { return Write(e); });
}

Json Write(const SlotList& s) {
  Json j;
  j["id"] = s.id;
  j["lv"] = s.lv;
  j["hp"] = s.hp;
  j["mp"] = s.mp;
  j["exp"] = s.exp;
  j["map"] = s.map;
  j["costumeEquip"] = s.costumeEquip;
  j["hpPotion"] = s.hpPotion;
  j["mpPotion"] = s.mpPotion;
  j["skill"] = Array(s.skill, [](const SkillList& k) {
    return Json{{"id", k.id}, {"level", k.level}};
  });
  j["skillButton"] = FixedArray(s.skillButton);
  j["story_Main"] = Array(s.story_Main, [](const Story_MainList& m) {
    return Json{{"id", m.id}, {"count", m.count}, {"clear", m.clear}};
  });
  j["equipInfo"] = Items(s.equipInfo);
  return j;
}

Json Write(const RankInfo& r) {
  Json j;
  j["time"] = r.time;
  j["names"] = r.names;
  j["level"] = r.level;
  j["exp"] = r.exp;
  j["combat"] = r.combat;
  j["costume"] = r.costume;
  j["pet"] = r.pet;
  j["equipInfo"] = Items(r.equipInfo);
  return j;
}

Json Ranks(const std::vector<RankInfo>& list) {
  return Array(list, [](const RankInfo& r) { return Write(r); });
}

void WriteProgress(const SaveData& d, Json& j) {
  j["quest"] = Array(d.quest, [](const QuestList& q) {
    return Json{{"id", q.id}, {"clear", q.clear}, {"count", q.count}};
  });
  j["playtime"] = d.playtime;
  j["playtimeClear"] = FixedArray(d.playtimeClear);
  j["achieve"] = Array(d.achieve, [](const AchievementList& a) {
    return Json{{"id", a.id}, {"level", a.level}, {"count", a.count}};
  });
  j["dailyRewardCheck"] = d.dailyRewardCheck;
  j["dailyReward"] = d.dailyReward;
  j["content"] = Array(d.content, [](const ContentList& c) {
    return Json{{"id", c.id}, {"count", c.count}};
  });
  j["purchase"] = Array(d.purchase, [](const PurchaseList& p) { return Json{{"id", p.id}}; });
  j["firstPurchase"] = d.firstPurchase;
  j["limit_Time"] = FixedArray(d.limit_Time);
  j["ad_Count"] = FixedArray(d.ad_Count);
  j["ad_Time"] = FixedArray(d.ad_Time);
  j["petLv"] = d.petLv;
  j["petExp"] = d.petExp;
  j["card"] = Array(d.card, [](const CardList& c) {
    return Json{{"id", c.id}, {"count", c.count}};
  });
  j["shopLimit"] = Array(d.shopLimit, [](const ShopLimit& s) {
    return Json{{"itemId", s.itemId}, {"limit", s.limit}};
  });
  j["guide"] = Array(d.guide, [](const GuideList& g) {
    return Json{{"id", g.id}, {"count", g.count}, {"clear", g.clear}};
  });
}

}  // namespace

nlohmann::ordered_json SaveToJson(const SaveData& d) {
  Json j;
  j["equipmentInfo"] = Items(d.equipmentInfo);
  j["consumeInfo"] = SharedArray(d.consumeInfo, [](const ConsumeInfo& c) { return WriteStack(c); });
  j["etcInfo"] = SharedArray(d.etcInfo, [](const EtcInfo& e) { return WriteStack(e); });
  j["cash"] = d.cash;
  j["coin"] = d.coin;
  j["mileage"] = d.mileage;
  j["soul"] = d.soul;
  j["slotExpand"] = d.slotExpand;
  j["slotPackage"] = d.slotPackage;
  WriteProgress(d, j);
  j["guideReward"] = d.guideReward;
  j["review"] = d.review;
  j["loginTime_10Min"] = d.loginTime_10Min;
  j["loginTime_Day"] = d.loginTime_Day;
  j["loginTime_Week"] = d.loginTime_Week;
  j["uid"] = d.uid;
  j["cloudTime"] = d.cloudTime;
  j["userPlaytime"] = d.userPlaytime;
  j["slots"] = SharedArray(d.slots, [](const SlotList& s) { return Write(s); });
  j["rankInfo_Lv"] = Ranks(d.rankInfo_Lv);
  j["rankInfo_Combat"] = Ranks(d.rankInfo_Combat);
  j["rankCheck"] = d.rankCheck;
  return j;
}

std::string WriteSaveJson(const SaveData& save) {
  // Texts from outside (display names) may hold broken UTF-8; they are written with
  // U+FFFD in place of the broken bytes, so the save always reads back.
  return SaveToJson(save).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace tables
